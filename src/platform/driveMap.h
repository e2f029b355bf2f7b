// Which host directory each drive letter stands for, from the setting
// QEL_DRIVES ("C=/home/ann;D=/mnt/data"; default "C=/", on Windows the
// machine's own drive letters), as the mount command of DOS emulators does it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "result.h"

namespace platform {

inline constexpr const char* kDrivesVariable = "QEL_DRIVES";
inline constexpr std::string_view kDefaultDrives = "C=/";

struct DriveMap {
  // Host directory of A (0) to Z (25): absolute, without a trailing "/" (the
  // host root is "/"); empty for a letter that is not mapped.
  std::array<std::string, 26> roots{};

  bool Mapped(char letter) const noexcept;
  // The host directory of the drive, when the letter is mapped.
  std::optional<std::string> Root(char letter) const;
};

// Entries are separated by ";" and read LETTER=ABSOLUTE-PATH (the letter in
// either case, blanks around an entry ignored, empty entries skipped). Each
// letter once; at least one drive. A problem names the entry at fault.
Result<DriveMap, Problem> ParseDriveMap(std::string_view setting);
// The map from QEL_DRIVES, or the default when it is not set.
Result<DriveMap, Problem> DriveMapFromEnvironment();

}  // namespace platform
