// The root memory's layout: every field of the RootBlock, the PSP and the
// DOS area at its fixed offset in the shared memory, taking exactly its
// bytes, and texts read safely.
#include "root/rootBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace root {
namespace {

using platform::RootMemory;
using namespace std::string_literals;

// The block's segment is 16, and 16 * 16 = 256 bytes from the start of the memory; the field
// offsets below are added to this.
constexpr size_t kBlockStart = 256;

// One write through RootBlock and the bytes it must leave. The offset counts from the start of the
// block, not of the memory.
struct LayoutCase {
  const char* name;
  size_t offset;
  std::function<void(RootBlock&)> write;
  std::string bytes;  // what the write leaves at the offset
};

// Builds a text as it is stored: a length byte, the characters, then zeros up to capacity + 1
// bytes. The text must already fit the capacity, or resize would drop its end while the length
// byte kept the longer count.
std::string Counted(size_t capacity, std::string_view text) {
  std::string bytes(1, static_cast<char>(text.size()));
  bytes.append(text);
  bytes.resize(capacity + 1, '\0');
  return bytes;
}

// 0xBEEF has two different nonzero bytes, so expecting EF BE shows both that the low byte comes
// first and that the whole word is written.
template <typename Field>
LayoutCase Word(const char* name, size_t offset, Field field) {
  return {name, offset, [field](RootBlock& b) { b.Set(field, 0xBEEF); }, "\xEF\xBE"};
}
// Each text is written 5 characters longer than its capacity, to show where it is cut.
template <size_t N>
LayoutCase Text(const char* name, size_t offset, TextField<N> field) {
  // For message N is 80: 85 characters are written, and a length byte plus 80 characters are
  // expected. These take offsets 6 to 86, right up to returnMarker at 87. The lambda copies the
  // field and the text because it runs after this helper has returned.
  std::string text = name;
  text.resize(N + 5, '.');
  return {name, offset, [field, text](RootBlock& b) { b.Set(field, text); }, Counted(N, text.substr(0, N))};
}

TEST(RootBlockTest, EveryFieldAtItsOffsetTakesOnlyItsBytes) {
  const std::vector<LayoutCase> cases = {
      Word("positionRequest", 0, RootBlock::positionRequest),
      Word("positionLine", 2, RootBlock::positionLine),
      Word("currentField", 4, RootBlock::currentField),
      Text("message", 6, RootBlock::message),
      Word("returnMarker", 87, RootBlock::returnMarker),
      Text("programName", 89, RootBlock::programName),
      Text("dataFileName", 154, RootBlock::dataFileName),
      Text("programDirectory", 235, RootBlock::programDirectory),
      Text("dataDirectory", 322, RootBlock::dataDirectory),
      Word("runAgainRequest", 430, RootBlock::runAgainRequest),
      Word("editorRunMarker", 432, RootBlock::editorRunMarker),
      Text("handBackTime", 434, RootBlock::handBackTime),
      Text("handBackDate", 445, RootBlock::handBackDate),
      Word("autoPrint", 467, RootBlock::autoPrint),
      Word("currentAlternative", 469, RootBlock::currentAlternative),
      Word("handBackScreen", 471, RootBlock::handBackScreen),
      Word("handBackAlternative", 473, RootBlock::handBackAlternative),
      Word("handBackPage", 475, RootBlock::handBackPage),
      {"metricUnits", 477, [](RootBlock& b) { b.Set(RootBlock::metricUnits, 1); }, "\x01"},
  };
  for (const LayoutCase& c : cases) {
    // Each case gets fresh memory, so that bytes left by one field cannot hide a stray write by
    // another.
    RootMemory memory;
    RootBlock block(memory, root::kRootBlockSegment);
    c.write(block);
    const std::string all = memory.Read(0, 0, RootMemory::kSize);
    std::string expected(RootMemory::kSize, '\0');
    expected.replace(kBlockStart + c.offset, c.bytes.size(), c.bytes);
    // Comparing the whole memory and not just the field fails on a wrong offset as well as on a
    // write that spills into a neighbour.
    EXPECT_EQ(all, expected) << c.name << " at " << c.offset;
  }
}

// The PSP's words, the command area and the DOS area, by their addresses
// from the start of the memory.
TEST(RootBlockTest, PspWordsAndDosAreaAtTheirAddresses) {
  struct Case {
    const char* name;
    size_t address;
    std::function<void(RootMemory&)> write;
  };
  const Case cases[] = {
      {"handBackFlag", 0x80, [](RootMemory& m) { Psp(m).Set(Psp::handBackFlag, 0xBEEF); }},
      {"handBackOffset", 0x82, [](RootMemory& m) { Psp(m).Set(Psp::handBackOffset, 0xBEEF); }},
      {"handBackSegment", 0x84, [](RootMemory& m) { Psp(m).Set(Psp::handBackSegment, 0xBEEF); }},
      {"rootSegment", 0xFE, [](RootMemory& m) { Psp(m).Set(Psp::rootSegment, 0xBEEF); }},
      {"returnCode", 1024, [](RootMemory& m) { DosArea(m).Set(DosArea::returnCode, 0xBEEF); }},
      {"command area", 768, [](RootMemory& m) { m.SetWord(kCommandAreaSegment, 0, 0xBEEF); }},
      {"RootBlock", 256, [](RootMemory& m) { RootBlock::Name(m).Set(RootBlock::positionRequest, 0xBEEF); }},
  };
  for (const Case& c : cases) {
    RootMemory memory;
    c.write(memory);
    std::string expected(RootMemory::kSize, '\0');
    expected.replace(c.address, 2, "\xEF\xBE");
    // Name also stores the block's segment, 16, in the PSP word at 0xFE, low byte first. The s
    // suffix keeps the zero byte: a plain literal would end before it, and replacing two bytes by
    // one would shorten the expected memory.
    if (std::string_view(c.name) == "RootBlock") expected.replace(0xFE, 2, "\x10\x00"s);  // named in the PSP
    EXPECT_EQ(memory.Read(0, 0, RootMemory::kSize), expected) << c.name;
  }
}

TEST(RootBlockTest, FieldsReadBackAndTextsKeepTheirCapacity) {
  RootMemory memory;
  RootBlock block(memory, root::kRootBlockSegment);
  // 20 characters more than the room of 80; the checks below expect them dropped and the word that
  // follows unharmed.
  block.Set(RootBlock::message, std::string(100, 'm'));
  block.Set(RootBlock::handBackDate, "03/05/91");
  block.Set(RootBlock::currentAlternative, 7);
  block.Set(RootBlock::returnMarker, kMarkerSet);
  EXPECT_EQ(block.Get(RootBlock::message).View(), std::string(80, 'm'));
  EXPECT_EQ(block.Get(RootBlock::returnMarker), kMarkerSet);
  EXPECT_EQ(block.Get(RootBlock::handBackDate), "03/05/91");
  EXPECT_EQ(block.Get(RootBlock::currentAlternative), 7);
  EXPECT_TRUE(block.IsSet(RootBlock::returnMarker));
  EXPECT_FALSE(block.IsSet(RootBlock::autoPrint));
  // The byte after the message's room is returnMarker, untouched by the long text.
  EXPECT_EQ(memory.Byte(0, kBlockStart + 87), kMarkerSet & 0xFF);
}

TEST(RootBlockTest, StoredLengthAboveCapacityIsClamped) {
  RootMemory memory;
  RootBlock block(memory, root::kRootBlockSegment);
  block.Set(RootBlock::handBackTime, "09:07:02");
  // Overwrites only the length byte, as a foreign program sharing the memory could. The read must
  // then report the capacity of 10 instead of 200, with the 8 characters stored before still in
  // front.
  memory.SetByte(root::kRootBlockSegment, RootBlock::handBackTime.offset, 200);
  const auto time = block.Get(RootBlock::handBackTime);
  EXPECT_EQ(time.Length(), 10u);
  EXPECT_EQ(time.View().substr(0, 8), "09:07:02");
}

TEST(RootBlockTest, FoundThroughThePspWord) {
  RootMemory memory;
  EXPECT_FALSE(RootBlock::Find(memory)) << "word 0xFE at 0: not started by the root";
  // Segment 16 puts the block at byte 256, so the word written at 256 + 4 must come back as
  // currentField.
  memory.SetWord(0, 0xFE, 16);
  memory.SetWord(0, 256 + 4, 3);
  const auto block = RootBlock::Find(memory);
  ASSERT_TRUE(block);
  EXPECT_EQ(block->Get(RootBlock::currentField), 3);
  // A segment that names memory past the block reads zeros and drops writes.
  memory.SetWord(0, 0xFE, 60);
  // Segment 60 is still accepted: the block would start at byte 960 and dataDirectory at 960 + 322
  // = 1282. The bounds are therefore kept by each read and write, not by Find.
  auto far = RootBlock::Find(memory);
  ASSERT_TRUE(far);
  far->Set(RootBlock::dataDirectory, "C:\\X");
  EXPECT_EQ(far->Get(RootBlock::dataDirectory), "");
  EXPECT_EQ(far->Get(RootBlock::metricUnits), 0);
}

}  // namespace
}  // namespace root
