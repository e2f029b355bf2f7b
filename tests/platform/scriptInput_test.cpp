/*
 * Parses key scripts into flat lists of steps and plays them into a keyboard buffer and a mouse
 * driver, at most one step per poll. The parser tests compare whole step lists or the place and
 * text of an error. The polling tests follow what each step changes, when an unread key holds the
 * next one back, and how many steps count as used when a later start takes over.
 */
#include "platform/scriptInput.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "keyEventPrinter.h"
#include "platform/keyboardBuffer.h"
#include "support/temporaryDirectory.h"

namespace platform {
// Has to be in namespace platform, where GoogleTest looks for printers of ScriptStep. Keys go on
// to the BiosKey printer in keyEventPrinter.h.
inline void PrintTo(const ScriptStep& s, std::ostream* os) {
  switch (s.kind) {
    case ScriptStep::Kind::Key: *os << "Key("; PrintTo(s.key, os); *os << ")"; break;
    case ScriptStep::Kind::Mouse: *os << "Mouse(" << s.buttons << " at " << s.column << "," << s.row << ")"; break;
    case ScriptStep::Kind::Shift: *os << "Shift(" << int{s.shiftFlags} << ")"; break;
    case ScriptStep::Kind::Idle: *os << "Idle"; break;
  }
}
}  // namespace platform

namespace {

using platform::BiosKey;
using platform::ScriptStep;
using Steps = std::vector<ScriptStep>;

// Takes the code page 437 byte, not Unicode: é is Ch(130).
ScriptStep Ch(uint8_t c) { return ScriptStep::Key(BiosKey::Character(c)); }
ScriptStep Ext(uint8_t scan) { return ScriptStep::Key(BiosKey::Extended(scan)); }

// For scripts that must parse. The message after EXPECT_FALSE is built only when the check fails,
// so parsed.error is not dereferenced without an error.
Steps Parse(std::string_view text) {
  const platform::ParsedKeyScript parsed = platform::ParseKeyScript(text);
  EXPECT_FALSE(parsed.error) << text << ": " << parsed.error->Text();
  return parsed.steps;
}

TEST(ScriptInputTest, KeysByName) {
  struct Case {
    std::string_view script;
    Steps steps;
  };
  // Names ignore case, and a quoted string becomes one key per character, so an empty one adds no
  // step. Some keys share a code: Alt-1 gives 59 like F1, and Alt-0 gives 68 like F10. Shift-Tab
  // is an extended key while Tab is character 9. A comment runs to the end of its line, quotes
  // included.
  const Case cases[] = {
      {"F1 F3 f10 F12", {Ext(59), Ext(61), Ext(68), Ext(134)}},
      {"Shift-F3 Ctrl-F7 Ctrl-F8 Alt-F1 Alt-F4 Alt-F9", {Ext(86), Ext(100), Ext(101), Ext(104), Ext(107), Ext(112)}},
      {"Alt-D alt-a Alt-m Alt-1 Alt-0", {Ext(32), Ext(30), Ext(50), Ext(59), Ext(68)}},
      {"Ctrl-PgUp Ctrl-PgDn Ctrl-Left Ctrl-Right Ctrl-Home Ctrl-End",
       {Ext(132), Ext(118), Ext(115), Ext(116), Ext(119), Ext(117)}},
      {"Enter Esc Tab Shift-Tab Backspace Space", {Ch(13), Ch(27), Ch(9), Ext(15), Ch(8), Ch(' ')}},
      {"Home End Up Down Left Right PgUp PgDn Ins Del",
       {Ext(71), Ext(79), Ext(72), Ext(80), Ext(75), Ext(77), Ext(73), Ext(81), Ext(82), Ext(83)}},
      {"Ctrl-A Ctrl-Shift-F1 Shift-a", {Ch(1), Ext(94), Ch('A')}},
      {"y 7 ? - ( é", {Ch('y'), Ch('7'), Ch('?'), Ch('-'), Ch('('), Ch(130)}},
      {"\"ab c\" \"\" \"\\\"\\\\\" \"né\"", {Ch('a'), Ch('b'), Ch(' '), Ch('c'), Ch('"'), Ch('\\'), Ch('n'), Ch(130)}},
      {"  F1 # a comment \"x\"\n\tF2\r\n", {Ext(59), Ext(60)}},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.script), c.steps) << c.script;
}

