#include "schedulePages.h"

#include <string>

#include "scheduleKind.h"
#include "scheduleText.h"

namespace schedule {
namespace {

constexpr int kScheduleScreen = 2;

}  // namespace

void NormaliseSchedulePages(data::InputData& data) {
  if (ScheduleKindOf(data.description.dataExtension.View()) == ScheduleKind::kNone) return;
  if (data.screens.size() < kScheduleScreen) return;
  data::Alternative* alternative = data::AlternativeAt(data, kScheduleScreen, 1);
  if (alternative == nullptr) return;
  for (data::Page& page : alternative->pages) {
    if (page.TextLength() == 0) continue;
    // The schedule routines take the text with "/" in front of its first value.
    page.SetText(NormaliseSchedule(data.heap, "/" + std::string(page.Text())));
  }
}

}  // namespace schedule
