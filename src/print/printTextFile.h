// A text file to the printer: page breaks, and for files that are not the
// output of a run a header on every page and a number before every line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/toolkit.h"

namespace print {

// A name holding ".PRN" (capitals, anywhere) is the output of a run, or
// the error file: it prints as it stands.
bool IsOutputFile(std::string_view fileName);

// Prints the whole file (the caller has checked it exists) as one printout,
// or stops early at Esc. pageSize is the page length in lines; a page holds
// pageSize - 6 lines, taken as unsigned 16-bit, so sizes below 6 never end a
// page early. Gives what went wrong, in words, or nothing.
std::optional<std::string> PrintTextFile(ui::Toolkit& tk, platform::DosFileSystem& files, platform::PrinterDevice& printer,
                                         std::string_view fileName, int pageSize, bool postScript);

}  // namespace print
