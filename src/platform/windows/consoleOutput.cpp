#include "../consoleOutput.h"

#include <windows.h>

namespace platform {

void WriteToConsole(std::string_view bytes) noexcept {
  DWORD written = 0;
  ::WriteFile(::GetStdHandle(STD_OUTPUT_HANDLE), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace platform
