// The hand-back area: the command text the input system leaves and the root
// takes up.
#include "root/handBackArea.h"

#include <gtest/gtest.h>

#include <string>

namespace root {
namespace {

using platform::RootMemory;
using namespace std::string_literals;

TEST(HandBackAreaTest, CommandTextLayout) {
  struct Case {
    std::string program, argument, text;
  } const cases[] = {
      {"DEMOCALC", "C:\\DATA\\PUMP.DAT", "DEMOCALC\0C:\\DATA\\PUMP.DAT\r"s},
      {"", "X", "\0X\r"s},
      // Cut to 255 characters: the carriage return goes first, then the argument's end.
      {std::string(10, 'P'), std::string(244, 'a'), std::string(10, 'P') + '\0' + std::string(244, 'a')},
      {std::string(10, 'P'), std::string(300, 'a'), std::string(10, 'P') + '\0' + std::string(244, 'a')},
      {std::string(254, 'P'), "a", std::string(254, 'P') + '\0'},
  };
  for (const Case& c : cases) {
    const std::string text = CommandText(c.program, c.argument);
    EXPECT_EQ(text, c.text) << c.program.size() << "+" << c.argument.size();
    EXPECT_LE(text.size(), 255u);
  }
}

TEST(HandBackAreaTest, SplitsAtTheFirstZeroAndTheFirstCarriageReturn) {
  struct Case {
    std::string text;
    HandBackCommand command;
  } const cases[] = {
      {"DEMOCALC\0C:\\DATA\\PUMP.DAT\r"s, {"DEMOCALC", "C:\\DATA\\PUMP.DAT"}},
      {"P\0a\0b\rtail"s, {"P", "a\0b"s}},
      {"P\0cut short"s, {"P", "cut short"}},
      {"ALONE\r"s, {"ALONE", ""}},
      {""s, {"", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandText(c.text), c.command) << c.text;
}

TEST(HandBackAreaTest, LeftCommandIsInTheUntouchedMemoryAndNamedInThePsp) {
  RootMemory memory;
  ASSERT_TRUE(LeaveCommand(memory, "DEMOCALC", "C:\\DATA\\PUMP.DAT"));
  const uint16_t offset = memory.Word(0, 0x82);
  const uint16_t segment = memory.Word(0, 0x84);
  EXPECT_EQ(memory.Word(0, 0x80), 0xFFFF);
  const size_t first = size_t{segment} * 16 + offset;
  EXPECT_GE(first, 769u) << "the length byte must lie in the untouched memory";
  const std::string expected = "DEMOCALC\0C:\\DATA\\PUMP.DAT\r"s;
  EXPECT_EQ(memory.Byte(0, static_cast<uint16_t>(first - 1)), expected.size());
  EXPECT_EQ(memory.Read(0, static_cast<uint16_t>(first), expected.size()), expected);
  // Nothing but the PSP's hand-back words and the untouched memory changed.
  std::string outside = memory.Read(0, 0, RootMemory::kSize);
  outside.replace(0x80, 6, 6, '\0');
  outside.replace(768, 256, 256, '\0');
  EXPECT_EQ(outside, std::string(RootMemory::kSize, '\0'));

  EXPECT_EQ(LeftCommandText(memory), expected);
  ClearCommand(memory);
  EXPECT_EQ(LeftCommandText(memory), std::nullopt);
}

TEST(HandBackAreaTest, EmptyPendingCommandLeavesThePspWordsUntouched) {
  RootMemory memory;
  memory.SetWord(0, 0x80, 0x1111);
  memory.SetWord(0, 0x82, 0x2222);
  memory.SetWord(0, 0x84, 0x3333);
  EXPECT_FALSE(LeaveCommand(memory, "DEMOCALC", ""));
  EXPECT_EQ(memory.Word(0, 0x80), 0x1111);
  EXPECT_EQ(memory.Word(0, 0x82), 0x2222);
  EXPECT_EQ(memory.Word(0, 0x84), 0x3333);
  EXPECT_EQ(memory.Read(48, 0, 256), std::string(256, '\0'));
}

TEST(HandBackAreaTest, RootReadsOnlyInsideTheBlock) {
  RootMemory memory;
  memory.SetWord(0, 0x80, 0xFFFF);
  // An address past the block, and one whose length byte would lie before it.
  for (const auto& [segment, offset] : {std::pair<uint16_t, uint16_t>{0xFFFF, 0xFFF0}, {0, 0}, {65, 0}}) {
    memory.SetWord(0, 0x82, offset);
    memory.SetWord(0, 0x84, segment);
    EXPECT_EQ(LeftCommandText(memory), std::nullopt) << segment << ":" << offset;
  }
  // A length that runs past the end is cut at the end of the block.
  memory.SetByte(0, 1035, 200);
  memory.Write(0, 1036, "ab\0c"s);
  memory.SetWord(0, 0x82, 12);
  memory.SetWord(0, 0x84, 64);
  EXPECT_EQ(LeftCommandText(memory), "ab\0c"s);
}

}  // namespace
}  // namespace root
