// The field editor's loop: keys that act on the field itself (help, choices,
// the calculator, clicks) are handled here and editing goes on; every other
// key is checked and, when the field may be left with it, returned.
#include "editField.h"

#include <optional>
#include <string>

#include "check/validateField.h"
#include "data/pagePacking.h"
#include "data/dataFileName.h"
#include "data/sections.h"
#include "fieldHelp.h"
#include "statusLine.h"
#include "ui/editLine.h"
#include "ui/keyCodes.h"
#include "ui/savedScreen.h"
#include "ui/screenOutput.h"

namespace editor {

using root::RootBlock;

namespace {

using description::FieldDef;

// 1-based: just after the last ":" or "\", or 1 without either.
int AfterLastSeparator(std::string_view text) {
  const size_t at = text.find_last_of(":\\");
  return at == std::string_view::npos ? 1 : static_cast<int>(at) + 2;
}

// The key a click on the screen stands for; the saved field number moves to
// one before a clicked field, so that Down lands on it.
ui::KeyCode ClickedKey(EditorContext& ctx, int& savedField) {
  const int column = ctx.tk.mouseColumn, row = ctx.tk.mouseRow;
  if (row == 1 && column >= 1 && column <= kUnitsNameWidth) return ui::key::kAltM;
  if (row < 3 || row > 23) return ui::key::kClick;
  ui::KeyCode key = ui::key::kClick;
  const auto& screen = data::ScreenOf(ctx.data, ctx.data.currentScreen);
  for (size_t i = 0; i < screen.fields.size(); ++i) {
    const FieldDef& f = screen.fields[i];
    const int from = f.column - static_cast<int>(f.name.size()) - 3;
    const int to = f.column + f.Width();
    if (f.row == row && column >= from && column <= to) {
      savedField = static_cast<int>(i);  // the field's number minus 1
      key = ui::key::kDown;
    }
  }
  return key;
}

// The line editor types a printable end key before it ends: the text without
// the "=" it typed there, so that the calculator starts from the field's
// value. When the text changed otherwise too, only the "=" is taken out.
data::Value WithoutTypedEquals(const data::Value& before, const data::Value& after) {
  const std::string_view was = before.View(), now = after.View();
  if (now.size() == was.size()) {  // typed over one character
    size_t differ = 0, at = 0;
    for (size_t i = 0; i < now.size(); ++i)
      if (now[i] != was[i]) ++differ, at = i;
    if (differ == 1 && now[at] == '=') return before;
  }
  const size_t at = now.rfind('=');
  if (at == std::string_view::npos) return after;
  return std::string(now.substr(0, at)) + std::string(now.substr(at + 1));
}

class HelpWindow {
 public:
  bool Open() const { return saved_.has_value(); }
  // A failed save leaves the window closed: help is then drawn over the screen.
  void Save(ui::Toolkit& tk) {
    if (!saved_) saved_ = ui::SaveScreen(tk);
  }
  void Close(ui::Toolkit& tk) { ui::RestoreScreen(tk, saved_); }

