/*
 * Runs sample names through the file name check and expects a refused one to bring exactly one
 * tone and a message on row 23.
 */
#include "ui/fileNameCheck.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkitFixture.h"

namespace {

using testing_support::ToolkitTest;

TEST_F(ToolkitTest, CheckFileName) {
  struct Case {
    const char* name;
    bool valid;
  };
  for (const Case& c : {Case{"", true}, Case{"REPORT1", true}, Case{"#$@09AZ", true}, Case{"A.DAT", false},
                        Case{"report", false}, Case{"MY FILE", false}, Case{"A-B", false}, Case{"A_B", false},
                        Case{"\xC9", false}}) {
    // Clears what an earlier refusal may have left, which would count against the next name.
    ui::ClearLine(tk, 23);
    test.speaker->tones.clear();
    EXPECT_EQ(ui::CheckFileName(tk, c.name), c.valid) << c.name;
    const bool shown = Text(23).find("Invalid filename!") != std::string::npos;
    EXPECT_EQ(shown, !c.valid) << c.name;
    EXPECT_EQ(test.speaker->tones.size(), c.valid ? 0u : 1u) << c.name;
  }
}

}  // namespace
