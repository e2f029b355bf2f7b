// The whole system as a person meets it in a terminal: the root program on a
// copy of the sample folder, in a pseudo-terminal read by libvterm, from the
// program list through the start menu to the first editing screen and out
// again, the terminal given back at the end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "rootSession.h"
#include "support/ptySession.h"
#include "support/temporaryDirectory.h"

namespace {

namespace fs = std::filesystem;
using testing_support::PaletteIndex;
using testing_support::PtySession;
using testing_support::PtySessionOptions;
using testing_support::TemporaryDirectory;
namespace xterm = testing_support::xterm;

// The folder as the sample script lays it out: the compiled descriptions,
// member and help files, the editor wrapper and the sample data.
void CopySamples(const fs::path& from, const fs::path& to) {
  for (const auto& entry : fs::directory_iterator(from)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.ends_with(".cmake")) continue;
    fs::copy_file(entry.path(), to / name, fs::copy_options::overwrite_existing);
  }
}

struct Look {
  int foreground, background;
  bool blink, reverse;
  friend bool operator==(const Look&, const Look&) = default;
};

std::vector<Look> Looks(const PtySession& session) {
  std::vector<Look> looks;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const VTermScreenCell cell = session.Cell(column, row);
      looks.push_back({PaletteIndex(cell.fg, true), PaletteIndex(cell.bg, false), bool(cell.attrs.blink),
                       bool(cell.attrs.reverse)});
    }
  }
  return looks;
}

class SystemSessionTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(e2e::BuildDir().empty()) << "ZERUDARO_BUILD names the build folder";
    CopySamples(fs::path(e2e::BuildDir()) / "examples", folder.Path());
    const PtySessionOptions options = e2e::RootSessionOptions(folder.Path());
    session = std::make_unique<PtySession>(options);
    ASSERT_TRUE(session->Started());
  }
  std::string Screen() const { return "\n" + session->ScreenText(); }
  int Background(int column, int row) const { return PaletteIndex(session->Cell(column, row).bg, false); }

  TemporaryDirectory folder{"zerudaro-e2e"};
  std::unique_ptr<PtySession> session;
};

TEST_F(SystemSessionTest, FromTheProgramListToTheFirstScreenAndOut) {
  PtySession& s = *session;

  // The program list with the titles of the descriptions, the bar on the
  // first. Each wait is for the whole of what a frame shows: a frame may
  // arrive in pieces.
  const std::u32string titles[] = {
      U"DUCTSIZE DUCT SIZING BY EQUAL FRICTION", U"LOADS    BUILDING HEATING AND COOLING LOADS",
      U"OCCPROF  HOURLY OCCUPANCY PROFILES",     U"PIPELOSS HEAT LOSS OF INSULATED PIPES",
      U"RATES    TIME-OF-DAY UTILITY RATES",     U"SETBACK  THERMOSTAT SETBACK SCHEDULES",
      U"TANKOPS  THERMAL STORAGE TANK OPERATION",
  };
  ASSERT_TRUE(s.WaitUntil([&] {
    bool all = s.FindText(U" Available Q.E.L. Programs ", 1).first != 0 && Background(4, 2) == 4 &&
               s.FindText(U"SELECT PROGRAM TO RUN", 23).first != 0;
    for (int i = 0; i < 7; ++i)
      all = all && s.Text(4, 3 + static_cast<int>(titles[i].size()), 2 + i) == titles[i];
    return all;
  })) << Screen();

  // Down and F3 choose LOADS: its description and the start menu.
  s.Send(xterm::kDown);
  ASSERT_TRUE(s.WaitUntil([&] { return Background(4, 3) == 4 && Background(4, 2) == 0; })) << Screen();
  s.Send(xterm::kF3);
  ASSERT_TRUE(s.WaitUntil([&] {
    return s.FindText(U" PROGRAM DESCRIPTION ", 4).first != 0 &&
           s.FindText(U"LOADS computes the peak heating and cooling loads", 5).first != 0 &&
           s.FindText(U"═ OPTIONS ═").first != 0 && s.FindText(U"F10 - start a new file").first != 0 &&
           s.FindText(U"PRESS KEY FOR DESIRED OPTION", 23).first != 0 && s.Text(1, 77, 25) == std::u32string(77, U' ');
  })) << Screen();
  ASSERT_TRUE(s.WaitForQuiet());
  const auto [optionsColumn, optionsRow] = s.FindText(U"═ OPTIONS ═");

  // F5 turns to the monochrome scheme (the frame black on white), F5 again
  // brings every colour back as it was.
  const std::string text = s.ScreenText();
  const std::vector<Look> colours = Looks(s);
  EXPECT_EQ(Background(optionsColumn, optionsRow), 3);  // black on brown
  s.Send(xterm::kF5);
  ASSERT_TRUE(s.WaitUntil([&] { return Background(optionsColumn, optionsRow) == 7; })) << Screen();
  ASSERT_TRUE(s.WaitForQuiet());
  EXPECT_EQ(s.ScreenText(), text);
  EXPECT_FALSE(Looks(s) == colours);
  s.Send(xterm::kF5);
  EXPECT_TRUE(s.WaitUntil([&] { return s.ScreenText() == text && Looks(s) == colours; }))
      << "the screen differs after F5 twice" << Screen();

  // F10: the first editing screen with its header and legend.
  s.Send(xterm::kF10);
  ASSERT_TRUE(s.WaitUntil([&] {
    return s.FindText(U"Screen:   1 of", 1).first != 0 && s.FindText(U"Input data file :►C:\\LOADS1").first != 0 &&
           s.Text(1, 13, 24) == U"F1-field help" && s.Text(1, 12, 25) == U"F2-key help " &&
           s.Text(78, 80, 25) == U"Esc";
  })) << Screen();
  EXPECT_EQ(PaletteIndex(s.Cell(1, 24).fg, true), 11);  // the key name bright
  EXPECT_EQ(PaletteIndex(s.Cell(4, 24).fg, true), 14);  // the description dim

  // A new data file name (the folder is put before it), then a title.
  s.Send(xterm::kAltF2);
  s.Send("tryit");
  s.Send(xterm::kEnter);
  ASSERT_TRUE(s.WaitUntil([&] {
    return s.FindText(U"Project title :►").first != 0 && s.FindText(U"Input data file : C:\\TRYIT ").first != 0;
  })) << Screen();
  s.Send(xterm::kAltF2);
  s.Send("Bridge");
  s.Send(xterm::kEnter);
  ASSERT_TRUE(s.WaitForText(U"Project title : BRIDGE ")) << Screen();

  // Esc and the two questions: Y to leave, a click on No to leave unsaved.
  s.Send(xterm::kEsc);
  ASSERT_TRUE(s.WaitForText(U"Exit the Program ? N", 13)) << Screen();
  s.Send("y");
  ASSERT_TRUE(s.WaitUntil([&] {
    return s.FindText(U"Save Input Data ? N", 13).first != 0 && s.Text(45, 51, 15) == U"Yes  No";
  })) << Screen();
  s.Click(50, 15);

  const int status = s.WaitForExit();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << Screen();
  EXPECT_FALSE(s.altScreen);
  EXPECT_TRUE(s.cursorVisible);
  EXPECT_EQ(s.mouse, VTERM_PROP_MOUSE_NONE);
  EXPECT_FALSE(fs::exists(folder / "TRYIT.LDS"));
}

}  // namespace
