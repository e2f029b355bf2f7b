// Time and date texts from the machine's clock.
#include "timeText.h"

#include <algorithm>

#include "numberText.h"

namespace text {
namespace {

Text Joined(std::string_view a, char separator, std::string_view b, std::string_view c) {
  Text result(a);
  result.Append(separator);
  result.Append(b);
  result.Append(separator);
  result.Append(c);
  return result;
}

Text Part(int n) { return TwoDigits(static_cast<int16_t>(n)); }

}  // namespace

Text TwoDigits(int16_t n) {
  Text result;
  if (n <= 9) result.Append('0');
  result.Append(FormatNumber(Real6::Of(n), 4, 0).View());
  return result;
}

Text TimeText(platform::Clock& clock) {
  const platform::DateTime now = clock.Now();
  return Joined(Part(now.hour), ':', Part(now.minute), Part(now.second));
}

Text DateText(platform::Clock& clock) {
  const platform::DateTime now = clock.Now();
  // The third and fourth characters of the four-digit year.
  const Text year = FormatNumber(Real6::Of(now.year), 4, 0);
  return Joined(Part(now.month), '/', Part(now.day), year.View().substr(std::min<size_t>(2, year.Length()), 2));
}

}  // namespace text
