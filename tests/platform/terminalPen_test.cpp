/*
 * Checks the SGR sequences that take a terminal from one text attribute to another. Two overloads
 * of one helper turn attributes into pens for a video mode and return the transition as a string,
 * one from an unknown state and one from a known pen. Both fill a fresh buffer, so no case affects
 * the next.
 */
#include "platform/terminalPen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Sgr(int mode, uint8_t attr) {
  platform::SgrBuffer sgr;
  // With false the state before is unknown, so the sequence starts with a reset (0) and then names
  // all that the new pen needs.
  platform::SgrTransition({}, false, platform::PenFor(mode, attr), sgr);
  return std::string(sgr.View());
}

std::string Sgr(int mode, uint8_t from, uint8_t to) {
  platform::SgrBuffer sgr;
  platform::SgrTransition(platform::PenFor(mode, from), true, platform::PenFor(mode, to), sgr);
  return std::string(sgr.View());
}

TEST(TerminalPenTest, AttributesFromAnUnknownState) {
  struct Case {
    int mode;
    uint8_t attr;
    std::string sgr;
  };
  // In mode 3, 0x1F splits into background 1, CGA blue, giving 44, and foreground 15, giving 97;
  // bit 0x80 adds the 5 for blink.
  const Case cases[] = {
      // Colour: CGA order (blue 1, red 4, brown 6) to ANSI order, bright as 90-97.
      {3, 0x07, "\x1b[0;37;40m"},
      {3, 0x0E, "\x1b[0;93;40m"},
      {3, 0x0B, "\x1b[0;96;40m"},
      {3, 0x60, "\x1b[0;30;43m"},
      {3, 0x1F, "\x1b[0;97;44m"},
      {3, 0x04, "\x1b[0;31;40m"},
      {3, 0x01, "\x1b[0;34;40m"},
      {3, 0x4F, "\x1b[0;97;41m"},
      {3, 0x8E, "\x1b[0;5;93;40m"},
      {3, 0x35, "\x1b[0;35;46m"},
      {3, 0x08, "\x1b[0;90;40m"},
      {2, 0x70, "\x1b[0;30;47m"},
      {2, 0x0F, "\x1b[0;97;40m"},
      // Monochrome adapter: the terminal's own colours.
      {7, 0x07, "\x1b[0m"},
      {7, 0x0F, "\x1b[0;1m"},
      {7, 0x70, "\x1b[0;7m"},
      {7, 0x01, "\x1b[0;4m"},
      {7, 0x09, "\x1b[0;1;4m"},
      {7, 0x00, "\x1b[0m"},
      {7, 0x88, "\x1b[0m"},
      {7, 0x87, "\x1b[0;5m"},
      {7, 0xF0, "\x1b[0;5;7m"},
      {7, 0x71, "\x1b[0m"},
      {7, 0x17, "\x1b[0m"},
  };
  for (const Case& c : cases) {
    // The braces turn the byte into an int; a uint8_t would be printed as a character.
    EXPECT_EQ(Sgr(c.mode, c.attr), c.sgr) << "mode " << c.mode << " attr " << int{c.attr};
  }
}

TEST(TerminalPenTest, ChangesSendOnlyWhatDiffersOrAResetWhenShorter) {
  struct Case {
    int mode;
    uint8_t from, to;
    std::string sgr;
  };
  // From 0x0E to 0x0B the background stays, so 96 alone is sent.
  const Case cases[] = {
      {3, 0x0E, 0x0E, ""},
      {3, 0x0E, 0x0B, "\x1b[96m"},
      {3, 0x8E, 0x0E, "\x1b[25m"},
      {3, 0x0E, 0x60, "\x1b[30;43m"},
      {7, 0x0F, 0x07, "\x1b[0m"},  // shorter than 22
      {7, 0x07, 0x70, "\x1b[7m"},
      {7, 0x79, 0x09, "\x1b[4m"},  // 0x79 is not reverse: foreground 1
      {7, 0x00, 0x07, ""},          // invisible is a blank in the plain pen
      {7, 0x8F, 0x07, "\x1b[0m"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Sgr(c.mode, c.from, c.to), c.sgr)
        << "mode " << c.mode << " " << int{c.from} << " to " << int{c.to};
  }
}

}  // namespace
