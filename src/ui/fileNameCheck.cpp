/*
 * Stops at the first character outside ValidNameChars, so a bad name gives one message.
 */
#include "fileNameCheck.h"

#include "screenOutput.h"

namespace ui {

bool CheckFileName(Toolkit& tk, std::string_view name) {
  for (char c : name) {
    if (!ValidNameChars.Contains(static_cast<uint8_t>(c))) {
      ShowMessage(tk, "Invalid filename!");
      return false;
    }
  }
  return true;
}

}  // namespace ui
