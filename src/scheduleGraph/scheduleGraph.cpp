#include "scheduleGraph.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "ui/console.h"
#include "ui/screenOutput.h"

namespace schedule {
namespace {

constexpr int kTopRow = 2;
constexpr int kBaseRow = 20;     // the lowest row a bar fills
constexpr int kAxisRow = 21;     // the base line
constexpr int kHalfRows = 38;    // between rows 20 and 2
constexpr char kVertical = '\xB3';
constexpr char kCorner = '\xC0';
constexpr char kCross = '\xC5';
constexpr char kHorizontal = '\xC4';
constexpr char kRightTee = '\xB4';
constexpr char kFullBlock = '\xDB';
constexpr char kLowerHalf = '\xDC';

// Texts cut at column 80 (not run on into the next row) and left out on rows
// outside the screen.
void Put(ui::Toolkit& tk, std::string_view text, int column, int row, uint8_t attr) {
  if (row < 1 || row > 25 || column > 80) return;
  if (column < 1) {
    const size_t skipped = static_cast<size_t>(1 - column);
    if (skipped >= text.size()) return;
    text.remove_prefix(skipped);
    column = 1;
  }
  ui::WriteAt(tk, text.substr(0, static_cast<size_t>(81 - column)), column, row, attr);
}

// The base line: a corner, `hours` times a cross and the rest of an hour's
// columns, a right tee.
std::string BaseLine(int columnsPerHour) {
  std::string line(1, kCorner);
  for (int h = 0; h < kClosingHour; ++h) {
    line += kCross;
    line.append(static_cast<size_t>(columnsPerHour - 1), kHorizontal);
  }
  return line + kRightTee;
}

void DrawAxes(ui::Toolkit& tk, int axisColumn, int columnsPerHour, std::string_view hours, std::string_view numbers) {
  const uint8_t bright = tk.display.brightAttr;
  for (int row = kTopRow; row <= kBaseRow; ++row) Put(tk, std::string_view(&kVertical, 1), axisColumn, row, bright);
  Put(tk, BaseLine(columnsPerHour), axisColumn, kAxisRow, bright);
  const int labelColumn = columnsPerHour == 2 ? axisColumn + 1 : axisColumn;
  Put(tk, hours, labelColumn, 22, bright);
  Put(tk, numbers, labelColumn, 23, bright);
}

// Str(value:3): right-aligned in three places, wider when it must be.
std::string RightAligned3(int32_t value) {
  std::string text = std::to_string(value);
  if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
  return text;
}

int PeriodLevel(std::string_view code) {
  if (code == "SUPOFFPK" || code == "SATLOAD") return 0;
  if (code == "OFFPK" || code == "DISCHARG") return 1;
  if (code == "MIDPK" || code == "CHARGE") return 2;
  return 3;
}

// The hours of the day a period covers: from its start up to the next
// period's, within 0 to 23.
struct Hours {
  int first = 0;
  int end = 0;  // one past the last
  bool Empty() const { return first >= end; }
};
Hours HoursOf(const SchedulePeriod& period, const SchedulePeriod& next) {
  return Hours{std::max<int>(period.startHour, 0), std::min<int>(next.startHour, kClosingHour)};
}

void DrawLevels(ui::Toolkit& tk, const Schedule& schedule, int rowsPerLevel) {
  const auto& periods = schedule.periods;
  for (size_t i = 0; i + 1 < periods.size(); ++i) {
    const Hours hours = HoursOf(periods[i], periods[i + 1]);
    const int top = std::max(kTopRow, kBaseRow - rowsPerLevel * PeriodLevel(periods[i].code.View()));
    for (int h = hours.first; h < hours.end; ++h)
      for (int row = kBaseRow; row >= top; --row) Put(tk, std::string(2, kFullBlock), 17 + 2 * h, row, tk.display.dimAttr);
  }
}

// The bar's height in half rows.
int64_t HalfRows(int32_t value, int32_t smallest, double scale) {
  const int64_t above = int64_t{value} - smallest;
  int64_t t = scale == 0 ? above : static_cast<int64_t>(std::round(static_cast<double>(above) / scale));
  // Far beyond the graph either way is all the same: cut off.
  return std::clamp<int64_t>(t, -1000, 1000);
}

void DrawNumberBars(ui::Toolkit& tk, const Schedule& schedule, int32_t smallest, int32_t largest) {
  const double scale = static_cast<double>(int64_t{largest} - smallest) / kHalfRows;
  const auto& periods = schedule.periods;
  for (size_t i = 0; i + 1 < periods.size(); ++i) {
    const SchedulePeriod& period = periods[i];
    const Hours hours = HoursOf(period, periods[i + 1]);
    const int32_t value = WholeNumber(period.code.View(), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    const int64_t t = HalfRows(value, smallest, scale);
    const int64_t fullRows = t / 2;
    const bool half = t % 2 != 0 || value == smallest;
    const int64_t halfRow = kBaseRow - fullRows;
    for (int h = hours.first; h < hours.end; ++h) {
      const int column = 7 + 3 * h;
      for (int64_t r = 1; r <= fullRows; ++r) {
        const int64_t row = kBaseRow + 1 - r;
        if (row < kTopRow) break;
        Put(tk, std::string(3, kFullBlock), column, static_cast<int>(row), tk.display.dimAttr);
      }
      if (half && halfRow >= kTopRow && halfRow <= kBaseRow)
        Put(tk, std::string(3, kLowerHalf), column, static_cast<int>(halfRow), tk.display.dimAttr);
    }
    if (period.startHour == periods[i + 1].startHour || hours.Empty()) continue;
    const int64_t codeRow = std::clamp<int64_t>(half ? halfRow - 1 : halfRow, 1, kBaseRow);
    Put(tk, period.code.View(), 7 + 3 * hours.first, static_cast<int>(codeRow), tk.display.brightAttr);
  }
}

}  // namespace

void DrawScheduleGraph(ui::Toolkit& tk, ScheduleKind kind, const Schedule& schedule) {
  ui::ClearScreen(tk);
  const uint8_t bright = tk.display.brightAttr;
  switch (kind) {
    case ScheduleKind::kTod:
    case ScheduleKind::kTks:
      DrawAxes(tk, 16, 2, "12am        6am         12pm        6pm         12am",
               "(0)         (6)         (12)        (18)        (24)");
      if (kind == ScheduleKind::kTod) {
        Put(tk, "Peak", 11, 2, bright);
        Put(tk, "Mid-Peak", 7, 8, bright);
        Put(tk, "Off Peak", 7, 14, bright);
        Put(tk, "Super Off Pk", 3, 20, bright);
        DrawLevels(tk, schedule, 6);
      } else {
        Put(tk, "Charge Tank", 4, 2, bright);
        Put(tk, "Discharge Tnk", 2, 11, bright);
        Put(tk, "Satisfy Load", 3, 20, bright);
        DrawLevels(tk, schedule, 9);
      }
      break;
    case ScheduleKind::kTst:
    case ScheduleKind::kPct: {
      const int32_t smallest = kind == ScheduleKind::kPct ? 0 : schedule.smallest;
      DrawAxes(tk, 6, 3, "12am     3am      6am      9am      12pm     3pm      6pm      9pm     12am",
               "(0)      (3)      (6)      (9)      (12)     (15)     (18)     (21)    (24)");
      Put(tk, RightAligned3(schedule.largest), 2, 2, bright);
      Put(tk, "(Max)", 1, 3, bright);
      Put(tk, RightAligned3(smallest), 2, 20, bright);
      Put(tk, "(Min)", 1, 21, bright);
      DrawNumberBars(tk, schedule, smallest, schedule.largest);
      break;
    }
    case ScheduleKind::kNone: break;
  }
  Put(tk, "Press any key to continue...", 26, 25, tk.display.reverseAttr);
}

std::string ShowScheduleGraph(ui::Toolkit& tk, ScheduleKind kind, std::string_view text) {
  Schedule schedule = TakeApartSchedule(tk.heap, text);
  OrderSchedule(tk.heap, schedule);
  DrawScheduleGraph(tk, kind, schedule);
  std::string normalised = RebuildSchedule(schedule);
  schedule.periods.clear();
  // The keyboard alone: a click neither ends the wait nor is left behind.
  platform::Terminal& m = tk.terminal;
  if (m.ReadKeyByte() == 0 && m.keyboard.Waiting()) (void)m.keyboard.Read();
  return normalised;
}

}  // namespace schedule
