// Prints a screen dump as its text and attribute map in test failures, so an
// EXPECT_EQ of two screens shows which cells differ at a glance.
#pragma once

#include <ostream>

#include "platform/screenDump.h"

namespace platform {

inline void PrintTo(const ScreenDump& dump, std::ostream* out) { *out << "\n" << FormatScreenDump(dump); }

}  // namespace platform
