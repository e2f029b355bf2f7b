#include "../fileSwap.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

// The two names swapped, then the old file removed: a rename over an
// existing file makes ext4 write the new one out first (its guard against
// a zero-length file after a crash), which costs more than the whole dump.
// Where the target is missing or the file system cannot swap, a rename.
bool PutInPlace(const std::string& temporary, const std::string& target) noexcept {
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
    if (::unlink(temporary.c_str()) == 0) return true;
    // What was there is no file (a folder): it goes back to its name.
    ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE);
    return false;
  }
  return std::rename(temporary.c_str(), target.c_str()) == 0;
}

}  // namespace platform
