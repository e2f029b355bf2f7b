// The six-line box of a program description or of a field's help, placed
// above or below the row it explains.
#pragma once

#include <array>
#include <string_view>

#include "toolkit.h"
#include "text/countedString.h"

namespace ui {

using DescriptionLines = std::array<text::CountedString<80>, 6>;

// Placement is a screen row: 0 puts the box on rows 4 to 11, rows 1 to 11
// below (rows 15 to 22), rows 12 and lower above (rows 1 to 8).
void ShowDescriptionBox(Toolkit& tk, const DescriptionLines& lines, std::string_view title, int placement);

// What the help box needs of a field. The description layer, which knows
// where a field's help lies in the description file, implements it.
class FieldHelpSource {
 public:
  virtual ~FieldHelpSource() = default;
  virtual std::string_view FieldName() const = 0;
  virtual int FieldRow() const = 0;
  // The field's six help lines.
  virtual void ReadHelp(DescriptionLines& lines) = 0;
};

// Reads the field's help into lines and shows it; placement 0 means the
// field's own row.
void ShowFieldHelp(Toolkit& tk, FieldHelpSource& field, DescriptionLines& lines, int placement);

}  // namespace ui
