/*
 * Moves a finished printout into printouts, leaving current empty for the next.
 */
#include "printerDevice.h"

#include <utility>

namespace platform {

std::optional<std::string> MemoryPrinter::EndPrintout() {
  if (!current.empty()) printouts.push_back(std::exchange(current, {}));
  return std::nullopt;
}

}  // namespace platform
