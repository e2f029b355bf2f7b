#include "platform/keyDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyEventPrinter.h"
#include "platform/keyboardBuffer.h"

namespace {

using platform::KeyDecoderState;
using platform::KeyEvent;
using testing_support::ShowBytes;
using Events = std::vector<KeyEvent>;

KeyEvent Ch(uint8_t c) { return KeyEvent::Character(c); }
KeyEvent Ext(uint8_t scan) { return KeyEvent::Extended(scan); }
KeyEvent Sh(uint8_t flags) { return KeyEvent::Shift(flags); }

struct Case {
  std::string bytes;
  Events expected;
};

Events Feed(KeyDecoderState& state, std::string_view bytes) {
  Events events;
  platform::FeedBytes(state, bytes, events);
  return events;
}

void ExpectAll(const KeyDecoderState& settings, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    KeyDecoderState state = settings;
    EXPECT_EQ(Feed(state, c.bytes), c.expected) << "input: " << ShowBytes(c.bytes);
    EXPECT_FALSE(platform::HasPending(state)) << "left pending: " << ShowBytes(c.bytes);
  }
}

KeyDecoderState Xterm() { return {}; }
KeyDecoderState Kitty() {
  KeyDecoderState state;
  state.kittyKeys = true;
  return state;
}
KeyDecoderState Console(uint8_t kernelShiftFlags = 0) {
  KeyDecoderState state;
  state.linuxConsole = true;
  state.consoleShiftFlags = kernelShiftFlags;
  return state;
}

TEST(KeyDecoderTest, XtermFunctionKeysAndTheirModifiers) {
  ExpectAll(Xterm(), {
      {"\x1bOP", {Ext(59)}}, {"\x1bOQ", {Ext(60)}}, {"\x1bOR", {Ext(61)}}, {"\x1bOS", {Ext(62)}},
      {"\x1b[11~", {Ext(59)}}, {"\x1b[12~", {Ext(60)}}, {"\x1b[13~", {Ext(61)}}, {"\x1b[14~", {Ext(62)}},
      {"\x1b[15~", {Ext(63)}}, {"\x1b[17~", {Ext(64)}}, {"\x1b[18~", {Ext(65)}}, {"\x1b[19~", {Ext(66)}},
      {"\x1b[20~", {Ext(67)}}, {"\x1b[21~", {Ext(68)}},
      // m = 1 + Shift 1 + Alt 2 + Ctrl 4
      {"\x1b[1;2P", {Ext(84)}}, {"\x1b[1;2S", {Ext(87)}}, {"\x1b[21;2~", {Ext(93)}},
      {"\x1b[1;5P", {Ext(94)}}, {"\x1b[18;5~", {Ext(100)}}, {"\x1b[19;5~", {Ext(101)}},
      {"\x1b[21;5~", {Ext(103)}},
      {"\x1b[1;3P", {Ext(104)}}, {"\x1b[1;3Q", {Ext(105)}}, {"\x1b[1;3S", {Ext(107)}},
      {"\x1b[20;3~", {Ext(112)}}, {"\x1b[21;3~", {Ext(113)}},
      {"\x1b[1;6R", {Ext(96)}},   // Ctrl-Shift-F3 is Ctrl-F3
      {"\x1b[1;7P", {Ext(104)}},  // Ctrl-Alt-F1 is Alt-F1
      {"\x1bO5P", {Ext(94)}},     // old xterm: the modifier inside SS3
      {"\x1b[23~", {Ext(133)}}, {"\x1b[24;5~", {Ext(138)}},  // F11, Ctrl-F12
      // rxvt: Shift-F3..F10 as F13..F20, Ctrl with the final ^
      {"\x1b[25~", {Ext(86)}}, {"\x1b[34~", {Ext(93)}}, {"\x1b[11^", {Ext(94)}}, {"\x1b[18^", {Ext(100)}},
  });
}

