#include "vaduvoz/heapTunables.h"

#include <string_view>

namespace vaduvoz {
namespace {

constexpr std::string_view kVariable = "GLIBC_TUNABLES=";
constexpr std::string_view kHugePages = "glibc.malloc.hugetlb";

bool SetsHugePages(std::string_view tunables) {
  while (!tunables.empty()) {
    const size_t end = tunables.find(':');
    const std::string_view item = tunables.substr(0, end);
    if (item.substr(0, kHugePages.size()) == kHugePages && item.substr(kHugePages.size(), 1) == "=") return true;
    if (end == std::string_view::npos) break;
    tunables.remove_prefix(end + 1);
  }
  return false;
}

}  // namespace

std::vector<std::string> WithHugePageHeap(std::vector<std::string> environment) {
  // The input system holds a large description and data file in many small
  // records; on 2 MiB pages it takes a fraction of the page faults it would
  // on 4 KiB ones, and starting and loading are that much quicker.
  const std::string wanted = std::string(kHugePages) + "=1";
  for (std::string& entry : environment) {
    if (std::string_view(entry).substr(0, kVariable.size()) != kVariable) continue;
    const std::string_view tunables = std::string_view(entry).substr(kVariable.size());
    if (SetsHugePages(tunables)) return environment;
    entry += tunables.empty() ? wanted : ":" + wanted;
    return environment;
  }
  environment.push_back(std::string(kVariable) + wanted);
  return environment;
}

}  // namespace vaduvoz
