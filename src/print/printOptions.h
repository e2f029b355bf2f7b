// The print dialogue of F9: what to print (the input data, the report of the
// last run, forms, field help or the error file) and where (the screen or
// the printer, with a page size).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "editor/editorContext.h"
#include "platform/printerDevice.h"

namespace print {

inline constexpr int kDefaultPageSize = 66;

// The page size chosen last; it lives as long as the program runs.
struct PrintSettings {
  int16_t pageSize = kDefaultPageSize;
};

// The whole dialogue for the data file name (without extension) and the
// default data directory, where the error file is looked for. The screen is
// saved first and restored at the end (without the memory for the copy the
// dialogue does not open). Gives what went wrong with a printout, in words,
// for the message line once the screen is back; or nothing.
std::optional<std::string> SelectPrintOptions(editor::EditorContext& ctx, platform::PrinterDevice& printer,
                                              std::string_view dataFileName, std::string_view dataDirectory,
                                              PrintSettings& settings);

}  // namespace print
