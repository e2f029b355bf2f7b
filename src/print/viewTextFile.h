// A text file on the screen in the tall text mode (43 or 50 rows where the
// display has them), moved through with the cursor keys until Esc.
#pragma once

#include <string_view>

#include "ui/toolkit.h"

namespace print {

// Heap left free when the viewer stops loading lines.
inline constexpr size_t kViewerReserveBytes = 4000;
// What one line of the viewer takes on the heap: a link and 80 characters
// with their length.
inline constexpr size_t kViewerLineBytes = 4 + 81;

// Shows the file (the caller has checked it exists, and saves and restores
// the screen around the call). Afterwards the screen is back at 25 rows,
// cleared.
void ViewTextFile(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view fileName);

// The report of the last run of the data file (name + ".PRN"), when there is
// one, with the screen saved and restored around it.
void ViewRunOutput(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view dataFileName);

}  // namespace print
