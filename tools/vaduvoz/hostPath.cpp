#include "vaduvoz/hostPath.h"

namespace vaduvoz {

// The platform's translation of DOS paths is not in yet; until it is, no DOS
// path translates, and a command that names one is told "path not found".
std::optional<std::string> HostPathOfDos(std::string_view) { return std::nullopt; }

}  // namespace vaduvoz