TEST(KeyDecoderTest, XtermCursorAndEditingKeys) {
  ExpectAll(Xterm(), {
      {"\x1b[A", {Ext(72)}}, {"\x1b[B", {Ext(80)}}, {"\x1b[C", {Ext(77)}}, {"\x1b[D", {Ext(75)}},
      {"\x1bOA", {Ext(72)}}, {"\x1bOD", {Ext(75)}},  // application cursor mode
      {"\x1b[H", {Ext(71)}}, {"\x1b[F", {Ext(79)}}, {"\x1bOH", {Ext(71)}}, {"\x1bOF", {Ext(79)}},
      {"\x1b[1~", {Ext(71)}}, {"\x1b[4~", {Ext(79)}}, {"\x1b[7~", {Ext(71)}}, {"\x1b[8~", {Ext(79)}},
      {"\x1b[2~", {Ext(82)}}, {"\x1b[3~", {Ext(83)}}, {"\x1b[5~", {Ext(73)}}, {"\x1b[6~", {Ext(81)}},
      {"\x1b[1;5D", {Ext(115)}}, {"\x1b[1;5C", {Ext(116)}}, {"\x1b[1;5F", {Ext(117)}},
      {"\x1b[6;5~", {Ext(118)}}, {"\x1b[1;5H", {Ext(119)}}, {"\x1b[5;5~", {Ext(132)}},
      {"\x1b[Z", {Ext(15)}},
      // No code of their own: the plain key.
      {"\x1b[1;2A", {Ext(72)}}, {"\x1b[1;3D", {Ext(75)}}, {"\x1b[1;5A", {Ext(72)}}, {"\x1b[3;5~", {Ext(83)}},
      // rxvt: Ctrl-arrows as SS3 a..d, Ctrl-PgUp with ^
      {"\x1bOd", {Ext(115)}}, {"\x1bOc", {Ext(116)}}, {"\x1b[5^", {Ext(132)}}, {"\x1b[6^", {Ext(118)}},
      {"\x1b[5$a", {Ext(73), Ch('a')}}, {"\x1b[7@", {Ext(119)}},  // rxvt Shift-PgUp, Ctrl-Shift-Home
  });
}

TEST(KeyDecoderTest, ControlCharactersTextAndAltAsEscPrefix) {
  ExpectAll(Xterm(), {
      {"\x7f", {Ch(8)}}, {"\x08", {Ch(8)}}, {"\r", {Ch(13)}}, {"\t", {Ch(9)}}, {"\x01", {Ch(1)}},
      {"aZ 9~", {Ch('a'), Ch('Z'), Ch(' '), Ch('9'), Ch('~')}},
      {std::string(1, '\0'), {}},  // Ctrl-Space: a 0 would read as an extended key
      // UTF-8 to code page 437; characters it lacks are dropped.
      {"\xc3\xa9\xc3\xbc\xc3\x9f", {Ch(130), Ch(129), Ch(225)}},
      {"a\xe2\x82\xac" "b", {Ch('a'), Ch('b')}},
      {"\xff" "a", {Ch('a')}},  // malformed byte
      // Alt as an Esc prefix: the letters' Alt scan codes, Alt-1..Alt-0 as F1..F10.
      {"\x1bq", {Ext(16)}}, {"\x1bp", {Ext(25)}}, {"\x1b" "a", {Ext(30)}}, {"\x1bl", {Ext(38)}},
      {"\x1bz", {Ext(44)}}, {"\x1bm", {Ext(50)}}, {"\x1b" "D", {Ext(32)}}, {"\x1bu", {Ext(22)}},
      {"\x1b" "1", {Ext(59)}}, {"\x1b" "4", {Ext(62)}}, {"\x1b" "9", {Ext(67)}}, {"\x1b" "0", {Ext(68)}},
      // Esc and a key without an Alt code: both keys.
      {"\x1b.", {Ch(27), Ch('.')}}, {"\x1b\r", {Ch(27), Ch(13)}},
      {"\x1b\x1b[A", {Ch(27), Ext(72)}},
  });
}

