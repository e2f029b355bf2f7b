// A field's help lines, read from the open description when the help box
// asks for them.
#pragma once

#include "description/descriptionReader.h"
#include "description/programDescription.h"
#include "ui/descriptionBox.h"

namespace editor {

class DescriptionFieldHelp final : public ui::FieldHelpSource {
 public:
  DescriptionFieldHelp(description::DescriptionReader& reader, const description::FieldDef& field)
      : reader_(reader), field_(field) {}
  std::string_view FieldName() const override { return field_.name; }
  int FieldRow() const override { return field_.row; }
  // A description that cannot be read any more stops the program.
  void ReadHelp(ui::DescriptionLines& lines) override;

 private:
  description::DescriptionReader& reader_;
  const description::FieldDef& field_;
};

// A read on demand from the open description failed: the run-time error
// stop with DOS's code, or the run time's read error when DOS gave none.
[[noreturn]] void StopOnDescriptionReadFailure(const description::DescriptionReader& reader);

// The help box of the field, placed by its own row.
void ShowHelpOfField(ui::Toolkit& tk, description::DescriptionReader& reader, const description::FieldDef& field);

}  // namespace editor
