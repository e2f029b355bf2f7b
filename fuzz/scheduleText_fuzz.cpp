// Fuzz target: arbitrary bytes as a page's schedule text. Normalising always
// closes the day with the hour 24 after hours that never go down, and
// normalising the result changes nothing more. The graph of every kind,
// drawn on a tall screen, leaves every row below the 25th blank and draws
// nothing on row 24.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/machine.h"
#include "schedule/scheduleText.h"
#include "scheduleGraph/scheduleGraph.h"
#include "ui/screenOutput.h"
#include "ui/toolkit.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The hours of a rebuilt text: every value after the four leading ones that
// stands where a start hour belongs.
void CheckHours(platform::HeapBudget& heap, const std::string& text) {
  const schedule::Schedule s = schedule::TakeApartSchedule(heap, "/" + text);
  Check(!s.periods.empty() && s.periods.back().startHour == schedule::kClosingHour);
  for (size_t i = 1; i < s.periods.size(); ++i) Check(s.periods[i - 1].startHour <= s.periods[i].startHour);
  Check(text.ends_with("/24"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static platform::Machine machine;
  static ui::Toolkit tk(machine);
  static const bool ready = [] {
    ui::InitToolkit(tk);
    return true;
  }();
  (void)ready;

  const std::string text = "/" + std::string(reinterpret_cast<const char*>(data), size);
  const size_t heapFree = machine.heap.TotalFree();
  const std::string normalised = schedule::NormaliseSchedule(machine.heap, text);
  CheckHours(machine.heap, normalised);
  Check(schedule::NormaliseSchedule(machine.heap, "/" + normalised) == normalised);

  for (auto kind : {schedule::ScheduleKind::kTod, schedule::ScheduleKind::kTks, schedule::ScheduleKind::kPct,
                    schedule::ScheduleKind::kTst}) {
    machine.video.SetRows(50);
    schedule::Schedule s = schedule::TakeApartSchedule(machine.heap, text);
    schedule::OrderSchedule(machine.heap, s);
    schedule::DrawScheduleGraph(tk, kind, s);
    for (int row = 24; row <= 50; ++row) {
      if (row == 25) continue;
      for (int column = 1; column <= 80; ++column) Check(machine.video.CharAt(column, row) == ' ');
    }
    Check(schedule::RebuildSchedule(s) == normalised);
  }
  Check(machine.heap.TotalFree() == heapFree);
  return 0;
}
