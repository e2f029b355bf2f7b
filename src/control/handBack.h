// How every start of the input system ends: the position, date and time
// recorded in the root's block, and termination with or without a command
// for the root to run. Also the two directory changes that must not fail.
#pragma once

#include "program.h"

namespace control {

// Records the position and ends this start (throws ProgramTermination).
[[noreturn]] void HandBack(Program& program, int screenNumber, int pageNumber);
// Clears the screen and ends without running anything.
[[noreturn]] void HandBackEmpty(Program& program);
// Ends at once with the exit code, for start-up failures told on the console.
[[noreturn]] void EndProgram(Program& program, int exitCode);

// Make programDirectory or dataDirectory current; a failure stops the
// program with the run-time error of the failed change.
void EnterProgramDirectory(Program& program);
void EnterDataDirectory(Program& program);

}  // namespace control
