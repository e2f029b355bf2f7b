// Time and date texts from the machine's clock.
#include "timeText.h"

#include <algorithm>

#include "numberText.h"

namespace ui {

Text TwoDigits(int16_t n) {
  Text result;
  if (n <= 9) result.Append('0');
  result.Append(FormatNumber(Real6::Of(n), 4, 0).View());
  return result;
}

Text TimeText(platform::Clock& clock) {
  const platform::DateTime now = clock.Now();
  Text result = TwoDigits(static_cast<int16_t>(now.hour));
  result.Append(':');
  result.Append(TwoDigits(static_cast<int16_t>(now.minute)).View());
  result.Append(':');
  result.Append(TwoDigits(static_cast<int16_t>(now.second)).View());
  return result;
}

Text DateText(platform::Clock& clock) {
  const platform::DateTime now = clock.Now();
  Text result = TwoDigits(static_cast<int16_t>(now.month));
  result.Append('/');
  result.Append(TwoDigits(static_cast<int16_t>(now.day)).View());
  result.Append('/');
  // The third and fourth characters of the four-digit year.
  const Text year = FormatNumber(Real6::Of(now.year), 4, 0);
  result.Append(year.View().substr(std::min<size_t>(2, year.Length()), 2));
  return result;
}

}  // namespace ui