TEST(KeyDecoderTest, AltLettersAllMapToTheirScanCodes) {
  const std::string_view letters = "QWERTYUIOPASDFGHJKLZXCVBNM";
  const uint8_t scans[] = {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 30, 31, 32,
                           33, 34, 35, 36, 37, 38, 44, 45, 46, 47, 48, 49, 50};
  for (size_t i = 0; i < letters.size(); ++i) {
    const char lower = static_cast<char>(letters[i] - 'A' + 'a');
    KeyDecoderState xterm;
    EXPECT_EQ(Feed(xterm, std::string("\x1b") + lower), Events{Ext(scans[i])}) << "Alt-" << letters[i];
    KeyDecoderState kitty = Kitty();
    const std::string kittyAlt = "\x1b[" + std::to_string(int{lower}) + ";3u";
    EXPECT_EQ(Feed(kitty, kittyAlt), (Events{Sh(8), Ext(scans[i])})) << ShowBytes(kittyAlt);
    KeyDecoderState meta;
    meta.metaBitIsAlt = true;
    EXPECT_EQ(Feed(meta, std::string(1, static_cast<char>(lower | 0x80))), Events{Ext(scans[i])})
        << "meta " << letters[i];
  }
}

TEST(KeyDecoderTest, MetaBitIsAnOptionOffByDefault) {
  KeyDecoderState meta;
  meta.metaBitIsAlt = true;
  EXPECT_EQ(Feed(meta, "\xe4\xb1\xae"), (Events{Ext(32), Ext(59), Ch('.')}));
  KeyDecoderState plain;
  EXPECT_EQ(Feed(plain, "\xe4"), Events{});  // the start of a UTF-8 character
  EXPECT_TRUE(platform::HasPending(plain));
  EXPECT_EQ(Feed(plain, "\xbd\xa0"), Events{});  // U+4F60 is not in the code page
  EXPECT_FALSE(platform::HasPending(plain));
}

TEST(KeyDecoderTest, MouseReports) {
  KeyDecoderState state;
  // SGR: press, motion with the button down, release; the mask follows the presses.
  EXPECT_EQ(Feed(state, "\x1b[<0;10;5M"), Events{KeyEvent::Mouse(1, 10, 5)});
  EXPECT_EQ(Feed(state, "\x1b[<32;11;5M"), Events{KeyEvent::Mouse(1, 11, 5)});
  EXPECT_EQ(Feed(state, "\x1b[<2;11;5M"), Events{KeyEvent::Mouse(3, 11, 5)});
  EXPECT_EQ(Feed(state, "\x1b[<0;11;5m"), Events{KeyEvent::Mouse(2, 11, 5)});
  EXPECT_EQ(Feed(state, "\x1b[<2;80;25m"), Events{KeyEvent::Mouse(0, 80, 25)});
  EXPECT_EQ(Feed(state, "\x1b[<1;3;4M\x1b[<1;3;4m"), (Events{KeyEvent::Mouse(4, 3, 4), KeyEvent::Mouse(0, 3, 4)}));
  EXPECT_EQ(Feed(state, "\x1b[<64;3;4M\x1b[<65;3;4M"), Events{});  // the wheel
  EXPECT_EQ(Feed(state, "\x1b[<16;3;4M"), Events{KeyEvent::Mouse(1, 3, 4)}) << "Ctrl-click";
  // X10: ESC [ M and three bytes of value + 32.
  KeyDecoderState x10;
  EXPECT_EQ(Feed(x10, "\x1b[M !&\x1b[M#!&"), (Events{KeyEvent::Mouse(1, 1, 6), KeyEvent::Mouse(0, 1, 6)}));
}

TEST(KeyDecoderTest, QueryAnswersAndUnknownSequences) {
  ExpectAll(Xterm(), {
      {"\x1b[?31u", {KeyEvent::Kitty(31)}},
      {"\x1b[?0u", {KeyEvent::Kitty(0)}},
      {"\x1b[?62;22c", {KeyEvent::Attributes()}},
      {"\x1b[?6c", {KeyEvent::Attributes()}},  // the Linux console
      {"\x1b[>1;2c", {}},                      // secondary attributes: not asked for
      {"\x1b[I\x1b[O", {}},                    // focus reports
      {"\x1b[200~x\x1b[201~", {Ch('x')}},      // paste marks
      {"\x1b[12;40R", {}},                     // a cursor position report is no F3
      {"\x1b[99~a", {Ch('a')}},
      {"\x1b[1;5\x01", {Ch(1)}},  // a torn sequence is dropped up to the control byte
      {"\x1b[1;2;3;4;5;6:7:8:9:10:11;12~", {}},
  });
}

