// The DOS paths of a handed-back command as host paths, through the
// platform's one translation over the drives of QEL_DRIVES.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vaduvoz {

std::optional<std::string> HostPathOfDos(std::string_view dosPath);

}  // namespace vaduvoz
