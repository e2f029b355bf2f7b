// The program's start-up order, from the toolkit to the hand-back.
#pragma once

#include "program.h"

namespace control {

// Runs one start of the input system and gives its exit code.
int RunProgram(Program& program);

}  // namespace control