TEST(KeyDecoderTest, KittyProtocolKeys) {
  ExpectAll(Kitty(), {
      {"\x1b[P", {Ext(59)}}, {"\x1b[Q", {Ext(60)}}, {"\x1b[13~", {Ext(61)}}, {"\x1b[S", {Ext(62)}},
      {"\x1b[15~", {Ext(63)}}, {"\x1b[21~", {Ext(68)}},
      {"\x1b[27u", {Ch(27)}}, {"\x1b[13u", {Ch(13)}}, {"\x1b[9u", {Ch(9)}}, {"\x1b[127u", {Ch(8)}},
      // The modifier field also sets the shift flags.
      {"\x1b[1;5P", {Sh(4), Ext(94)}}, {"\x1b[18;5~", {Sh(4), Ext(100)}}, {"\x1b[19;5~", {Sh(4), Ext(101)}},
      {"\x1b[1;3P", {Sh(8), Ext(104)}}, {"\x1b[1;3Q", {Sh(8), Ext(105)}}, {"\x1b[1;3S", {Sh(8), Ext(107)}},
      {"\x1b[20;3~", {Sh(8), Ext(112)}}, {"\x1b[1;2R", {Sh(2), Ext(86)}},
      {"\x1b[1;5D", {Sh(4), Ext(115)}}, {"\x1b[1;5C", {Sh(4), Ext(116)}},
      {"\x1b[5;5~", {Sh(4), Ext(132)}}, {"\x1b[6;5~", {Sh(4), Ext(118)}},
      {"\x1b[1;5H", {Sh(4), Ext(119)}}, {"\x1b[1;5F", {Sh(4), Ext(117)}},
      {"\x1b[9;2u", {Sh(2), Ext(15)}},
      {"\x1b[H", {Ext(71)}}, {"\x1b[2~", {Ext(82)}}, {"\x1b[3~", {Ext(83)}}, {"\x1b[6~", {Ext(81)}},
      // Text keys: Shift gives the capital, Ctrl the control code, Alt the Alt code.
      {"\x1b[97u", {Ch('a')}}, {"\x1b[97;2u", {Sh(2), Ch('A')}}, {"\x1b[97;5u", {Sh(4), Ch(1)}},
      {"\x1b[122;6u", {Sh(6), Ch(26)}}, {"\x1b[100;3u", {Sh(8), Ext(32)}},
      {"\x1b[49;3u", {Sh(8), Ext(59)}}, {"\x1b[48;3u", {Sh(8), Ext(68)}}, {"\x1b[49;5u", {Sh(4)}},
      // The text the key produced (flag 16) or its shifted key (flag 4) is what was typed.
      {"\x1b[49;2;33u", {Sh(2), Ch('!')}}, {"\x1b[49:33;2u", {Sh(2), Ch('!')}},
      {"\x1b[101;1;233u", {Ch(130)}}, {"\x1b[233u", {Ch(130)}}, {"\x1b[97;;97u", {Ch('a')}},
      {"\x1b[97:65;2;65u", {Sh(2), Ch('A')}}, {"\x1b[57400;129;49u", {Ch('1')}}, {"\x1b[1;129H", {Ext(71)}},
      // Repeat types again; release types nothing.
      {"\x1b[97;1:2u", {Ch('a')}}, {"\x1b[97;1:3u", {}}, {"\x1b[1;1:3P", {}}, {"\x1b[13;1:3u", {}},
      // Keypad keys and keys without a use.
      {"\x1b[57400u", {Ch('1')}}, {"\x1b[57417u", {Ext(75)}}, {"\x1b[57414u", {Ch(13)}},
      {"\x1b[57358u\x1b[57358;65:3u", {}}, {"\x1b[57376u", {}},
  });
}

