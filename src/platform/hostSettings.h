// What the host's settings tell the input system beyond the parts of its
// machine, read once where the machine is made (StartHostRun) and handed
// down with it: the family's home directory, the network user and the
// companion program's block.
#pragma once

#include <optional>
#include <string>

namespace platform {

inline constexpr const char* kHomeVariable = "QEL";

struct HostSettings {
  std::string home;                        // QEL; empty when it is unset
  std::optional<std::string> networkUser;  // QEL_NET_USER as the driver gives it; none without one
  std::string companionPath;               // QEL_COMPANION; empty without the companion
};

}  // namespace platform
