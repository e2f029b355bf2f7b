// The toolkit as a person meets it in a terminal: the real terminal display
// and input in a pseudo-terminal, read back by libvterm. A 40-entry list is
// walked with the keys and chosen with a click, two questions are answered
// with the mouse, and a line is edited; the program prints what it got once
// the terminal is given back.
#include <gtest/gtest.h>

#include "support/ptySession.h"

namespace {

using testing_support::PaletteIndex;
using testing_support::PtySession;
namespace xterm = testing_support::xterm;

constexpr int kBarBackground = 4;     // bar attribute 0x1F: white on blue
constexpr int kBrightForeground = 11;  // attribute 14: yellow on black

// The list box: columns 20 to 60, rows 2 to 20, entries from column 23 on
// rows 3 to 19; the scroll marks sit on the bottom edge from column 35.
constexpr int kEntryColumn = 23;
constexpr int kFirstRow = 3;
constexpr int kLastRow = 19;
constexpr int kEdgeRow = 20;

std::u32string Entry(int n) {
  std::u32string text = U"ENTRY 00";
  text[6] = static_cast<char32_t>(U'0' + n / 10);
  text[7] = static_cast<char32_t>(U'0' + n % 10);
  return text;
}

class ToolkitSessionTest : public testing::Test {
 protected:
  static testing_support::PtySessionOptions Options() {
    testing_support::PtySessionOptions options;
    options.argv = {ZERUDARO_TOOLKIT_SESSION};
    options.environment = {{"TERM", "xterm-256color"}, {"NO_COLOR", ""}, {"QEL_HEADLESS", ""},
                           {"QEL_BELL", "0"}, {"QEL_KEYS", ""}, {"QEL_KEYS_FILE", ""}};
    return options;
  }
  PtySession session{Options()};

