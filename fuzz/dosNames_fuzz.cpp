// Fuzz target: the first line of the input as a DOS path, the other lines as
// the host names of one directory. A parsed path holds no separator or
// control character in its names; every DOS name given to the host names is
// an upper-case 8.3 name, no two alike, the same whatever the order of the
// listing, and found by "*.*".
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dosAlias.h"
#include "platform/dosName.h"
#include "platform/dosPath.h"
#include "platform/dosWildcard.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const size_t firstEnd = std::min(text.find('\n'), text.size());
  for (auto wildcards : {platform::Wildcards::kRefused, platform::Wildcards::kInLastName}) {
    const auto path = platform::ParseDosPath(text.substr(0, firstEnd), wildcards);
    if (!path) continue;
    for (const std::string& name : path->names) {
      Check(!name.empty());
      Check(std::none_of(name.begin(), name.end(), [](char c) {
        return c == '\\' || c == '/' || static_cast<unsigned char>(c) < 32;
      }));
    }
  }

  // Host names are unique and never "." or "..", as a listing gives them.
  std::set<std::string> unique;
  for (size_t start = firstEnd + 1; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string name(text.substr(start, end - start));
    if (!name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos) unique.insert(name);
    start = end + 1;
  }
  std::vector<std::string> hostNames(unique.begin(), unique.end());
  const std::vector<std::string> dosNames = platform::DosNamesOf(hostNames);
  Check(dosNames.size() == hostNames.size());
  Check(std::set<std::string>(dosNames.begin(), dosNames.end()).size() == dosNames.size());
  for (const std::string& name : dosNames) {
    Check(platform::IsShortName(name));
    Check(platform::MatchesDosPattern("*.*", name));
  }
  std::vector<std::string> reversed(hostNames.rbegin(), hostNames.rend());
  std::vector<std::string> again = platform::DosNamesOf(reversed);
  std::reverse(again.begin(), again.end());
  Check(again == dosNames);
  return 0;
}
