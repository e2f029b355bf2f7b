/*
 * Runs a table of noColor and terminal name pairs through StartupVideoMode: "1" turns
 * xterm-256color from mode 3 to mode 7, while dumb and vt100 give 7 by name.
 */
#include "platform/startupVideoMode.h"

#include <gtest/gtest.h>

namespace {

TEST(StartupVideoModeTest, ColourUnlessTheTerminalOrTheUserSaysOtherwise) {
  struct Case {
    std::string_view noColor, term;
    int mode;
  };
  for (const Case& c : {Case{"", "xterm-256color", 3}, Case{"", "linux", 3}, Case{"", "xterm-kitty", 3},
                        Case{"", "screen", 3}, Case{"1", "xterm-256color", 7}, Case{"", "dumb", 7},
                        Case{"", "vt100", 7}, Case{"", "", 7}}) {
    EXPECT_EQ(platform::StartupVideoMode(c.noColor, c.term), c.mode) << c.noColor << " " << c.term;
  }
}

}  // namespace
