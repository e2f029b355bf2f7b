/*
 * Gives the names of one directory their DOS forms. DosNamesOf makes three passes in byte order
 * (exact 8.3 names, names that only need capitals, then aliases), and the set of taken names
 * carries the claims of one pass into the next. ShortAlias builds a candidate from the name's text
 * and a tail number alone, and DosNamesOf raises the tail until a candidate is free.
 */
#include "dosAlias.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <set>

#include "dosName.h"

namespace platform {
namespace {

constexpr size_t kAliasLetters = 2;
constexpr int kTailLimit = 999999;  // "~999999" leaves one place for the hash's first digit

// FNV-1a over the bytes, folded to 16 bits: the same in every run and build.
uint16_t NameHash(std::string_view name) noexcept {
  // The upper and lower halves of the 32-bit hash are combined by exclusive or, so both affect the
  // four hex digits of the alias.
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 16777619u;
  }
  return static_cast<uint16_t>((hash >> 16) ^ (hash & 0xFFFF));
}

// Characters that DOS does not allow are dropped, not replaced, so the result can be shorter than
// count or empty.
std::string ValidUpper(std::string_view text, size_t count) {
  std::string out;
  for (char c : text) {
    if (out.size() == count) break;
    if (IsDosNameChar(c)) out += UpperAscii(std::string_view(&c, 1));
  }
  return out;
}

}  // namespace

std::string ShortAlias(std::string_view hostName, int tail) {
  // Leading points (hidden files) are not an extension's point.
  const std::string_view rest = hostName.substr(std::min(hostName.find_first_not_of('.'), hostName.size()));
  // The last point splits the name: "a.tar.gz" has the base "a.tar" and the extension "gz". A name
  // of nothing but points leaves both empty.
  const size_t dot = rest.rfind('.');
  const std::string_view base = dot == std::string_view::npos ? rest : rest.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? std::string_view{} : rest.substr(dot + 1);

  static constexpr char kHex[] = "0123456789ABCDEF";
  const uint16_t hash = NameHash(hostName);
  std::string hashText;
  for (int shift = 12; shift >= 0; shift -= 4) hashText += kHex[(hash >> shift) & 0xF];
  const std::string tailText = "~" + std::to_string(std::clamp(tail, 1, kTailLimit));

  // In a base of 8 characters "~1" leaves 6 places, two letters and four hash digits; "~10" leaves
  // 5 and costs a letter; "~1000" leaves 3, so the hash itself is cut.
  const size_t room = kDosBaseLength - tailText.size();
  // The test against 4 comes before the subtraction because room is unsigned and would wrap round.
  std::string letters = ValidUpper(base, std::min(kAliasLetters, room > 4 ? room - 4 : 0));
  std::string stem = (letters + hashText).substr(0, room);
  std::string alias = stem + tailText;
  const std::string extensionText = ValidUpper(extension, kDosExtensionLength);
  if (!extensionText.empty()) alias += "." + extensionText;
  return alias;
}

std::vector<std::string> DosNamesOf(const std::vector<std::string>& hostNames) {
  std::vector<std::string> dosNames(hostNames.size());
  std::set<std::string> taken;
  std::vector<size_t> byName(hostNames.size());
  std::iota(byName.begin(), byName.end(), size_t{0});
  // Indexes are sorted instead of names, so each result can be stored at its name's original
  // position.
  std::sort(byName.begin(), byName.end(), [&](size_t a, size_t b) { return hostNames[a] < hostNames[b]; });

  // This pass must be complete before any name is put in capitals, or "readme.txt" could take the
  // name of an existing README.TXT.
  for (size_t i : byName)
    if (IsShortName(hostNames[i])) {
      dosNames[i] = hostNames[i];
      taken.insert(hostNames[i]);
    }
  std::vector<size_t> aliased;
  for (size_t i : byName) {
    if (!dosNames[i].empty()) continue;
    // The insert both tests and claims the name. With "Readme.txt" and "readme.txt" the first in
    // byte order gets README.TXT and the other goes on to the aliases.
    if (IsShortNameIgnoringCase(hostNames[i]) && taken.insert(UpperAscii(hostNames[i])).second)
      dosNames[i] = UpperAscii(hostNames[i]);
    else
      aliased.push_back(i);
  }
  for (size_t i : aliased) {
    for (int tail = 1;; ++tail) {
      std::string alias = ShortAlias(hostNames[i], tail);
      // Insert copies the alias, so it can still be moved out afterwards. The tail limit ends the
      // search even when that last alias is taken.
      if (taken.insert(alias).second || tail >= kTailLimit) {
        dosNames[i] = std::move(alias);
        break;
      }
    }
  }
  return dosNames;
}

}  // namespace platform
