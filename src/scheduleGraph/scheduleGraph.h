// A schedule drawn as a bar graph over the 24 hours of the day: the rate
// periods (TOD) and tank modes (TKS) as levels two columns an hour, the
// numeric schedules (PCT, TST) as bars of half rows three columns an hour
// with each period's value above its bar.
#pragma once

#include <string>
#include <string_view>

#include "schedule/scheduleKind.h"
#include "schedule/scheduleText.h"
#include "ui/toolkit.h"

namespace schedule {

// Clears the screen and draws the ordered, closed schedule with its axes,
// legend and the "Press any key" line. Bars that would leave the graph (a
// level or value above its top, hours outside the day, values below the
// smallest shown) are cut at its edges; nothing is drawn outside the screen.
void DrawScheduleGraph(ui::Toolkit& tk, ScheduleKind kind, const Schedule& schedule);

// The page's text with "/" in front: put in order, drawn, then one key is
// awaited on the keyboard alone and consumed whole (an extended key with its
// scan code). Gives the normalised text. The caller saves and restores the
// screen around it.
std::string ShowScheduleGraph(ui::Toolkit& tk, ScheduleKind kind, std::string_view text);

}  // namespace schedule