TEST(KeyDecoderTest, KittyModifierKeysAloneMoveTheShiftFlags) {
  ExpectAll(Kitty(), {
      // As kitty sends them: the press with the modifier already in the field, the release too.
      {"\x1b[57441;2u\x1b[57441;2:3u", {Sh(2), Sh(0)}},
      {"\x1b[57447;2u\x1b[57447;2:3u", {Sh(1), Sh(0)}},
      {"\x1b[57442;5u\x1b[57442;5:3u", {Sh(4), Sh(0)}},
      {"\x1b[57448;5u\x1b[57448;5:3u", {Sh(4), Sh(0)}},
      {"\x1b[57443;3u\x1b[57443;3:3u", {Sh(8), Sh(0)}},
      {"\x1b[57449;3u\x1b[57449;3:3u", {Sh(8), Sh(0)}},
      // Right Shift, then Alt with it: 9; releasing in the other order.
      {"\x1b[57447;2u\x1b[57443;4u\x1b[57447;4:3u\x1b[57443;3:3u", {Sh(1), Sh(9), Sh(8), Sh(0)}},
      // Both Shift keys, one let go.
      {"\x1b[57441;2u\x1b[57447;2u\x1b[57441;2:3u", {Sh(2), Sh(3), Sh(1)}},
      // Auto-repeat of a held modifier changes nothing.
      {"\x1b[57441;2u\x1b[57441;2:2u\x1b[57441;2:2u", {Sh(2)}},
      // Ctrl held over F7: the flags go up once, the key, and down on the release.
      {"\x1b[57442;5u\x1b[18;5~\x1b[18;5:3~\x1b[57442;5:3u", {Sh(4), Ext(100), Sh(0)}},
      // kitty 0.26 leaves the modifier field out of a modifier key's press.
      {"\x1b[57442u\x1b[18;5~\x1b[57442;5:3u", {Sh(4), Ext(100), Sh(0)}},
      // Num Lock on (128 in the field) is no modifier.
      {"\x1b[57441;129u\x1b[57441;130:3u", {Sh(2), Sh(0)}},
      // A release missed (focus lost): the next key's field puts the flags right.
      {"\x1b[57441;2u\x1b[97u", {Sh(2), Sh(0), Ch('a')}},
  });
}

TEST(KeyDecoderTest, XtermModifierFieldsDoNotMoveTheShiftFlags) {
  // Without the kitty protocol no release comes, so Ctrl would stick.
  ExpectAll(Xterm(), {{"\x1b[1;5P", {Ext(94)}}, {"\x1b[97;5u", {Ch(1)}}});
  // A sequence with a kitty event type counts as kitty anyway.
  ExpectAll(Xterm(), {{"\x1b[57441;2u\x1b[57441;2:3u", {Sh(2), Sh(0)}}});
}

TEST(KeyDecoderTest, LinuxConsoleKeys) {
  ExpectAll(Console(), {
      {"\x1b[[A", {Ext(59)}}, {"\x1b[[B", {Ext(60)}}, {"\x1b[[C", {Ext(61)}}, {"\x1b[[D", {Ext(62)}},
      {"\x1b[[E", {Ext(63)}}, {"\x1b[17~", {Ext(64)}}, {"\x1b[21~", {Ext(68)}},
      {"\x1b[23~", {Ext(84)}}, {"\x1b[24~", {Ext(85)}}, {"\x1b[25~", {Ext(86)}}, {"\x1b[34~", {Ext(93)}},
      {"\x1b[1~", {Ext(71)}}, {"\x1b[4~", {Ext(79)}}, {"\x1b[2~", {Ext(82)}}, {"\x1b[3~", {Ext(83)}},
      {"\x1b[5~", {Ext(73)}}, {"\x1b[6~", {Ext(81)}}, {"\x1b[D", {Ext(75)}},
      {"\x1b" "d", {Ext(32)}}, {"\x1b" "1", {Ext(59)}}, {"\x7f", {Ch(8)}}, {"\t", {Ch(9)}},
      {"\x1b[[Z", {}},
  });
  // The console sends the same bytes with Ctrl or Alt down: the kernel's flags decide.
  ExpectAll(Console(platform::shift::kCtrl), {
      {"\x1b[[A", {Ext(94)}}, {"\x1b[18~", {Ext(100)}}, {"\x1b[19~", {Ext(101)}},
      {"\x1b[D", {Ext(115)}}, {"\x1b[C", {Ext(116)}}, {"\x1b[5~", {Ext(132)}}, {"\x1b[6~", {Ext(118)}},
      {"\x1b[1~", {Ext(119)}}, {"\x1b[4~", {Ext(117)}},
  });
  ExpectAll(Console(platform::shift::kAlt), {
      {"\x1b[[A", {Ext(104)}}, {"\x1b[[B", {Ext(105)}}, {"\x1b[[D", {Ext(107)}}, {"\x1b[20~", {Ext(112)}},
  });
  ExpectAll(Console(platform::shift::kLeftShift), {{"\t", {Ext(15)}}, {"\x1b[[C", {Ext(86)}}});
}

