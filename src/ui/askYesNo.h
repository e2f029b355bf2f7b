// The boxed yes/no question. Anything but Y is No, and so is a full heap
// that leaves no room for the screen copy.
#pragma once

#include <string_view>

#include "toolkit.h"

namespace ui {

bool AskYesNo(Toolkit& tk, std::string_view question);

}  // namespace ui
