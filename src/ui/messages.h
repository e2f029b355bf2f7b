// Messages on the message line that wait for Esc before the program goes on.
#pragma once

#include <string_view>

#include "toolkit.h"

namespace ui {

// Shows text + ".  PRESS <Esc>" with a tone and refuses every key but Esc.
void MessageWaitEsc(Toolkit& tk, std::string_view text);
// A data or run file could not be written completely.
void ReportDiskFull(Toolkit& tk);

}  // namespace ui
