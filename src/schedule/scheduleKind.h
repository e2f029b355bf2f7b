// Which kind of 24-hour schedule a program takes, from its data extension:
// rate periods (TOD), tank operation (TKS) or hourly numbers (PCT, TST).
#pragma once

#include <cstdint>
#include <string_view>

namespace schedule {

enum class ScheduleKind : uint8_t { kNone = 0, kPct = 1, kTks = 2, kTod = 3, kTst = 4 };

// The extension compared whole and exactly: "tod" or "TOD " is no schedule.
ScheduleKind ScheduleKindOf(std::string_view dataExtension) noexcept;

}  // namespace schedule
