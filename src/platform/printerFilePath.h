// The host's part of choosing the printer: where the printer file lies.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The host path of the file QEL_PRINTER names (empty: the host's default
// name), a relative name taken from startDirectory.
std::string PrinterFilePath(std::string_view name, const std::string& startDirectory);

}  // namespace platform
