// Console key records, as the Windows console reports each key, against the
// bytes a terminal sends for the same key: both must give the same BIOS key.
#include "platform/consoleKeys.h"

#include <gtest/gtest.h>

#include <string_view>

#include "platform/keyEventPrinter.h"

namespace platform {
namespace {

using namespace consoleState;

constexpr uint32_t kEnhanced = kEnhancedKey;

struct RecordedKey {
  const char* name;
  ConsoleKeyRecord record;
  std::string_view terminalBytes;  // the same key from an xterm
};

ConsoleKeyRecord Key(uint16_t vk, uint16_t scan, char16_t c = 0, uint32_t state = 0) {
  return {true, 1, vk, scan, c, state};
}

std::vector<KeyEvent> Keys(const std::vector<KeyEvent>& events) {
  std::vector<KeyEvent> keys;
  for (const KeyEvent& e : events)
    if (e.kind == KeyEventKind::Key) keys.push_back(e);
  return keys;
}

TEST(ConsoleKeysTest, EveryKeyGivesWhatTheTerminalDecoderGives) {
  const RecordedKey rows[] = {
      {"F1", Key(0x70, 0x3B), "\x1bOP"},
      {"F10", Key(0x79, 0x44), "\x1b[21~"},
      {"F11", Key(0x7A, 0x57), "\x1b[23~"},
      {"F12", Key(0x7B, 0x58), "\x1b[24~"},
      {"Shift-F1", Key(0x70, 0x3B, 0, kShift), "\x1b[1;2P"},
      {"Ctrl-F7", Key(0x76, 0x41, 0, kLeftCtrl), "\x1b[18;5~"},
      {"Alt-F4", Key(0x73, 0x3E, 0, kLeftAlt), "\x1b[1;3S"},
      {"Ctrl-Shift-F2 is Ctrl-F2", Key(0x71, 0x3C, 0, kLeftCtrl | kShift), "\x1b[1;6Q"},
      {"Home", Key(0x24, 0x47, 0, kEnhanced), "\x1b[H"},
      {"Up", Key(0x26, 0x48, 0, kEnhanced), "\x1b[A"},
      {"PgUp", Key(0x21, 0x49, 0, kEnhanced), "\x1b[5~"},
      {"Left", Key(0x25, 0x4B, 0, kEnhanced), "\x1b[D"},
      {"Right", Key(0x27, 0x4D, 0, kEnhanced), "\x1b[C"},
      {"End", Key(0x23, 0x4F, 0, kEnhanced), "\x1b[F"},
      {"Down", Key(0x28, 0x50, 0, kEnhanced), "\x1b[B"},
      {"PgDn", Key(0x22, 0x51, 0, kEnhanced), "\x1b[6~"},
      {"Ins", Key(0x2D, 0x52, 0, kEnhanced), "\x1b[2~"},
      {"Del", Key(0x2E, 0x53, 0, kEnhanced), "\x1b[3~"},
      {"Ctrl-Left", Key(0x25, 0x4B, 0, kEnhanced | kRightCtrl), "\x1b[1;5D"},
      {"Ctrl-Right", Key(0x27, 0x4D, 0, kEnhanced | kLeftCtrl), "\x1b[1;5C"},
      {"Ctrl-End", Key(0x23, 0x4F, 0, kEnhanced | kLeftCtrl), "\x1b[1;5F"},
      {"Ctrl-PgDn", Key(0x22, 0x51, 0, kEnhanced | kLeftCtrl), "\x1b[6;5~"},
      {"Ctrl-Home", Key(0x24, 0x47, 0, kEnhanced | kLeftCtrl), "\x1b[1;5H"},
      {"Ctrl-PgUp", Key(0x21, 0x49, 0, kEnhanced | kLeftCtrl), "\x1b[5;5~"},
      {"Tab", Key(0x09, 0x0F, u'\t'), "\t"},
      {"Shift-Tab", Key(0x09, 0x0F, u'\t', kShift), "\x1b[Z"},
      {"Enter", Key(0x0D, 0x1C, u'\r'), "\r"},
      {"a", Key(0x41, 0x1E, u'a'), "a"},
      {"Shift-a", Key(0x41, 0x1E, u'A', kShift), "A"},
      {"Ctrl-A", Key(0x41, 0x1E, 1, kLeftCtrl), "\x01"},
      {"Alt-D", Key(0x44, 0x20, u'd', kLeftAlt), "\x1b" "d"},
      {"Alt-Q", Key(0x51, 0x10, u'q', kLeftAlt), "\x1bq"},
      {"Alt-M", Key(0x4D, 0x32, 0, kLeftAlt), "\x1bm"},
      {"Alt-1 is F1", Key(0x31, 0x02, u'1', kLeftAlt), "\x1b" "1"},
      {"Alt-0 is F10", Key(0x30, 0x0B, u'0', kLeftAlt), "\x1b" "0"},
      {"e acute", Key(0xDE, 0x28, u'\u00e9'), "\xc3\xa9"},
      {"AltGr-Q is @ on a German keyboard", Key(0x51, 0x10, u'@', kRightAlt | kLeftCtrl), "@"},
      {"digit", Key(0x35, 0x06, u'5'), "5"},
  };
  for (const RecordedKey& row : rows) {
    KeyDecoderState terminal;
    std::vector<KeyEvent> fromTerminal;
    FeedBytes(terminal, row.terminalBytes, fromTerminal);
    ConsoleKeyState console;
    std::vector<KeyEvent> fromConsole;
    DecodeConsoleKey(row.record, console, fromConsole);
    ASSERT_EQ(Keys(fromTerminal).size(), 1u) << row.name;
    EXPECT_EQ(Keys(fromConsole), Keys(fromTerminal)) << row.name;
  }
}

TEST(ConsoleKeysTest, EscIsAKeyAtOnce) {
  ConsoleKeyState console;
  std::vector<KeyEvent> events;
  DecodeConsoleKey(Key(0x1B, 0x01, 27), console, events);
  EXPECT_EQ(events, std::vector<KeyEvent>{KeyEvent::Character(27)});
}

TEST(ConsoleKeysTest, ModifiersAloneChangeTheShiftFlags) {
  struct Step {
    ConsoleKeyRecord record;
    std::vector<KeyEvent> events;
  };
  const Step steps[] = {
      {Key(0x10, 0x2A, 0, kShift), {KeyEvent::Shift(2)}},                         // left Shift down
      {Key(0x10, 0x36, 0, kShift), {KeyEvent::Shift(3)}},                         // and the right one
      {{false, 1, 0x10, 0x2A, 0, kShift}, {KeyEvent::Shift(1)}},                  // left up
      {{false, 1, 0x10, 0x36, 0, 0}, {KeyEvent::Shift(0)}},                       // right up
      {Key(0x11, 0x1D, 0, kLeftCtrl), {KeyEvent::Shift(4)}},                      // Ctrl
      {Key(0x12, 0x38, 0, kLeftCtrl | kLeftAlt), {KeyEvent::Shift(12)}},          // and Alt
      {Key(0x12, 0x38, 0, kLeftCtrl | kLeftAlt), {}},                              // held: repeats
      {{false, 1, 0x11, 0x1D, 0, kLeftAlt}, {KeyEvent::Shift(8)}},
      {Key(0x70, 0x3B, 0, kLeftAlt), {KeyEvent::Extended(104)}},                  // Alt-F1 meanwhile
      {{false, 1, 0x12, 0x38, 0, 0}, {KeyEvent::Shift(0)}},
  };
  ConsoleKeyState console;
  int i = 0;
  for (const Step& step : steps) {
    std::vector<KeyEvent> events;
    DecodeConsoleKey(step.record, console, events);
    EXPECT_EQ(events, step.events) << "step " << i;
    ++i;
  }
}

TEST(ConsoleKeysTest, ARepeatedKeyComesAsOftenAsItRepeats) {
  ConsoleKeyState console;
  std::vector<KeyEvent> events;
  DecodeConsoleKey({true, 3, 0x28, 0x50, 0, kEnhanced}, console, events);
  EXPECT_EQ(events, std::vector<KeyEvent>(3, KeyEvent::Extended(80)));
}

}  // namespace
}  // namespace platform
