// The other resident programs of the machine, as far as the input system
// reaches them: the companion program, whose block is a file named in
// QEL_COMPANION, and the network driver, which gives the user name in
// QEL_NET_USER.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

inline constexpr const char* kCompanionVariable = "QEL_COMPANION";
inline constexpr const char* kNetworkUserVariable = "QEL_NET_USER";

// The companion's block: the data file name lies at offset 154 as a counted
// string of 80 characters, so the block holds at least 235 bytes.
inline constexpr size_t kCompanionDataFileOffset = 154;
inline constexpr size_t kCompanionDataFileCapacity = 80;
inline constexpr size_t kCompanionMinimumBytes = kCompanionDataFileOffset + 1 + kCompanionDataFileCapacity;

// The companion is present when `blockPath` names a regular file of at least
// 235 bytes.
bool CompanionPresent(std::string_view blockPath);
// Writes `dataFileName` (cut to 80 characters) into the companion's block;
// false when the companion is absent or the write fails. Nothing else of the
// block changes.
bool WriteCompanionDataFileName(std::string_view blockPath, std::string_view dataFileName);
// The block's path from QEL_COMPANION (empty without it).
std::string CompanionPathFromEnvironment();

// The network user name: the first 8 characters of `value`, padded with
// blanks; none when the driver is absent (no value).
std::optional<std::string> NetworkUserName(const char* value);
std::optional<std::string> NetworkUserNameFromEnvironment();

}  // namespace platform
