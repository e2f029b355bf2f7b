// The schedule keys of a schedule program (one whose data extension names a
// kind of schedule): the graph of the page being edited, and the periods of
// every schedule put in order before a run.
#pragma once

#include "program.h"

namespace control {

// The graph of the current page; its text becomes the normalised one. False,
// with nothing shown, in a program that takes no schedules.
bool ShowCurrentSchedule(Program& program);
// Every page with data of alternative 1 of screen 2, the schedule screen,
// normalised. Nothing in a program that takes no schedules.
void NormaliseSchedulePages(Program& program);

}  // namespace control
