/*
 * Draws an eight-row titled box and fills it with lines given by the caller or read from a field
 * first.
 */
#include "descriptionBox.h"

#include "boxes.h"
#include "screenOutput.h"

namespace ui {

void ShowDescriptionBox(Toolkit& tk, const DescriptionLines& lines, std::string_view title, int placement) {
  // Row 11 puts the box at 15, row 12 at 1, so it never covers the row.
  const int top = placement == 0 ? 4 : placement < 12 ? 15 : 1;
  DrawBox(tk, 1, top, 80, top + 7, title, tk.display.reverseAttr);
  for (size_t i = 0; i < lines.size(); ++i)
    WriteAt(tk, lines[i], 3, top + 1 + static_cast<int>(i), tk.display.brightAttr);
}

void ShowFieldHelp(Toolkit& tk, FieldHelpSource& field, DescriptionLines& lines, int placement) {
  field.ReadHelp(lines);
  ShowDescriptionBox(tk, lines, field.FieldName(), placement == 0 ? field.FieldRow() : placement);
}

}  // namespace ui
