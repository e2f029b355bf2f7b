// The two-digit time and date texts of the status display.
#pragma once

#include <cstdint>

#include "countedString.h"
#include "platform/clock.h"

namespace text {

// n without blanks, with a 0 in front when n is 9 or less: 5 gives 05, 123 gives 123.
Text TwoDigits(int16_t n);
// hh:mm:ss of the clock's time of day; hundredths are ignored.
Text TimeText(platform::Clock& clock);
// mm/dd/yy of the clock's date, month first.
Text DateText(platform::Clock& clock);

}  // namespace text
