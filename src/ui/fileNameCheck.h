// The characters a typed file name may hold, and the check that says so.
#pragma once

#include <string_view>

#include "keySet.h"
#include "toolkit.h"

namespace ui {

// "#", "$", "0" to "9", "@" and "A" to "Z": no lower case, no point.
inline constexpr KeySet ValidNameChars = [] {
  KeySet s{'#', '$', '@'};
  s.AddRange('0', '9');
  s.AddRange('A', 'Z');
  return s;
}();

// True when every character is valid (an empty name is); otherwise shows
// "Invalid filename!" on the message line and gives false.
bool CheckFileName(Toolkit& tk, std::string_view name);

}  // namespace ui
