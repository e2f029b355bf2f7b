/*
 * Compares the extension with four upper-case literals in turn; whatever matches none of them, the
 * empty extension included, gives kNone.
 */
#include "scheduleKind.h"

namespace schedule {

ScheduleKind ScheduleKindOf(std::string_view dataExtension) noexcept {
  if (dataExtension == "PCT") return ScheduleKind::kPct;
  if (dataExtension == "TKS") return ScheduleKind::kTks;
  if (dataExtension == "TOD") return ScheduleKind::kTod;
  if (dataExtension == "TST") return ScheduleKind::kTst;
  return ScheduleKind::kNone;
}

}  // namespace schedule
