// The schedules of a schedule program's data put in order, as before a run
// and before a check: the one place that knows which pages hold schedules.
#pragma once

#include "data/inputData.h"

namespace schedule {

// Every page with data of alternative 1 of screen 2, the schedule screen,
// normalised. Nothing in a program that takes no schedules (its description's
// data extension decides).
void NormaliseSchedulePages(data::InputData& data);

}  // namespace schedule