TEST(ScriptInputTest, ClicksHoldsAndWaits) {
  // One click is two steps, the press and then the release (buttons 0) at the same cell. Button 1
  // is the left and 2 the right.
  EXPECT_EQ(Parse("Click(3,25) RightClick( 80 , 1 )"),
            (Steps{ScriptStep::Mouse(1, 3, 25), ScriptStep::Mouse(0, 3, 25), ScriptStep::Mouse(2, 80, 1),
                   ScriptStep::Mouse(0, 80, 1)}));
  // Hold repeats the flags once for each poll and then adds a step that clears them, so a count of
  // 2 makes three steps. Flags joined with + are added up: RightShift 1 and Alt 8 give 9.
  EXPECT_EQ(Parse("Hold(Shift,2) Hold(RightShift+Alt,1) hold(ctrl,1)"),
            (Steps{ScriptStep::Shift(2), ScriptStep::Shift(2), ScriptStep::Shift(0), ScriptStep::Shift(9),
                   ScriptStep::Shift(0), ScriptStep::Shift(4), ScriptStep::Shift(0)}));
  // Wait adds exactly its count of idle steps, so Wait(0) leaves no trace.
  EXPECT_EQ(Parse("Wait(2) Wait(0)"), (Steps{ScriptStep::Idle(), ScriptStep::Idle()}));
  // The shift flags are set before the press and cleared after the release, so they cover the
  // whole click.
  EXPECT_EQ(Parse("Alt-Click(7,25) RightShift-Alt-RightClick(1,1)"),
            (Steps{ScriptStep::Shift(8), ScriptStep::Mouse(1, 7, 25), ScriptStep::Mouse(0, 7, 25),
                   ScriptStep::Shift(0), ScriptStep::Shift(9), ScriptStep::Mouse(2, 1, 1), ScriptStep::Mouse(0, 1, 1),
                   ScriptStep::Shift(0)}));
}

TEST(ScriptInputTest, ErrorsNameTheirPlace) {
  struct Case {
    std::string_view script;
    size_t line, column;
    std::string_view message;
  };
  // Lines and columns count from 1 and point at the part at fault, not at the start of the script.
  // In Click(81,1) that is the argument at column 7; for a missing ')' it is the opening
  // parenthesis at column 6; for an unknown item it is the item itself.
  const Case cases[] = {
      {"F1 Fred", 1, 4, "unknown key 'Fred'"},
      {"F1\n  Ctrl-1", 2, 3, "no key gives 'Ctrl-1'"},
      {"\"abc", 1, 1, "a string without its closing '\"'"},
      {"\"a\xe2\x82\xac\"", 1, 3, "a character that code page 437 does not have"},
      {"Click(81,1)", 1, 7, "a column from 1 to 80"},
      {"Click(1)", 1, 7, "Click takes 2 arguments"},
      {"Click(1,2", 1, 6, "missing ')'"},
      {"Hold(Super,2)", 1, 6, "unknown shift key 'Super'"},
      {"Hold(Shift,0)", 1, 6, "a number of polls from 1 to 100000"},
      {"Wait(x)", 1, 6, "a number of polls from 0 to 100000"},
      {"Press(1)", 1, 1, "unknown item 'Press(...)'"},
      {"Shift-", 1, 1, "unknown key 'Shift-'"},
      {"Alt-Wait(2)", 1, 1, "shift keys go only before Click and RightClick"},
  };
  for (const Case& c : cases) {
    const platform::ParsedKeyScript parsed = platform::ParseKeyScript(c.script);
    // Must be an ASSERT, since the checks below dereference the error.
    ASSERT_TRUE(parsed.error) << c.script;
    EXPECT_EQ(parsed.error->line, c.line) << c.script;
    EXPECT_EQ(parsed.error->column, c.column) << c.script;
    EXPECT_EQ(parsed.error->message, c.message) << c.script;
    EXPECT_TRUE(parsed.steps.empty()) << "a refused script plays nothing: " << c.script;
  }
  EXPECT_EQ(platform::ParseKeyScript("x\n Fred").error->Text(), "line 2, column 2: unknown key 'Fred'");
}

