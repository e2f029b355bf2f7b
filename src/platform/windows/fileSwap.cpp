#include "../fileSwap.h"

#include <filesystem>
#include <system_error>

namespace platform {

// std::filesystem's rename replaces the target (C's rename does not here).
bool PutInPlace(const std::string& temporary, const std::string& target) noexcept {
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  return !error;
}

}  // namespace platform
