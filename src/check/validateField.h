// The check of one field's text: file names on the file-name field, numbers
// against the limits and warning limits of the unit system in force, choices
// and required fields. The verdict is a value: the field editor shows it
// while a field is edited, the check of all input gathers it before a run.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "description/programDescription.h"
#include "platform/dosFileSystem.h"
#include "text/countedString.h"
#include "text/real6.h"

namespace check {

// Field 1 of the first screen holds the input data file's name. `field` must
// be the description's own record, not a copy.
bool IsFileNameField(const description::ProgramDescription& description, const description::FieldDef& field);

// The limits that apply: the metric ones only when the units are SI Metric
// and the description has metric values.
bool UsesMetricLimits(const description::ProgramDescription& description, bool metricUnits);

// A limit as the messages and prompts quote it: 20 wide with 10 decimals,
// then without blanks, trailing zeros and point (100, 0.5).
std::string LimitText(text::Real6 value);

struct FieldCheck {
  int fieldNumber = 1;       // the field's number on its screen
  bool interactive = true;   // false for the check of all input
  bool checkLimits = true;
  bool metricUnits = false;  // the user works in SI Metric
};

// The message line holds this much of a fault's message.
inline constexpr size_t kFaultMessageCapacity = 80;

struct FieldVerdict {
  // Set when the text is not acceptable: the one message the user sees.
  std::optional<std::string> fault;
  // On the file-name field: the text, when it passed the file-name checks
  // and is to become the data file name (also when a later check fails).
  std::optional<text::Text> acceptedName;

  bool Failed() const noexcept { return fault.has_value(); }
  friend bool operator==(const FieldVerdict&, const FieldVerdict&) = default;
};

// Where a new data file name is tried: in these files, by creating and
// deleting it (so an unusable name is found before anything is saved),
// unless it is the name in use already.
struct FileNameTrial {
  platform::DosFileSystem& files;
  std::string_view currentName;
};

// The field editor's check. The text is never changed.
FieldVerdict ValidateField(const description::ProgramDescription& description, const description::FieldDef& field,
                           std::string_view text, const FieldCheck& check, const FileNameTrial& fileName);

// The same without the file-name checks, which only the field editor runs:
// for every field the check of all input looks at.
FieldVerdict ValidateValue(const description::ProgramDescription& description, const description::FieldDef& field,
                           std::string_view text, const FieldCheck& check);

}  // namespace check
