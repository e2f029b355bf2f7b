// Console output: the text where the console's cursor is, and the adapter's
// cursor moved with it, shown or hidden as it was.
#include "ui/console.h"

#include <gtest/gtest.h>

#include <string>

#include "support/testMachine.h"
#include "ui/screenOutput.h"

namespace {

struct ConsoleTest : ::testing::Test {
  testing_support::TestMachine test;
  ui::Toolkit tk{test.machine};
  void SetUp() override {
    test.machine.video.SetMode(3);
    ui::InitToolkit(tk);
    ui::ClearScreen(tk);
  }
};

TEST_F(ConsoleTest, TheCursorMovesWithTheOutput) {
  struct Case {
    const char* what;
    void (*write)(ui::Toolkit&);
    platform::TextCursor cursor;
  };
  const Case cases[] = {
      {"a line and a prompt", [](ui::Toolkit& t) {
         ui::ConsoleWriteLine(t, "No program specified.");
         ui::ConsoleWrite(t, "Strike any key to continue...");
       }, {30, 2, true}},
      {"a whole row wraps", [](ui::Toolkit& t) { ui::ConsoleWrite(t, std::string(80, 'x')); }, {1, 2, true}},
      {"a carriage return", [](ui::Toolkit& t) { ui::ConsoleWrite(t, "abc\r"); }, {1, 1, true}},
      {"the last row scrolls", [](ui::Toolkit& t) {
         for (int i = 0; i < 30; ++i) ui::ConsoleWriteLine(t, "line");
       }, {1, 25, true}},
  };
  for (const Case& c : cases) {
    ui::ClearScreen(tk);
    test.machine.video.SetCursor({40, 12, true});
    c.write(tk);
    EXPECT_EQ(test.machine.video.Cursor(), c.cursor) << c.what;
  }
  // Hidden, it stays hidden where it goes.
  ui::ClearScreen(tk);
  test.machine.video.SetCursor({40, 12, false});
  ui::ConsoleWrite(tk, "ab");
  EXPECT_EQ(test.machine.video.Cursor(), (platform::TextCursor{3, 1, false}));
  EXPECT_EQ(test.machine.video.CharAt(1, 1), 'a');
}

}  // namespace
