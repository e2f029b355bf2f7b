#include "hostFiles.h"

namespace platform {

std::vector<std::optional<HostEntryInfo>> HostFiles::InspectListed(const std::string& directory,
                                                                   const std::vector<std::string>& names) {
  std::vector<std::optional<HostEntryInfo>> infos;
  infos.reserve(names.size());
  const std::string prefix = directory + (directory.empty() || directory.back() == '/' ? "" : "/");
  for (const auto& name : names) {
    auto info = Inspect(prefix + name);
    infos.push_back(info ? std::optional<HostEntryInfo>(info.Value()) : std::nullopt);
  }
  return infos;
}

}  // namespace platform
