// The window of an unmet group of input rules.
#include "inputRulesWindow.h"

#include <string>

#include "text/numberText.h"
#include "ui/boxes.h"
#include "ui/keyCodes.h"
#include "ui/savedScreen.h"
#include "ui/screenOutput.h"
#include "ui/waitForKey.h"

namespace editor {
namespace {

using check::RuleMark;
using description::InputRule;
using description::ScreenDef;

bool Filled(const data::ValueBuffer& values, int n) { return !values[static_cast<size_t>(n)].Empty(); }

constexpr int kEntriesPerColumn = 15;
constexpr int kFirstEntryRow = 8;
constexpr size_t kEntryWidth = 34;

std::string Entry(const description::FieldDef& field) {
  std::string name(field.name);
  name.resize(kEntryWidth, ' ');
  return name;
}

void ShowRule(ui::Toolkit& tk, const ScreenDef& screen, const InputRule& rule, const data::ValueBuffer& values,
              int& currentField) {
  currentField = 1;
  int required = 0, excluded = 0;
  for (const auto [n, mark] : check::MarkedFields(screen, rule)) {
    const uint8_t attr = Filled(values, n) ? tk.display.brightAttr : tk.display.dimAttr;
    int& count = mark == RuleMark::kRequired ? required : excluded;
    if (count < kEntriesPerColumn)
      ui::WriteAt(tk, Entry(screen.fields[static_cast<size_t>(n - 1)]), mark == RuleMark::kRequired ? 5 : 45,
                  kFirstEntryRow + count, attr);
    ++count;
    if (currentField == 1) currentField = n;
  }
}

}  // namespace

void ShowInputRules(ui::Toolkit& tk, const ScreenDef& screen, const data::ValueBuffer& values, check::RuleGroup group,
                    int& currentField) {
  auto saved = ui::SaveScreen(tk);
  if (!saved) return;
  const int count = group.lastRule - group.firstRule + 1;
  const std::string total = text::FormatNumber(text::Real6::Of(count), 3, 0).Str();
  const auto& d = tk.display;

  ui::ClearLine(tk, 24);
  ui::DrawBox(tk, 1, 1, 80, 23, "INPUT RULES", d.reverseAttr);
  ui::WriteLegend(tk, "PgUp-previous rule  PgDn-next rule", 0, 25, true);
  ui::ShowEscMark(tk);
  ui::WriteAt(tk, "When the following are input...", 5, 7, d.reverseAttr);
  ui::WriteAt(tk, "These must NOT be input...", 45, 7, d.reverseAttr);
  ui::WriteAt(tk, std::string(check::kRuleGroupNotMet) + "  One of the " + total, 3, 2, d.brightAttr);
  ui::WriteAt(tk, "possible options is displayed below.  Use the PgUp and PgDn keys to display", 3, 3, d.brightAttr);
  ui::WriteAt(tk, "the other rules.  Fields that are currently filled in are displayed in high", 3, 4, d.brightAttr);
  ui::WriteAt(tk, "video, fields that are not filled in are shown in low video.", 3, 5, d.brightAttr);

  namespace k = ui::key;
  int shown = group.firstRule;
  for (;;) {
    ui::ClearArea(tk, 2, 8, 79, 22);
    const std::string line = " Rule" + text::FormatNumberPadded(text::Real6::Of(shown - group.firstRule + 1), 3, 0).Str() +
                             " of " + total + " ";
    ui::WriteCentred(tk, line, 23, d.brightAttr);
    ShowRule(tk, screen, screen.rules[static_cast<size_t>(shown - 1)], values, currentField);
    tk.mouseRows = ui::KeySet{25};
    const ui::KeyCode key = ui::WaitForKey(tk, 0, 0, 0, ui::KeySet{k::kPgUp, k::kPgDn, k::kEsc});
    if (key == k::kEsc) break;
    if (key == k::kPgUp) shown = shown == group.firstRule ? group.lastRule : shown - 1;
    if (key == k::kPgDn) shown = shown == group.lastRule ? group.firstRule : shown + 1;
  }
  ui::RestoreScreen(tk, saved);
}

}  // namespace editor