  bool BarOn(int row) const { return PaletteIndex(session.Cell(kEntryColumn, row).bg, false) == kBarBackground; }
  // The page shows entries first, first + 1, ... from the top row, the bar on `barRow`.
  bool PageShows(int first, int barRow) const {
    if (session.Text(kEntryColumn, kEntryColumn + 7, kFirstRow) != Entry(first)) return false;
    return BarOn(barRow);
  }
  std::u32string Marks() const { return session.Text(35, 46, kEdgeRow); }
  std::string Screen() const { return "\n" + session.ScreenText(); }
};

TEST_F(ToolkitSessionTest, ListQuestionsAndLineEditThroughATerminal) {
  ASSERT_TRUE(session.Started());

  // The first page: entries 1 to 17, the bar on the first, more below. Each
  // wait is for the whole of what a frame shows: a frame may arrive in pieces.
  ASSERT_TRUE(session.WaitUntil([&] {
    return PageShows(1, kFirstRow) && session.Text(kEntryColumn, kEntryColumn + 7, kLastRow) == Entry(17) &&
           session.FindText(U" FORTY ENTRIES ", 2).first != 0 &&
           session.FindText(U"CHOOSE AN ENTRY", 23).first != 0 &&
           session.Text(1, 45, 25) == U"↑ ↓ Home End PgUp PgDn-move  F3-select choice" &&
           session.Text(78, 80, 25) == U"Esc" && Marks() == U"══ more ↓ ══";
  })) << Screen();
  const VTermScreenCell second = session.Cell(kEntryColumn, kFirstRow + 1);
  EXPECT_EQ(PaletteIndex(second.fg, true), kBrightForeground);
  EXPECT_EQ(PaletteIndex(second.bg, false), 0);
  EXPECT_EQ(PaletteIndex(session.Cell(kEntryColumn, kFirstRow).fg, true), 15);

  // PgDn: entries 18 to 34, the bar on 18, marks both ways.
  session.Send(xterm::kPgDn);
  ASSERT_TRUE(session.WaitUntil([&] {
    return PageShows(18, kFirstRow) && session.Text(kEntryColumn, kEntryColumn + 7, kLastRow) == Entry(34) &&
           Marks() == U" ↑ more ↓ ══";
  })) << Screen();

  // Down moves the bar within the page; the entry it leaves is bright again.
  session.Send(xterm::kDown);
  ASSERT_TRUE(session.WaitUntil([&] {
    return BarOn(kFirstRow + 1) && !BarOn(kFirstRow) &&
           session.Text(kEntryColumn, kEntryColumn + 7, kFirstRow + 1) == Entry(19);
  })) << Screen();

  // End: entry 40 alone on the first row, only the upward mark.
  session.Send(xterm::kEnd);
  ASSERT_TRUE(session.WaitUntil([&] {
    return PageShows(40, kFirstRow) && session.Text(21, 59, kFirstRow + 1) == std::u32string(39, U' ') &&
           Marks() == U" ↑ more ════";
  })) << Screen();

  // Down on the last entry wraps to the first page.
  session.Send(xterm::kDown);
  ASSERT_TRUE(session.WaitUntil([&] { return PageShows(1, kFirstRow) && Marks() == U"══ more ↓ ══"; }))
      << Screen();

  // A click on entry 3 chooses it as F3 would.
  session.Click(kEntryColumn + 2, kFirstRow + 2);

  // "Keep the entry ?": the box from column 27, the blinking default N at 48.
  ASSERT_TRUE(session.WaitUntil([&] {
    return session.FindText(U"Keep the entry ?", 13).first == 31 && session.Char(48, 13) == U'N' &&
           session.Text(27, 53, 11) == U"╔═════ Answer Y or N ═════╗" && session.Text(45, 51, 15) == U"Yes  No";
  })) << Screen();
  EXPECT_TRUE(session.Cell(48, 13).attrs.blink);
  session.Click(46, 15);  // the "e" of "Yes"

  ASSERT_TRUE(session.WaitUntil([&] {
    return session.FindText(U"Choose again ?", 13).first != 0 && session.Text(45, 51, 15) == U"Yes  No";
  })) << Screen();
  session.Click(50, 15);  // "No"

  // The line editor: 12.5 in an 8-wide field between the triangles.
  ASSERT_TRUE(session.WaitUntil([&] {
    return session.Text(20, 25, 12) == U"VALUE:" && session.Text(29, 38, 12) == U"►12.5    ◄";
  })) << Screen();
  const auto fieldIs = [&](std::u32string_view text) {
    return session.WaitUntil([&] { return session.Text(30, 37, 12) == text; });
  };
  session.Send("3");  // overwrite mode
  ASSERT_TRUE(fieldIs(U"32.5    ")) << Screen();
  session.Send(xterm::kIns);  // insert mode: the cursor cell blinks
  ASSERT_TRUE(session.WaitUntil([&] { return session.Cell(31, 12).attrs.blink; })) << Screen();
  session.Send("0");
  ASSERT_TRUE(fieldIs(U"302.5   ")) << Screen();
  session.Send(std::string(xterm::kRight) + std::string(xterm::kRight) + std::string(xterm::kDel));
  ASSERT_TRUE(fieldIs(U"302.    ")) << Screen();
  session.Send(xterm::kBackspace);
  ASSERT_TRUE(fieldIs(U"302     ")) << Screen();
  session.Send(xterm::kLeft);
  session.Send("9");
  ASSERT_TRUE(fieldIs(U"3092    ")) << Screen();
  session.Send(xterm::kEnter);

  const int status = session.WaitForExit();
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << Screen();
  // The result comes after the alternate screen is left.
  const std::string& raw = session.Raw();
  const size_t result = raw.find("chosen=3 key=189 first=1 second=0 text=[3092] last=13\r\n");
  ASSERT_NE(result, std::string::npos) << raw.substr(raw.size() > 200 ? raw.size() - 200 : 0);
  EXPECT_LT(raw.rfind("\x1b[?1049l"), result);
  EXPECT_FALSE(session.altScreen);
  EXPECT_TRUE(session.cursorVisible);
  EXPECT_EQ(session.mouse, VTERM_PROP_MOUSE_NONE);
}

}  // namespace
