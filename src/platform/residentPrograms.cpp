#include "residentPrograms.h"

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

constexpr size_t kUserNameLength = 8;

}  // namespace

std::string CompanionPathFromEnvironment() {
  const char* path = std::getenv(kCompanionVariable);
  return path == nullptr ? std::string() : std::string(path);
}

std::optional<std::string> NetworkUserName(const char* value) {
  if (value == nullptr) return std::nullopt;
  std::string name(value, std::min(std::char_traits<char>::length(value), kUserNameLength));
  // ANNA gets four blanks; a set but empty value gives 8 blanks, not none.
  name.resize(kUserNameLength, ' ');
  return name;
}

std::optional<std::string> NetworkUserNameFromEnvironment() {
  return NetworkUserName(std::getenv(kNetworkUserVariable));
}

}  // namespace platform