TEST(KeyDecoderTest, EscAloneWaitsForTheTimeout) {
  KeyDecoderState state;
  EXPECT_EQ(Feed(state, "\x1b"), Events{});
  EXPECT_TRUE(platform::HasPending(state));
  Events flushed;
  platform::Flush(state, flushed);
  EXPECT_EQ(flushed, Events{Ch(27)});
  EXPECT_FALSE(platform::HasPending(state));
  // Flushing with nothing pending gives nothing.
  flushed.clear();
  platform::Flush(state, flushed);
  EXPECT_EQ(flushed, Events{});
}

TEST(KeyDecoderTest, WhatFollowsAnEscWithinAndAfterTheTimeout) {
  struct Split {
    std::string first;
    bool flushBetween;
    std::string second;
    Events expected;
  };
  const Split cases[] = {
      {"\x1b", false, "d", {Ext(32)}},        // within: Alt-D
      {"\x1b", true, "d", {Ch(27), Ch('d')}},  // after: Esc, then d
      {"\x1bO", true, "P", {Ext(24), Ch('P')}},  // ESC O alone is Alt-O
      {"\x1bO", false, "P", {Ext(59)}},
      {"\x1b[", true, "A", {Ch(27), Ch('['), Ch('A')}},
      {"\x1b[1;", false, "5P", {Ext(94)}},  // a sequence split over two reads
      {"\x1b[1;", true, "5P", {Ch('5'), Ch('P')}},  // torn by the timeout: dropped
      {"\x1b[[", false, "A", {Ext(59)}},
      {"\x1b[<0;1", false, "0;5M", {KeyEvent::Mouse(1, 10, 5)}},
      {"\xc3", false, "\xa9", {Ch(130)}},
      {"\xc3", true, "a", {Ch('a')}},
  };
  for (const Split& c : cases) {
    KeyDecoderState state;
    Events events = Feed(state, c.first);
    if (c.flushBetween) platform::Flush(state, events);
    const Events rest = Feed(state, c.second);
    events.insert(events.end(), rest.begin(), rest.end());
    EXPECT_EQ(events, c.expected) << "input: " << ShowBytes(c.first) << (c.flushBetween ? "| timeout |" : "|")
                                  << ShowBytes(c.second);
    EXPECT_FALSE(platform::HasPending(state));
  }
}

TEST(KeyDecoderTest, GarbageNeverWedgesTheDecoder) {
  // An overlong sequence is dropped up to its final byte, however it arrives.
  KeyDecoderState state;
  EXPECT_EQ(Feed(state, "\x1b[" + std::string(200, '1')), Events{});
  EXPECT_EQ(Feed(state, std::string(100, ';') + "~x"), Events{Ch('x')});
  EXPECT_FALSE(platform::HasPending(state));
  // Every byte value after ESC ends in something.
  for (int b = 0; b < 256; ++b) {
    KeyDecoderState s;
    Events events = Feed(s, std::string("\x1b") + static_cast<char>(b));
    platform::Flush(s, events);
    EXPECT_FALSE(platform::HasPending(s)) << b;
    EXPECT_FALSE(events.empty() && b != 0 && b < 0x80 && b != '[') << "ESC then " << b;
  }
}

}  // namespace
