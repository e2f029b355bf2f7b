#include "validInput.h"

#include <string>

#include "check/validateField.h"
#include "description/screenDefinitions.h"
#include "fieldHelp.h"
#include "memberList.h"
#include "text/numberText.h"
#include "text/stringList.h"
#include "text/textRoutines.h"
#include "ui/boxes.h"
#include "ui/chooseFromList.h"
#include "ui/keyCodes.h"
#include "ui/savedScreen.h"
#include "ui/screenOutput.h"

namespace editor {
namespace {

using description::FieldDef;

constexpr size_t kCodeWidth = 10;

std::string Padded(std::string_view text, size_t width) {
  std::string padded(text.substr(0, width));
  padded.resize(width, ' ');
  return padded;
}

std::string BoxNumber(text::Real6 value) { return text::FormatNumber(value, 15, 5).Str(); }

std::string DefaultPrompt(const FieldDef& field) {
  return "DEFAULT VALUE FOR " + field.name + " : " + field.defaultValue;
}

std::vector<text::Text> ChoiceDescriptions(EditorContext& ctx, const FieldDef& field) {
  auto read = description::ReadChoiceDescriptions(ctx.reader, ctx.Description(), field);
  if (!read) StopOnDescriptionReadFailure(ctx.reader);
  return std::move(read.Value());
}

}  // namespace

std::string MemberFileOfChoice(std::string_view code) {
  if (code.empty() || code.front() != '[') return {};
  std::string_view name = code.substr(1);
  name = name.substr(0, name.find(']'));
  const text::Text trimmed = text::TrimRight(name, ' ');
  return trimmed.Str() + ".FIL";
}

void ShowNumericBox(EditorContext& ctx, const FieldDef& field) {
  auto& tk = ctx.tk;
  const int left = field.column <= 40 ? 47 : 1;
  const int top = field.row <= 11 ? 1 : 10;
  ui::DrawBox(tk, left, top, left + 33, top + 7, "NUMERIC INPUT IS VALID", tk.display.reverseAttr);
  const bool metric = check::UsesMetricLimits(ctx.Description(), ctx.root.Get(root::RootBlock::metricUnits) != 0);
  const uint8_t attr = tk.display.brightAttr;
  ui::WriteAt(tk, "HIGH LIMIT : " + BoxNumber(metric ? field.highLimitMetric : field.highLimit), left + 5, top + 1,
              attr);
  ui::WriteAt(tk, "LOW LIMIT : " + BoxNumber(metric ? field.lowLimitMetric : field.lowLimit), left + 6, top + 2, attr);
  if (ctx.Description().hasWarningLimits != 0) {
    ui::WriteAt(tk, "WARNING HIGH : " + BoxNumber(metric ? field.warningHighMetric : field.warningHigh), left + 3,
                top + 3, attr);
    ui::WriteAt(tk, "WARNING LOW : " + BoxNumber(metric ? field.warningLowMetric : field.warningLow), left + 4,
                top + 4, attr);
  }
  ui::WriteAt(tk, "DEFAULT : " + field.defaultValue, left + 8, top + 5, attr);
  ui::WriteAt(tk, "UNITS : " + (metric ? field.unitsNameMetric : field.unitsName).Str(), left + 10, top + 6, attr);
}

void ShowAnyInputBox(EditorContext& ctx, const FieldDef& field) {
  auto& tk = ctx.tk;
  const int row = field.row;
  // The box is four rows high and spans the screen, so each range picks rows that miss the field:
  // a field on row 6 gives 8 to 11, row 11 gives 1 to 4, row 15 gives 17 to 20, and row 16 gives
  // 10 to 13.
  const int top = row <= 6 ? 8 : row <= 11 ? 1 : row <= 15 ? 17 : 10;
  ui::DrawBox(tk, 1, top, 80, top + 3, "ANY INPUT IS VALID", tk.display.reverseAttr);
  ui::WriteAt(tk, DefaultPrompt(field), 5, top + 2, tk.display.brightAttr);
}

void ChooseValue(EditorContext& ctx, const FieldDef& field, const std::function<void()>& enterProgramDirectory) {
  auto& tk = ctx.tk;
  auto saved = ui::SaveScreen(tk);
  if (!saved) return;
  data::Value& text = ctx.data.values[static_cast<size_t>(ctx.data.currentField)];

  const std::vector<text::Text> descriptions = ChoiceDescriptions(ctx, field);
  for (size_t i = 0; i < field.choices.size(); ++i) {
    const std::string_view description = i < descriptions.size() ? descriptions[i].View() : std::string_view{};
    text::AddToList(tk.list, tk.heap, Padded(field.choices[i].code.View(), kCodeWidth) + std::string(description));
  }

  const std::string memberFile =
      field.choiceCount == 1 && !field.choices.empty() ? MemberFileOfChoice(field.choices[0].code.View()) : "";
  if (!memberFile.empty()) {
    if (const auto member = ChooseMember(tk, ctx.files, memberFile, enterProgramDirectory)) text = *member;
  } else {
    ui::ClearLine(tk, 24);
    ui::KeyCode key = 0;
    const int chosen = ui::ChooseFromList(tk, key, "Valid Choices", DefaultPrompt(field), 9, 1, field.row > 11 ? 1 : 12,
                                          80, ui::KeySet{ui::key::kF3}, false);
    if (key == ui::key::kF3 && chosen > 0)
      text = text::TrimRight(tk.list.Entry(chosen).substr(0, kCodeWidth), ' ').View();
  }
  ui::RestoreScreen(tk, saved);
}

bool ShowValidInput(EditorContext& ctx, const FieldDef& field, const std::function<void()>& enterProgramDirectory) {
  text::ClearList(ctx.tk.list);
  if (field.choiceCount > 0) {
    ChooseValue(ctx, field, enterProgramDirectory);
    const data::Value& text = ctx.data.values[static_cast<size_t>(ctx.data.currentField)];
    ui::WriteAt(ctx.tk, Padded(text.View(), static_cast<size_t>(field.Width())), field.column, field.row,
                ctx.tk.display.brightAttr);
    return true;
  }
  if (!field.highLimit.IsZero() || !field.lowLimit.IsZero())
    ShowNumericBox(ctx, field);
  else
    ShowAnyInputBox(ctx, field);
  return false;
}

}  // namespace editor
