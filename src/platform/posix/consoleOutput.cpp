#include "../consoleOutput.h"

#include <unistd.h>

namespace platform {

void WriteToConsole(std::string_view bytes) noexcept { (void)!::write(STDOUT_FILENO, bytes.data(), bytes.size()); }

}  // namespace platform
