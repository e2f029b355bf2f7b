// The check of all input before a run, without the screen: every page of
// every alternative (in use or not) of every screen but the first, each
// field validated as the bulk check does, then the page's input rules. The
// editor's F10 stops at the first fault; a caller that wants every fault
// lets the walk go on.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/inputData.h"
#include "check/inputRules.h"
#include "check/validateField.h"

namespace check {

// Field 6 of the first page of the first alternative of screen 1 holding
// exactly this code turns the limit checks off.
inline constexpr std::string_view kLimitOverrideCode = "+KQW";
bool LimitChecksOff(const data::InputData& data);

struct InputFault {
  int screen = 0;       // screen number
  int alternative = 0;  // alternative and page of that screen, from 1
  int page = 0;
  int field = 0;        // the failing field; 0 for an unmet rule group
  std::string message;  // the field's message, as the field editor shows it; empty for rules
  std::optional<RuleGroup> rules;  // the unmet group

  friend bool operator==(const InputFault&, const InputFault&) = default;
};

struct InputCheckHandlers {
  // Each fault in walk order; false ends the walk there.
  std::function<bool(const InputFault&)> onFault;
  // Before each page is looked at, with the page's number (may be empty).
  std::function<void(int page)> onPage;
};

// Walks the input. The fields of a page are checked in order and each
// failure is a fault; the page's rules are checked only when all its fields
// passed (each unmet group a fault). The limits are those of the units the
// user works in (metricUnits). Returns the number of faults reported.
int CheckEveryPage(const data::InputData& data, bool metricUnits, const InputCheckHandlers& handlers);

// The same walk in parts, for a caller that checks the pages on several
// threads and puts the faults together in the walk's order: the field check
// of the bulk walk, each page in the walk's order (false from `visit` ends
// it), and the faults of one page (false when `report` ended the walk).
// `values` is room to unpack the page in.
struct PagePlace {
  int screen = 0, alternative = 0, page = 0;
};
FieldCheck BulkCheck(const data::InputData& data, bool metricUnits);
void ForEveryPage(const data::InputData& data, const std::function<bool(const PagePlace&)>& visit);
bool CheckPage(const data::InputData& data, const FieldCheck& bulk, const PagePlace& place, data::ValueBuffer& values,
               const std::function<bool(const InputFault&)>& report);

// The first fault, or nothing when all input passes.
std::optional<InputFault> FirstInputFault(const data::InputData& data, bool metricUnits,
                                          const std::function<void(int page)>& onPage = {});

}  // namespace check
