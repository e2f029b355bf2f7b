#include "descriptionBox.h"

#include "boxes.h"
#include "screenOutput.h"

namespace ui {

void ShowDescriptionBox(Toolkit& tk, const DescriptionLines& lines, std::string_view title, int placement) {
  const int top = placement == 0 ? 4 : placement < 12 ? 15 : 1;
  DrawBox(tk, 1, top, 80, top + 7, title, tk.display.reverseAttr);
  // Lines start at column 3 and stop at the frame: a line may hold 80 characters.
  constexpr size_t kInside = 77;
  for (size_t i = 0; i < lines.size(); ++i)
    WriteAt(tk, lines[i].View().substr(0, kInside), 3, top + 1 + static_cast<int>(i), tk.display.brightAttr);
}

void ShowFieldHelp(Toolkit& tk, FieldHelpSource& field, DescriptionLines& lines, int placement) {
  field.ReadHelp(lines);
  ShowDescriptionBox(tk, lines, field.FieldName(), placement == 0 ? field.FieldRow() : placement);
}

}  // namespace ui