TEST(ScriptInputTest, OneStepPerPollAndKeysWaitForTheLastToBeRead) {
  // Seven steps: a, b, press, release, Alt down, Alt up and F1. Each Poll below takes one of them,
  // so adding or dropping a poll shifts every check after it.
  platform::ScriptInput input(Parse("\"ab\" Click(5,6) Hold(Alt,1) F1"));
  platform::KeyboardBuffer keyboard;
  platform::MouseDriver mouse;
  input.Poll(50, keyboard, mouse);
  // Without this read the next poll would hold b back.
  EXPECT_EQ(keyboard.Read(), 'a');
  input.Poll(0, keyboard, mouse);
  input.Poll(0, keyboard, mouse);  // a click does not wait for 'b' to be read
  EXPECT_EQ(keyboard.Read(), 'b');
  EXPECT_EQ(mouse.Status().buttons, 1);
  // Cells become pixels of 8 by 8 counted from 0: column 5 is (5 - 1) * 8 = 32 and row 6 is 40.
  EXPECT_EQ(mouse.Status().x, 32);
  EXPECT_EQ(mouse.Status().y, 40);
  input.Poll(0, keyboard, mouse);
  EXPECT_EQ(mouse.Status().buttons, 0);
  input.Poll(0, keyboard, mouse);
  EXPECT_EQ(keyboard.ShiftFlags(), 8);
  input.Poll(0, keyboard, mouse);
  EXPECT_EQ(keyboard.ShiftFlags(), 0);
  // Six polls have been made, and F1 is still to come.
  EXPECT_FALSE(input.Exhausted());
  input.Poll(0, keyboard, mouse);
  // Exhausted means that the last step was handed over; F1 itself has not been read yet.
  EXPECT_TRUE(input.Exhausted());
  // An extended key is read in two parts, first 0 and then its scan code.
  EXPECT_EQ(keyboard.Read(), 0);
  EXPECT_EQ(keyboard.Read(), 59);

  // An unread key holds the next one back.
  platform::ScriptInput typed(Parse("x y"));
  // This first poll pushes x, which works because F1 was read in full above and left the shared
  // buffer empty. The next two polls find x unread and leave y as the one remaining step.
  typed.Poll(0, keyboard, mouse);
  typed.Poll(0, keyboard, mouse);
  typed.Poll(0, keyboard, mouse);
  EXPECT_EQ(typed.StepsLeft(), 1u);
  EXPECT_EQ(keyboard.Read(), 'x');
  EXPECT_FALSE(keyboard.Waiting());
}

TEST(ScriptInputTest, FromTheSettingsOrAFile) {
  testing_support::TemporaryDirectory dir;
  const std::string path = dir.Path() + "/keys.txt";
  std::ofstream(path) << "F1\n\"ok\"\n";
  // With neither a text nor a path there is no script at all, which is different from a script
  // with an error.
  EXPECT_FALSE(platform::KeyScriptFromSettings(std::nullopt, std::nullopt));
  const auto fromFile = platform::KeyScriptFromSettings(std::nullopt, path);
  ASSERT_TRUE(fromFile);
  EXPECT_EQ(fromFile->steps, (Steps{Ext(59), Ch('o'), Ch('k')}));
  // A script given as text wins over the file, which here would have given F1, o and k.
  const auto fromText = platform::KeyScriptFromSettings("Esc", path);
  ASSERT_TRUE(fromText);
  EXPECT_EQ(fromText->steps, Steps{Ch(27)});
  const auto missing = platform::KeyScriptFromSettings(std::nullopt, dir.Path() + "/none.txt");
  // A file that cannot be read yields a result carrying an error, so a mistyped path does not pass
  // for "no script".
  ASSERT_TRUE(missing && missing->error);
  EXPECT_NE(missing->error->message.find("none.txt"), std::string::npos);
}

}  // namespace

namespace {

// Over the starts of one root session: what an earlier start used is passed
// over, and a key pushed but never read does not count as used.
TEST(ScriptInputTest, StepsUsedCarryOverStarts) {
  const auto parsed = platform::ParseKeyScript("a b Wait(1) c");
  ASSERT_FALSE(parsed.error);
  platform::KeyboardBuffer keyboard;
  platform::MouseDriver mouse;
  platform::ScriptInput first(parsed.steps);
  first.Poll(0, keyboard, mouse);  // a
  EXPECT_EQ(keyboard.Read(), 'a');
  first.Poll(0, keyboard, mouse);  // b, pushed but not read when the start ends
  // Both keys were pushed, but b still waits in the buffer, so only a counts.
  EXPECT_EQ(first.StepsUsed(keyboard), 1u);

  platform::KeyboardBuffer fresh;
  platform::ScriptInput second(parsed.steps);
  // The count needs the first start's own buffer, where b is unread; the fresh one could not tell.
  second.Skip(first.StepsUsed(keyboard));
  second.Poll(0, fresh, mouse);
  EXPECT_EQ(fresh.Read(), 'b');
  second.Poll(0, fresh, mouse);  // the wait
  // Skipped steps count too: a from the first start, then b and the wait make three of the four,
  // leaving c.
  EXPECT_EQ(second.StepsUsed(fresh), 3u);
  EXPECT_EQ(second.StepsLeft(), 1u);
}

}  // namespace
