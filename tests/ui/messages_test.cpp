#include "ui/messages.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkitFixture.h"

namespace {

using testing_support::ToolkitTest;

TEST_F(ToolkitTest, ReportDiskFullWaitsForEscOnly) {
  const std::string text = "DISK IS FULL, TRY SAVING FILE TO ANOTHER DISK.  PRESS <Esc>";
  input
      ->Check([&] {
        EXPECT_EQ(Text(23, 11, 69), text);  // 59 characters centred
        EXPECT_EQ(Attrs(23, 11, 69), std::string(59, 'R'));
        EXPECT_EQ(tk.mouseRows, ui::KeySet{25});
      })
      .Key(13)
      .Key('x')
      .Key(27);
  ui::ReportDiskFull(tk);
  EXPECT_EQ(input->StepsLeft(), 0u);
  // The message tone, then a refusal beep for Enter and for "x".
  EXPECT_EQ(test.speaker->tones, (std::vector<platform::ToneRecord>{{440, 30}, {440, 10}, {440, 10}}));
  EXPECT_EQ(Text(23, 11, 69), text);  // left on the message line
}

TEST_F(ToolkitTest, MessageWaitEscTakesAClickOnEsc) {
  WithMouse();
  ui::ShowEscMark(tk);
  input->Click(79, 25).Idle();
  ui::MessageWaitEsc(tk, "No file");
  EXPECT_EQ(Text(23, 30, 50), "No file.  PRESS <Esc>");
}

}  // namespace
