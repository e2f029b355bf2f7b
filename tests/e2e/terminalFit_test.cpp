// The system in terminals that do not fit it as they come: one of 80 x 24
// asked to grow, keys typed while the size notice shows, and the output of a
// calculation program kept in sight under the pause after its run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "headlessRun.h"
#include "rootSession.h"
#include "support/ptySession.h"

namespace {

using testing_support::PtySession;
using testing_support::PtySessionOptions;
namespace xterm = testing_support::xterm;

class TerminalFitTest : public testing::Test {
 protected:
  std::unique_ptr<PtySession> Start(int columns, int rows, std::vector<std::string> arguments) {
    PtySessionOptions options = e2e::RootSessionOptions(folder.Path());
    options.argv.insert(options.argv.end(), arguments.begin(), arguments.end());
    options.columns = columns;
    options.rows = rows;
    auto session = std::make_unique<PtySession>(options);
    EXPECT_TRUE(session->Started());
    return session;
  }
  static std::string Screen(const PtySession& s) { return "\n" + s.ScreenText(); }

  e2e::SampleFolder folder;
};

constexpr std::string_view kResizeRequest = "\x1b[8;25;80t";
constexpr std::u32string_view kNotice = U"Please make the terminal at least 80 x 25";
constexpr std::u32string_view kFileNameField = U"Input data file :►C:\\LOADS1 ";

TEST_F(TerminalFitTest, At80By24TheTerminalIsAskedToGrowAndTheFirstScreenFollows) {
  auto session = Start(80, 24, {"LOADS", "LOADS1"});
  PtySession& s = *session;
  ASSERT_TRUE(s.WaitUntil([&] { return s.Raw().find(kResizeRequest) != std::string::npos; })) << Screen(s);
  s.Resize(80, 25);  // as a terminal that honours the request does
  ASSERT_TRUE(s.WaitForText(kFileNameField)) << Screen(s);
  EXPECT_EQ(s.FindText(kNotice).first, 0) << Screen(s);
}

TEST_F(TerminalFitTest, KeysTypedUnderTheSizeNoticeChangeNothing) {
  auto session = Start(80, 24, {"LOADS", "LOADS1"});
  PtySession& s = *session;
  ASSERT_TRUE(s.WaitForText(kNotice)) << Screen(s);
  s.Send("x");
  s.Send(xterm::kEnter);
  ASSERT_TRUE(s.WaitForQuiet(std::chrono::milliseconds(300)));
  s.Resize(80, 25);
  ASSERT_TRUE(s.WaitForText(kFileNameField)) << Screen(s);
  ASSERT_TRUE(s.WaitForQuiet());
  EXPECT_NE(s.FindText(kFileNameField).first, 0) << Screen(s);
  // Typed now, a key does reach the field.
  s.Send("x");
  EXPECT_TRUE(s.WaitForText(U"Input data file :►C:\\XOADS1")) << Screen(s);
}

TEST_F(TerminalFitTest, TheProgramsOutputStaysAboveThePauseAfterAFaultyRun) {
  // A calculation program that reports on the console and fails.
  const std::string calc = folder.Path() + "/democalc";
  {
    std::ofstream script(calc, std::ios::trunc);
    script << "#!/bin/sh\necho 'CASE 1  OFFICE WING'\necho 'ERROR: WALL AREA BELOW ZERO'\nexit 1\n";
  }
  ASSERT_EQ(chmod(calc.c_str(), 0755), 0);

  auto session = Start(80, 25, {"LOADS", "LOADS1"});
  PtySession& s = *session;
  ASSERT_TRUE(s.WaitForText(kFileNameField)) << Screen(s);
  s.Send(xterm::kF10);
  ASSERT_TRUE(s.WaitForText(U"Strike any key to continue...", 25)) << Screen(s);
  ASSERT_TRUE(s.WaitForQuiet());
  EXPECT_NE(s.FindText(U"CASE 1  OFFICE WING").first, 0) << Screen(s);
  EXPECT_NE(s.FindText(U"ERROR: WALL AREA BELOW ZERO").first, 0) << Screen(s);
  EXPECT_FALSE(s.altScreen);

  // A key goes on to the editing screen, drawn whole on the alternate screen.
  s.Send(" ");
  ASSERT_TRUE(s.WaitForText(U"Screen:   1 of", 1)) << Screen(s);
  EXPECT_TRUE(s.altScreen);
  EXPECT_EQ(s.FindText(U"OFFICE WING").first, 0) << Screen(s);
}

}  // namespace
