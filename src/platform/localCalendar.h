// The host's one primitive under LocalDateTime: a moment of the host clock
// broken down in the local time zone, through the host's thread-safe call.
#pragma once

#include <ctime>

namespace platform {

std::tm LocalCalendarTime(std::time_t seconds);

}  // namespace platform
