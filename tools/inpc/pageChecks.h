// The check of every page of a loaded file, as before a run, on several
// threads for a large file: the pages are cut into runs in the walk's order,
// each run checked on a thread of its own, and the faults put together in
// that order, so that they are exactly those of one walk.
#pragma once

#include <vector>

#include "check/inputCheck.h"
#include "data/inputData.h"

namespace inpc {

// Every page's faults in the walk's order, on at most `threads` threads
// (one for a file too small to pay for more).
std::vector<check::InputFault> EveryPageFault(const data::InputData& data, bool metricUnits, unsigned threads);

}  // namespace inpc