 private:
  std::optional<ui::SavedScreen> saved_;
};

}  // namespace

text::Text BuildPrompt(const EditorContext& ctx, const FieldDef& field) {
  if (!field.prompt.empty()) return field.prompt;
  std::string prompt = "ENTER " + field.name + ".";
  if (field.choiceCount > 0) {
    prompt += "  PRESS <F3> FOR CHOICES.";
  } else {
    const bool metric = check::UsesMetricLimits(ctx.Description(), ctx.root.Get(RootBlock::metricUnits) != 0);
    prompt += "  LIMITS ARE " + check::LimitText(metric ? field.lowLimitMetric : field.lowLimit) + " TO " +
              check::LimitText(metric ? field.highLimitMetric : field.highLimit);
  }
  return prompt;
}

ui::KeyCode EditField(EditorContext& ctx, data::Alternative& alternative, data::Page& page, const FieldDef& field,
                      const FieldActions& actions) {
  auto& tk = ctx.tk;
  auto& data = ctx.data;
  const auto& description = ctx.Description();
  const int n = data.currentField;
  int savedField = n;
  const bool fileNameField = check::IsFileNameField(description, field);

  if (const auto message = ctx.root.Get(RootBlock::message); !message.Empty()) {
    ui::ShowMessage(tk, message);
    ctx.root.Set(RootBlock::message, "");
  } else {
    ui::ShowPrompt(tk, BuildPrompt(ctx, field));
  }

  HelpWindow help;
  if (ctx.Options().autoFieldHelp != 0) {
    help.Save(tk);
    if (help.Open()) ShowHelpOfField(tk, ctx.reader, field);
  }

  data::UnpackPage(page, data.values);
  data::Value& text = data.values[static_cast<size_t>(n)];
  const data::Value atEntry = text;

  int position = 1;
  const auto completeFileName = [&] {
    text = data::Value(data::DataFileName::InDirectory(text.View(), ctx.root.Get(RootBlock::dataDirectory).View(),
                                                       description.dataExtension.View())
                           .Path());
    position = AfterLastSeparator(text);
  };
  if (fileNameField) completeFileName();
  ShowFieldLabel(tk, field, tk.display.brightAttr);

  ui::KeyCode key = 0;
  for (;;) {
    if (data.lowMemory) ui::ShowMessage(tk, kLowMemoryWarning);
    tk.mouseRows = ui::KeySet{24, 25, 255};
    const data::Value beforeLine = text;
    text = ui::EditLine(tk, text, field.Width(), field.column, field.row, key, kFieldEndKeys, position,
                        kRefusedInFields)
               .View();

    if (key == '=' && actions.calculate) {
      text = WithoutTypedEquals(beforeLine, text);
      actions.calculate(ctx, text);
    }
    if (key == ui::key::kClick) key = ClickedKey(ctx, savedField);

    if (key == ui::key::kEsc && help.Open()) {
      help.Close(tk);
      continue;
    }
    if (key == ui::key::kF1) {
      help.Save(tk);
      ShowHelpOfField(tk, ctx.reader, field);
      continue;
    }
    if (key == ui::key::kF3 && data.currentScreen != 1) {
      help.Save(tk);
      if (actions.showValidInput && actions.showValidInput(ctx, field)) help.Close(tk);
      continue;
    }

    // The name is completed before it is tried, so that the file looked for
    // and probed is the one that will be saved.
    if (fileNameField) completeFileName();
    const check::FieldVerdict verdict =
        check::ValidateField(description, field, text.View(),
                             {.fieldNumber = n, .metricUnits = ctx.root.Get(RootBlock::metricUnits) != 0},
                             {ctx.files, ctx.root.Get(RootBlock::dataFileName).View()});
    if (verdict.acceptedName) ctx.root.Set(RootBlock::dataFileName, verdict.acceptedName->View());
    const bool failed = verdict.Failed();
    if (failed) {
      // Shown at once, so nothing is left pending for the next field.
      ui::ShowMessage(tk, *verdict.fault);
      ctx.root.Set(RootBlock::message, "");
    }
    if (fileNameField) {
      completeFileName();
      ShowFieldValue(ctx, field, n);
      if (failed && key != ui::key::kEsc && key != ui::key::kF3) key = kStayInField;
    }
    if (!failed || kLeaveWithErrorKeys.Contains(key)) break;
  }

  if (!(text == atEntry)) {
    const auto& screen = data::ScreenOf(data, data.currentScreen);
    data::PackPage(data, screen.fieldCount, page, data.values);
    if (alternative.inUse == 0) data::MarkSectionInUse(data, data.currentAlternative);
  }
  help.Close(tk);
  ShowFieldLabel(tk, field, tk.display.dimAttr);
  ShowFieldValue(ctx, field, n);
  data.currentField = savedField;
  return key;
}

}  // namespace editor
