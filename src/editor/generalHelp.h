// F2: the general help and the listing of the keys, read from the text file
// ZERUDARO.HLP in the program directory.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dosTextFile.h"
#include "ui/toolkit.h"

namespace editor {

inline constexpr std::string_view kGeneralHelpFile = "ZERUDARO.HLP";

// The caret rule: the first "^" of the line is taken out and the character
// after it lowered by 64 ("^X" is the up arrow, 24); a later "^" stays. A
// "^" that ends the line is only taken out.
std::string HelpLineText(std::string_view line);

// Every line of the file, each cut to 80 characters before the caret rule.
std::vector<std::string> ReadHelpLines(platform::DosTextFile& file);

// The help in a list of 21 rows over the whole width; "ZERUDARO.HLP NOT
// FOUND" when the file cannot be opened. Nothing is shown when the screen
// cannot be saved; an empty file shows the empty list, which Esc leaves.
void ShowGeneralHelp(ui::Toolkit& tk, platform::DosFileSystem& files, const std::function<void()>& enterProgramDirectory);

}  // namespace editor
