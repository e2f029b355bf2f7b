// Leaving the editor end to end: "Exit the Program", then "Save Input Data"
// when something changed, and the files left behind.
#include <gtest/gtest.h>

#include "e2e/headlessRun.h"

namespace e2e {
namespace {

// Leaves the editor by key scripts and looks at the last screen, the exit code and the files left
// behind. Each Run starts the program anew and plays its script from the first key; exit code 0
// means that the program left by itself, kScriptEnded that the keys ran out while it was still
// waiting. The folder lasts for one test, so a later run there finds the files of the earlier
// ones.
class HeadlessExitTest : public ::testing::Test {
 protected:
  HeadlessResult Run(const std::string& keys) { return folder_.Run({"LOADS"}, keys); }
  static bool Asks(const HeadlessResult& r, const std::string& question) {
    return r.Screen().find(question + " ?") != std::string::npos;
  }
  SampleFolder folder_;
};

TEST_F(HeadlessExitTest, EscAsksAndNoOrEscGoesOnEditing) {
  const auto asked = Run("F10 Esc");
  ASSERT_EQ(asked.exitCode, kScriptEnded) << asked.console;
  EXPECT_TRUE(Asks(asked, "Exit the Program")) << asked.Screen();
  for (const char* answer : {"N", "Esc"}) {
    SCOPED_TRACE(answer);
    const auto r = Run(std::string("F10 Alt-F2 \"JOB\" Esc ") + answer);
    EXPECT_EQ(r.exitCode, kScriptEnded) << r.console;
    EXPECT_FALSE(Asks(r, "Exit the Program")) << r.Screen();
    EXPECT_TRUE(r.SpanHas(12, 7, 15, kBright)) << r.Screen();  // back in the first field
  }
}

TEST_F(HeadlessExitTest, WithNothingChangedYesLeavesWithoutTheSaveQuestion) {
  // Taken before the first start, so a file written on the way out would show as a difference.
  const auto before = folder_.Files();
  const auto r = Run("F10 Esc Y");
  EXPECT_EQ(r.exitCode, 0) << r.console << r.Screen();
  auto after = folder_.Files();
  std::erase(after, "ZERUDARO.DEF");  // the options file of the first start
  EXPECT_EQ(after, before);
}

TEST_F(HeadlessExitTest, AfterAChangeTheSaveQuestionDecidesWhetherTheDataFileIsWritten) {
  const std::string changed = "F10 Alt-F2 \"JOB\" Esc Y";
  const auto asked = Run(changed);
  ASSERT_EQ(asked.exitCode, kScriptEnded) << asked.console;
  EXPECT_TRUE(Asks(asked, "Save Input Data")) << asked.Screen();
  // Asking alone must not write the file; the script stopped before an answer.
  EXPECT_FALSE(folder_.Exists("JOB.LDS"));

  // Declining comes before saving because both runs share the folder: JOB.LDS must still be
  // missing here, and the next run then begins from the same state.
  const auto declined = Run(changed + " N");
  EXPECT_EQ(declined.exitCode, 0) << declined.console;
  EXPECT_FALSE(folder_.Exists("JOB.LDS"));

  const auto saved = Run(changed + " Y");
  EXPECT_EQ(saved.exitCode, 0) << saved.console;
  ASSERT_TRUE(folder_.Exists("JOB.LDS"));
  EXPECT_NE(folder_.ReadFile("JOB.LDS").find("PROJ/SAMPLE OFFICE BUILDING\r\n"), std::string::npos)
      << folder_.ReadFile("JOB.LDS");
}

}  // namespace
}  // namespace e2e
