// Writing to a text file with a success flag instead of an error stop: the
// file's input/output status is read and so cleared after every write, and
// the caller reports a false result (a full disk, a device not ready).
#pragma once

#include <string_view>

#include "platform/dosTextFile.h"

namespace text {

// The text without a line end; true when the status is clear afterwards.
// A device file pushes the text on at once.
bool WriteTextOk(platform::DosTextFile& file, std::string_view text);
// The text and CR LF, with the same test.
bool WriteLineOk(platform::DosTextFile& file, std::string_view text);

}  // namespace text
