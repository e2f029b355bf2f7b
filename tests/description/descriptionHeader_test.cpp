// The two header layouts: which one a file has, the members each carries and
// the defaults the early one leaves.
#include "description/descriptionHeader.h"

#include <gtest/gtest.h>

#include "descriptionFixtures.h"
#include "handBytes.h"

namespace description_test {
namespace {

// A header of either layout followed by the byte 0xEE.
std::vector<uint8_t> HeaderBytes(const std::string& first, bool current, int screenCount = 1) {
  HandBytes h;
  h.S(first);
  // The screen count, offset base and separate title exist in the current layout only, so
  // screenCount has no effect on an early header.
  if (current) h.I(screenCount).L(-7).S("TITLE");
  // Neighbouring flags differ, so a reader that took them in the wrong order would fail the member
  // checks.
  h.S("v3").B('V').B(1).B(0).B(1).B(0).S("dAtXyZ").S("RUNIT").B(1);
  for (int i = 1; i <= 6; ++i) h.S("line " + std::to_string(i));
  if (current) h.S("Feet").S("Metres").B(0);
  return h.B(0xEE).bytes;
}

DescriptionResult<ProgramDescription> Read(const std::vector<uint8_t>& bytes, int afterByte = 0xEE) {
  auto reader = ReaderOn(bytes);
  auto read = ReadDescriptionHeader(*reader);
  if (read.Ok()) {
    EXPECT_EQ(reader->ReadByte(), afterByte) << "the header's end";
  }
  return read;
}

// The number must be at least 1988 without rounding, as 1987.9 stays early. A leading blank is
// accepted, but a trailing one makes the text no number at all.
TEST(DescriptionHeader, FirstTextChoosesTheLayout) {
  struct Case {
    std::string first;
    bool current;
  };
  const Case cases[] = {
      {"1988", true}, {"2004", true}, {" 1988", true}, {"1988.0", true},
      {"1987", false}, {"1987.9", false}, {"THERMAL STORAGE", false}, {"1988 ", false}, {"", false},
  };
  for (const auto& c : cases) {
    auto read = Read(HeaderBytes(c.first, c.current));
    ASSERT_TRUE(read.Ok()) << c.first;
    const ProgramDescription& d = read.Value();
    EXPECT_EQ(d.IsCurrentLayout(), c.current) << c.first;
    // The early layout's title is its first text; the current one's follows.
    EXPECT_EQ(d.title.Str(), c.current ? "TITLE" : c.first) << c.first;
    EXPECT_EQ(d.offsetBase, c.current ? -7 : 0) << c.first;
  }
}

// The section count and alternative limit are not in the header bytes; both start at 1 before a
// screen is read.
TEST(DescriptionHeader, MembersOfTheCurrentLayout) {
  auto read = Read(HeaderBytes("1988", true, 2));
  ASSERT_TRUE(read.Ok()) << read.Error().message;
  const ProgramDescription& d = read.Value();
  EXPECT_EQ(d.layoutNumber.ToDouble(), 1988);
  EXPECT_EQ(d.screenCount, 2);
  EXPECT_EQ(d.versionText, "v3");
  EXPECT_TRUE(d.HasFreeFormatFile());
  EXPECT_EQ(d.hasMetricValues, 1);
  EXPECT_EQ(d.hasWarningLimits, 0);
  EXPECT_EQ(d.firstFieldLetterM, 1);
  EXPECT_EQ(d.writeEmptyCards, 0);
  EXPECT_EQ(d.dataExtension, "DATXY");  // capitals, at most five
  EXPECT_EQ(d.runProgram, "RUNIT");
  EXPECT_EQ(d.pauseAfterRun, 1);
  EXPECT_EQ(d.descriptionLines[0], "line 1");
  EXPECT_EQ(d.descriptionLines[5], "line 6");
  EXPECT_EQ(d.unitsNames[0], "Feet");
  EXPECT_EQ(d.unitsNames[1], "Metres");
  EXPECT_EQ(d.copyDefaultData, 0);
  EXPECT_EQ(d.sectionCount, 1);
  EXPECT_EQ(d.maxAlternativeLimit, 1);
}

TEST(DescriptionHeader, EarlyLayoutLeavesTheDefaults) {
  auto read = Read(HeaderBytes("OLD ONE", false));
  ASSERT_TRUE(read.Ok());
  const ProgramDescription& d = read.Value();
  EXPECT_EQ(d.unitsNames[0], "English");
  EXPECT_EQ(d.unitsNames[1], "SI Metric");
  EXPECT_EQ(d.copyDefaultData, 1);
  EXPECT_EQ(d.screenCount, 0);  // known only when the screens are read
  EXPECT_TRUE(d.layoutNumber == text::InvalidNumber);
}

// 300 is 256 + 44, so the low byte leaves 44.
TEST(DescriptionHeader, ScreenCountIsTheLowByte) {
  auto read = Read(HeaderBytes("1988", true, 300));
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.Value().screenCount, 44);
}

TEST(DescriptionHeader, FreeFormatKindIsVOrY) {
  for (int kind : {int{'V'}, int{'Y'}, int{'N'}, int{'v'}, 0}) {
    HeaderImage h = CurrentHeader();
    h.freeFormatKind = static_cast<uint8_t>(kind);
    EXPECT_EQ(HeaderFromImage(h).HasFreeFormatFile(), kind == 'V' || kind == 'Y') << kind;
  }
}

// A set high bit stands for a blank after the character: 0xC8 less 0x80 is 0x48, an H, and reads
// as "H ". The literals are split because a hex escape would swallow following letters such as E
// and A, or digits.
TEST(DescriptionHeader, PackedBlanksInHeaderTextsAreExpanded) {
  HeaderImage h = CurrentHeader();
  h.title = "\xC8" "EAT \xCC" "OAD";
  h.firstText = "\xB1" "988";  // reads as "1 988": not a number, so early
  // With the early layout chosen, the title comes from the first text and the image's own title is
  // ignored.
  EXPECT_EQ(HeaderFromImage(h).title, "1 988");
  h.firstText = "1988";
  EXPECT_EQ(HeaderFromImage(h).title, "H EAT L OAD");
}

TEST(DescriptionHeader, HeaderCutShortIsDamaged) {
  const auto bytes = HeaderBytes("1988", true);
  for (size_t length : {size_t{0}, size_t{3}, size_t{20}, bytes.size() - 2}) {
    const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
    auto reader = ReaderOn(cut);
    auto read = ReadDescriptionHeader(*reader);
    ASSERT_FALSE(read.Ok()) << length;
    EXPECT_EQ(read.Error().message, "TEST.INP is damaged: it ends in its header") << length;
  }
}

}  // namespace
}  // namespace description_test
