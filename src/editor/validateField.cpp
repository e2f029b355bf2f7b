// Field validation: the checks run in a fixed order, and a later number
// message replaces an earlier one, as the user sees only one.
#include "validateField.h"

#include <string>

#include "text/numberText.h"
#include "text/textRoutines.h"
#include "ui/quietFiles.h"

namespace editor {

using root::RootBlock;

namespace {

using description::FieldDef;
using description::ProgramDescription;
using text::Real6;

std::string ShortForm(Real6 value) { return text::FormatNumber(value, 10, 3).Str(); }

std::string EnglishHint(const FieldDef& field) {
  return ShortForm(field.lowLimit) + " TO " + ShortForm(field.highLimit);
}

bool Contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

// The file-name checks; true when the name cannot be used.
bool FileNameFails(ui::Toolkit& tk, const ProgramDescription& description, root::RootBlock& root,
                   std::string_view name) {
  if (name == root.Get(RootBlock::dataFileName).View()) return false;
  const std::string extension(description.dataExtension.View());
  if (Contains(name, '.')) {
    root.Set(RootBlock::message, "DO NOT ENTER AN EXTENSION.  PROGRAM USES ." + extension);
    return true;
  }
  if (Contains(name, ' ')) {
    root.Set(RootBlock::message, "DO NOT ENTER SPACES IN A FILE NAME.");
    return true;
  }
  const std::string path = std::string(name) + "." + extension;
  if (ui::FileExists(tk.machine.files, path)) {
    root.Set(RootBlock::message, "FILE ALREADY EXISTS.  LOAD BY PRESSING F3");
    return true;
  }
  auto probe = tk.machine.files.Create(path);
  if (!probe) {
    root.Set(RootBlock::message, "INVALID FILE NAME.");
    return true;
  }
  ui::CloseQuietly(probe.Value());
  static_cast<void>(tk.machine.files.Delete(path));  // a probe left behind does no harm
  return false;
}

// The number checks; true when the value is refused.
bool NumberFails(const ProgramDescription& description, root::RootBlock& root, const FieldDef& field,
                 std::string_view text, bool interactive) {
  const Real6 number = text::TextToNumber(text);
  if (number == text::InvalidNumber) {
    root.Set(RootBlock::message, "INVALID CHARACTER IN NUMERIC INPUT.    ENTER : " + EnglishHint(field));
    return true;
  }
  const bool metric = UsesMetricLimits(description, root);
  const double value = number.ToDouble();
  Real6 low, high;
  std::string lowText, highText, ending;
  if (description.hasWarningLimits != 0 && interactive) {
    low = metric ? field.warningLowMetric : field.warningLow;
    high = metric ? field.warningHighMetric : field.warningHigh;
    lowText = "WARNING LOW LIMIT OF ";
    highText = "WARNING HIGH LIMIT OF ";
    ending = " EXCEEDED.  PRESS <Tab> TO IGNORE.";
  } else {
    low = metric ? field.lowLimitMetric : field.lowLimit;
    high = metric ? field.highLimitMetric : field.highLimit;
    lowText = "LOW LIMIT OF ";
    highText = "HIGH LIMIT OF ";
    ending = " EXCEEDED.";
  }
  bool failed = false;
  if (value < low.ToDouble()) {
    root.Set(RootBlock::message, lowText + LimitText(low) + ending);
    failed = true;
  }
  if (value > high.ToDouble()) {
    root.Set(RootBlock::message, highText + LimitText(high) + ending);
    failed = true;
  }
  return failed;
}

// Codes are compared whole, so the beginning of a code is no match. The bracket exception holds
// for a single choice only; among two or more choices a "[" code is compared like the others.
bool ChoiceFails(root::RootBlock& root, const FieldDef& field, std::string_view text) {
  // A single "[..." choice names a member file whose codes are not held here.
  if (field.choices.size() == 1 && field.choices.front().code.View().starts_with('[')) return false;
  for (const auto& choice : field.choices)
    if (choice.code.View() == text) return false;
  root.Set(RootBlock::message, "INVALID INPUT.  PRESS 'F3' FOR CHOICES.");
  return true;
}

// A field with choices, or the file-name field, gets the F3 hint even when it also has limits.
// Otherwise a field named WIDTH with limits 1 and 50 gives "WIDTH IS REQUIRED.  ENTER : 1 TO 50".
void SetRequiredMessage(const ProgramDescription& description, root::RootBlock& root, const FieldDef& field) {
  std::string message = std::string(field.name.View()) + " IS REQUIRED.";
  if (field.choiceCount > 0 || IsFileNameField(description, field))
    message += "  PRESS 'F3' FOR CHOICES.";
  else if (!(field.lowLimit.IsZero() && field.highLimit.IsZero()))
    message += "  ENTER : " + EnglishHint(field);
  root.Set(RootBlock::message, message);
}

}  // namespace

std::string LimitText(Real6 value) { return text::FormatNumber(value, 20, 10).Str(); }

// Compares addresses, not contents, so an equal copy of the record gives false, as does a
// description without a first screen.
bool IsFileNameField(const ProgramDescription& description, const FieldDef& field) {
  const auto* first = description::ScreenAt(description, 1);
  return first != nullptr && description::FieldAt(*first, 1) == &field;
}

bool UsesMetricLimits(const ProgramDescription& description, const root::RootBlock& root) {
  return root.Get(RootBlock::metricUnits) != 0 && description.hasMetricValues != 0;
}

bool ValidateField(ui::Toolkit& tk, const ProgramDescription& description, root::RootBlock& root, const FieldDef& field,
                   std::string_view typed, FieldCheck check) {
  const text::Text text = text::UpperCase(typed);
  const bool fileNameField = IsFileNameField(description, field);
  if (description.firstFieldLetterM != 0 && check.fieldNumber == 1 && !text.Empty() && !fileNameField &&
      Contains(text, 'M'))
    return false;

  bool failed = false;
  if (fileNameField) {
    failed = FileNameFails(tk, description, root, text);
    if (!failed) root.Set(RootBlock::dataFileName, text);
  }
  if (check.checkLimits && !(field.highLimit.IsZero() && field.lowLimit.IsZero()) && !text.Empty())
    failed = NumberFails(description, root, field, text, check.interactive) || failed;
  if (!failed && !text.Empty() && field.choiceCount > 0) failed = ChoiceFails(root, field, text);
  if (!failed && text.Empty() && field.Required()) {
    SetRequiredMessage(description, root, field);
    failed = true;
  }
  return failed;
}

}  // namespace editor
