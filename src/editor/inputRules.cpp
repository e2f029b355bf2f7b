// The input rules and their window.
#include "inputRules.h"

#include <algorithm>
#include <string>

#include "text/numberText.h"
#include "ui/boxes.h"
#include "ui/keyCodes.h"
#include "ui/savedScreen.h"
#include "ui/screenOutput.h"
#include "ui/waitForKey.h"

namespace editor {
namespace {

using description::InputRule;
using description::ScreenDef;

// Fields a rule can speak of on this screen: its first fieldCount, never
// past what the 20 bytes mark or the value buffer holds.
int MarkableFields(const ScreenDef& screen) {
  return std::min({static_cast<int>(screen.fieldCount), kRuleFieldLimit, static_cast<int>(data::kValueEntries) - 1});
}

bool Filled(const data::ValueBuffer& values, int n) { return !values[static_cast<size_t>(n)].Empty(); }

// Fifteen entries from row 8 end at row 22, the last row inside the box, whose frame is on row 23.
// With 34 characters each, the columns starting at 5 and 45 end at 38 and 78.
constexpr int kEntriesPerColumn = 15;
constexpr int kFirstEntryRow = 8;
constexpr size_t kEntryWidth = 34;

// The resize pads short names and cuts long ones, so that each entry is exactly as wide as its
// column.
std::string Entry(const description::FieldDef& field) {
  std::string name(field.name.View());
  name.resize(kEntryWidth, ' ');
  return name;
}

// Lists the fields a rule marks, required ones on the left and excluded ones on the right, bright
// when filled. It also moves the caller's current field to one the rule marks, or to 1 when it
// marks none.
void ShowRule(ui::Toolkit& tk, const ScreenDef& screen, const InputRule& rule, const data::ValueBuffer& values,
              int& currentField) {
  currentField = 1;
  int required = 0, excluded = 0;
  for (const auto [n, mark] : MarkedFields(screen, rule)) {
    const uint8_t attr = Filled(values, n) ? tk.display.brightAttr : tk.display.dimAttr;
    int& count = mark == RuleMark::kRequired ? required : excluded;
    // Each column has its own count, which gives the next row. Entries past the fifteenth are
    // counted but not drawn, as they would run over the frame.
    if (count < kEntriesPerColumn)
      ui::WriteAt(tk, Entry(screen.fields[static_cast<size_t>(n - 1)]), mark == RuleMark::kRequired ? 5 : 45,
                  kFirstEntryRow + count, attr);
    ++count;
    if (currentField == 1) currentField = n;
  }
}

}  // namespace

// Each byte holds the marks of four fields, two bits each, with the lowest field in the highest
// bits. Field 6 is in byte 1 at shift 4, so a byte of 0x20 there gives the pair 2, required. When
// both bits are set, required wins. A number out of range has no mark.
RuleMark FieldMark(const InputRule& rule, int n) {
  if (n < 1 || n > kRuleFieldLimit) return RuleMark::kNone;
  const uint8_t byte = rule.ruleBytes[static_cast<size_t>((n - 1) / 4)];
  const int shift = 6 - 2 * ((n - 1) % 4);
  const int pair = (byte >> shift) & 3;
  if ((pair & 2) != 0) return RuleMark::kRequired;
  if ((pair & 1) != 0) return RuleMark::kExcluded;
  return RuleMark::kNone;
}

// Gives the marks in field order. The number of field records is a further bound here, because
// ShowRule looks up the record of each field returned.
std::vector<MarkedField> MarkedFields(const ScreenDef& screen, const InputRule& rule) {
  std::vector<MarkedField> marked;
  const int fields = std::min(MarkableFields(screen), static_cast<int>(screen.fields.size()));
  for (int n = 1; n <= fields; ++n)
    if (const RuleMark mark = FieldMark(rule, n); mark != RuleMark::kNone) marked.push_back({n, mark});
  return marked;
}

// A rule without marks divides groups. Marks beyond the fields of the screen do not count, so a
// rule that has only such marks is a separator too.
bool IsSeparator(const ScreenDef& screen, const InputRule& rule) {
  const int fields = MarkableFields(screen);
  for (int n = 1; n <= fields; ++n)
    if (FieldMark(rule, n) != RuleMark::kNone) return false;
  return true;
}

// All marks must hold together: required fields filled, excluded ones empty. A rule without marks
// would pass, which is why UnmetRuleGroups tests for a separator first.
bool RuleMet(const ScreenDef& screen, const InputRule& rule, const data::ValueBuffer& values) {
  const int fields = MarkableFields(screen);
  for (int n = 1; n <= fields; ++n) {
    const RuleMark mark = FieldMark(rule, n);
    if (mark == RuleMark::kRequired && !Filled(values, n)) return false;
    if (mark == RuleMark::kExcluded && Filled(values, n)) return false;
  }
  return true;
}

// The rules between two separators are options: one that is met satisfies the group. With rules 1
// and 2, a separator at 3 and rule 4, the groups are 1 to 2 and 4 to 4, and each is returned when
// none of its rules is met.
std::vector<RuleGroup> UnmetRuleGroups(const ScreenDef& screen, const data::ValueBuffer& values) {
  std::vector<RuleGroup> unmet;
  const int count = static_cast<int>(screen.rules.size());
  int first = 1;
  bool met = false;
  auto endGroup = [&](int last) {
    // An empty group is never reported: a separator at rule 1 calls this with last 0 while first
    // is 1. The next group starts at last + 2, just past the separator.
    if (last >= first && !met) unmet.push_back({first, last});
    first = last + 2;
    met = false;
  };
  for (int r = 1; r <= count; ++r) {
    const InputRule& rule = screen.rules[static_cast<size_t>(r - 1)];
    if (IsSeparator(screen, rule)) {
      endGroup(r - 1);
    } else if (!met && RuleMet(screen, rule, values)) {
      met = true;
    }
  }
  // The last group has no separator after it and is closed here. With no rules at all this adds
  // nothing.
  endGroup(count);
  return unmet;
}

std::optional<RuleGroup> FirstUnmetRuleGroup(const ScreenDef& screen, const data::ValueBuffer& values) {
  const auto unmet = UnmetRuleGroups(screen, values);
  if (unmet.empty()) return std::nullopt;
  return unmet.front();
}

void ShowInputRules(ui::Toolkit& tk, const ScreenDef& screen, const data::ValueBuffer& values, RuleGroup group,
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
  ui::WriteAt(tk, std::string(kRuleGroupNotMet) + "  One of the " + total, 3, 2, d.brightAttr);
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
