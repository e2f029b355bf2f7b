// Where the options file lives and how it is read, repaired and written.
// Every file error is read and discarded: the program runs on with the
// options it has.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "programOptions.h"
#include "platform/dosFileSystem.h"
#include "platform/hostSettings.h"

namespace options {

// What the options file's place depends on besides the file system: the QEL
// setting and the network driver's user name (8 characters, blank-padded),
// as the machine's settings hold them.
struct OptionsEnvironment {
  std::string qel;                     // empty when QEL is unset
  std::optional<std::string> netUser;  // none without a network driver
  static OptionsEnvironment Of(const platform::HostSettings& settings) { return {settings.home, settings.networkUser}; }
};

// The family's home directory as a full DOS path; the root of a drive is the
// empty text, so that "\" and a name make a name in the current drive's root.
std::string HomeDirectory(platform::DosFileSystem& files, const OptionsEnvironment& environment);
std::string OptionsFileName(platform::DosFileSystem& files, const OptionsEnvironment& environment);

// Reads the record (all zero for what a missing or short file lacks) and
// repairs it when it was written for another name or has no data directory.
void LoadOptions(platform::DosFileSystem& files, const OptionsEnvironment& environment, ProgramOptions& options,
                 std::string_view programDirectory);
// Writes the record under its name. The new record goes to a temporary file
// first, so a failed write leaves the old file (or, at worst, none), never a
// half-written one. False when the file could not be written.
bool SaveOptions(platform::DosFileSystem& files, const OptionsEnvironment& environment, ProgramOptions& options);

}  // namespace options
