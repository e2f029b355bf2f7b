// Field validation: the checks run in a fixed order, and a later number
// message replaces an earlier one, as the user sees only one.
#include "check/validateField.h"

#include <algorithm>
#include <string>

#include "data/dataFileName.h"
#include "platform/dosFile.h"
#include "text/numberText.h"
#include "text/textRoutines.h"

namespace check {
namespace {

using description::FieldDef;
using description::ProgramDescription;
using text::Real6;

std::string ShortForm(Real6 value) { return text::FormatNumber(value, 10, 3).Str(); }

std::string EnglishHint(const FieldDef& field) {
  return ShortForm(field.lowLimit) + " TO " + ShortForm(field.highLimit);
}

bool Contains(std::string_view text, char c) { return text.find(c) != std::string_view::npos; }

void Fail(FieldVerdict& verdict, std::string message) {
  if (message.size() > kFaultMessageCapacity) message.resize(kFaultMessageCapacity);
  verdict.fault = std::move(message);
}

// The file-name checks: the reason the name cannot be used, if any.
std::optional<std::string> FileNameFault(const ProgramDescription& description, const FileNameTrial& trial,
                                         std::string_view name) {
  if (name == trial.currentName) return std::nullopt;
  const std::string extension(description.dataExtension.View());
  if (Contains(name, '.')) return "DO NOT ENTER AN EXTENSION.  PROGRAM USES ." + extension;
  if (Contains(name, ' ')) return "DO NOT ENTER SPACES IN A FILE NAME.";
  const std::string path = data::DataFileName::AsGiven(name, extension).File();
  platform::DosSearch search;
  if (trial.files.FindFirst(path, platform::dosAttribute::kAnyFile, search).Ok()) {
    // A directory cannot be loaded: F3 would not help.
    if ((search.found.attributes & platform::dosAttribute::kDirectory) != 0)
      return search.found.name + " IS A DIRECTORY.  ENTER ANOTHER NAME";
    return "FILE ALREADY EXISTS.  LOAD BY PRESSING F3";
  }
  auto probe = trial.files.Create(path);
  if (!probe) return "INVALID FILE NAME.";
  if (probe.Value().IsOpen()) static_cast<void>(probe.Value().Close());
  static_cast<void>(trial.files.Delete(path));  // a probe left behind does no harm
  return std::nullopt;
}

// The number checks; true when the value is refused.
bool NumberFails(const ProgramDescription& description, const FieldDef& field, std::string_view text,
                 const FieldCheck& check, FieldVerdict& verdict) {
  const Real6 number = text::TextToNumber(text);
  if (number == text::InvalidNumber) {
    Fail(verdict, "INVALID CHARACTER IN NUMERIC INPUT.    ENTER : " + EnglishHint(field));
    return true;
  }
  const bool metric = UsesMetricLimits(description, check.metricUnits);
  const double value = number.ToDouble();
  // The texts are made only for a value refused: most values pass.
  const bool warning = description.hasWarningLimits != 0 && check.interactive;
  const Real6 low = warning ? (metric ? field.warningLowMetric : field.warningLow)
                            : (metric ? field.lowLimitMetric : field.lowLimit);
  const Real6 high = warning ? (metric ? field.warningHighMetric : field.warningHigh)
                             : (metric ? field.highLimitMetric : field.highLimit);
  const char* ending = warning ? " EXCEEDED.  PRESS <Tab> TO IGNORE." : " EXCEEDED.";
  bool failed = false;
  if (value < low.ToDouble()) {
    Fail(verdict, (warning ? "WARNING LOW LIMIT OF " : "LOW LIMIT OF ") + LimitText(low) + ending);
    failed = true;
  }
  if (value > high.ToDouble()) {
    Fail(verdict, (warning ? "WARNING HIGH LIMIT OF " : "HIGH LIMIT OF ") + LimitText(high) + ending);
    failed = true;
  }
  return failed;
}

bool ChoiceFails(const FieldDef& field, std::string_view text) {
  // A single "[..." choice names a member file whose codes are not held here.
  if (field.choices.size() == 1 && field.choices.front().code.View().starts_with('[')) return false;
  for (const auto& choice : field.choices)
    if (choice.code.View() == text) return false;
  return true;
}

std::string RequiredMessage(const ProgramDescription& description, const FieldDef& field) {
  std::string message = field.name + " IS REQUIRED.";
  if (field.choiceCount > 0 || IsFileNameField(description, field))
    message += "  PRESS 'F3' FOR CHOICES.";
  else if (!(field.lowLimit.IsZero() && field.highLimit.IsZero()))
    message += "  ENTER : " + EnglishHint(field);
  return message;
}

// Everything after the file name's checks, on the text in capitals.
void CheckValue(const ProgramDescription& description, const FieldDef& field, std::string_view text,
                const FieldCheck& check, FieldVerdict& verdict) {
  bool failed = verdict.Failed();
  if (check.checkLimits && !(field.highLimit.IsZero() && field.lowLimit.IsZero()) && !text.empty())
    failed = NumberFails(description, field, text, check, verdict) || failed;
  if (!failed && !text.empty() && field.choiceCount > 0 && ChoiceFails(field, text)) {
    Fail(verdict, "INVALID INPUT.  PRESS 'F3' FOR CHOICES.");
    failed = true;
  }
  if (!failed && text.empty() && field.Required()) Fail(verdict, RequiredMessage(description, field));
}

bool LetterMAccepts(const ProgramDescription& description, std::string_view text, const FieldCheck& check,
                    bool fileNameField) {
  return description.firstFieldLetterM != 0 && check.fieldNumber == 1 && !text.empty() && !fileNameField &&
         Contains(text, 'M');
}

}  // namespace

std::string LimitText(Real6 value) { return text::FormatNumber(value, 20, 10).Str(); }

bool IsFileNameField(const ProgramDescription& description, const FieldDef& field) {
  const auto* first = description::ScreenAt(description, 1);
  return first != nullptr && description::FieldAt(*first, 1) == &field;
}

bool UsesMetricLimits(const ProgramDescription& description, bool metricUnits) {
  return metricUnits && description.hasMetricValues != 0;
}

FieldVerdict ValidateField(const ProgramDescription& description, const FieldDef& field, std::string_view typed,
                           const FieldCheck& check, const FileNameTrial& fileName) {
  const text::Text text = text::UpperCase(typed);
  const bool fileNameField = IsFileNameField(description, field);
  FieldVerdict verdict;
  if (LetterMAccepts(description, text.View(), check, fileNameField)) return verdict;
  if (fileNameField) {
    if (auto fault = FileNameFault(description, fileName, text.View()))
      Fail(verdict, std::move(*fault));
    else
      verdict.acceptedName = text;
  }
  CheckValue(description, field, text.View(), check, verdict);
  return verdict;
}

FieldVerdict ValidateValue(const ProgramDescription& description, const FieldDef& field, std::string_view typed,
                           const FieldCheck& check) {
  // Most values hold no small letter and are checked as they stand: the
  // copy in capitals cost a fifth of a whole file's check.
  const bool asTyped = typed.size() <= text::Text::kCapacity &&
                       std::none_of(typed.begin(), typed.end(), [](char c) { return c >= 'a' && c <= 'z'; });
  const text::Text upper = asTyped ? text::Text() : text::UpperCase(typed);
  const std::string_view text = asTyped ? typed : upper.View();
  FieldVerdict verdict;
  if (LetterMAccepts(description, text, check, IsFileNameField(description, field))) return verdict;
  CheckValue(description, field, text, check, verdict);
  return verdict;
}

}  // namespace check
