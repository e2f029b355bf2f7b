// Help lines on demand: the description stays open for them.
#include "fieldHelp.h"

#include "description/screenDefinitions.h"
#include "platform/stop.h"

namespace editor {

namespace {
// The run time's code for a read that failed, when DOS gave none.
constexpr int kReadError = 100;
}  // namespace

void StopOnDescriptionReadFailure(const description::DescriptionReader& reader) {
  const auto& failure = reader.Failure();
  const bool dosError = failure && failure->kind == description::ReadFailure::Kind::kFileError;
  platform::RuntimeErrorStop(dosError ? static_cast<int>(failure->error) : kReadError);
}

void DescriptionFieldHelp::ReadHelp(ui::DescriptionLines& lines) {
  const auto help = description::ReadFieldHelp(reader_, field_);
  if (!help) StopOnDescriptionReadFailure(reader_);
  for (size_t i = 0; i < lines.size(); ++i) lines[i] = help.Value()[i].View();
}

void ShowHelpOfField(ui::Toolkit& tk, description::DescriptionReader& reader, const description::FieldDef& field) {
  DescriptionFieldHelp source(reader, field);
  ui::DescriptionLines lines;
  ui::ShowFieldHelp(tk, source, lines, 0);
}

}  // namespace editor
