// The reader's buffer rules, field kinds, positions and what it says about a
// file that ends too soon or cannot be read.
#include "description/descriptionReader.h"

#include <gtest/gtest.h>

#include <numeric>

#include "descriptionFixtures.h"

namespace description_test {
namespace {

std::vector<uint8_t> Counting(size_t n) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i % 251);
  return bytes;
}

struct ReloadCase {
  const char* name;
  int skip;            // bytes read before the field
  int fieldBytes;      // 6: a real; other: a raw field of that many bytes
  int32_t wantStart;   // bufferStart after the field
  int wantIndex;       // bufferIndex after the field
};

TEST(DescriptionReader, FieldThatWouldCrossTheBufferEndReloadsFromItsFirstByte) {
  const ReloadCase cases[] = {
      {"real at 995 reloads at 995", 995, 6, 995, 6},
      {"raw 5 at 995 ends exactly at 1000 and stays", 995, 5, 0, 1000},
      {"raw 7 at 995 reloads", 995, 7, 995, 7},
      {"byte at 999 stays", 999, 1, 0, 1000},
      {"real at 994 stays", 994, 6, 0, 1000},
  };
  for (const auto& c : cases) {
    int reads = 0;
    auto reader = ReaderOn(Counting(3000), &reads);
    reader->FillBuffer(0);
    const int firstReads = reads;
    std::vector<uint8_t> skipped(static_cast<size_t>(c.skip));
    for (size_t done = 0; done < skipped.size(); done += 200) {
      reader->ReadRaw(std::span(skipped).subspan(done, std::min<size_t>(200, skipped.size() - done)));
    }
    ASSERT_EQ(reader->CurrentPosition(), c.skip) << c.name;
    std::vector<uint8_t> got(static_cast<size_t>(c.fieldBytes));
    if (c.fieldBytes == 6) {
      const auto real = reader->ReadReal();
      std::copy(real.Raw().begin(), real.Raw().end(), got.begin());
    } else {
      reader->ReadRaw(got);
    }
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], (c.skip + i) % 251) << c.name << " byte " << i;
    EXPECT_EQ(reader->BufferStart(), c.wantStart) << c.name;
    EXPECT_EQ(reader->BufferIndex(), c.wantIndex) << c.name;
    EXPECT_EQ(reads, firstReads) << c.name << ": the file is read at the first fill only";
    EXPECT_EQ(reader->CurrentPosition(), c.skip + c.fieldBytes) << c.name;
    EXPECT_FALSE(reader->Failure()) << c.name;
  }
}

TEST(DescriptionReader, AbsoluteReadsMoveTheBufferOnlyOutsideIt) {
  int reads = 0;
  auto reader = ReaderOn(Counting(3000), &reads);
  reader->FillBuffer(500);
  const int firstReads = reads;
  EXPECT_EQ(reader->ReadByte(700), 700 % 251);
  EXPECT_EQ(reader->ReadByte(1499), 1499 % 251);  // last buffered byte
  EXPECT_EQ(reader->BufferStart(), 500);
  EXPECT_EQ(reader->ReadByte(1500), 1500 % 251);  // just beyond: reload there
  EXPECT_EQ(reader->BufferStart(), 1500);
  EXPECT_EQ(reader->ReadByte(1200), 1200 % 251);  // before bufferStart: reload
  EXPECT_EQ(reader->BufferStart(), 1200);
  EXPECT_EQ(reader->BufferCount(), 1000);
  EXPECT_EQ(reader->CurrentPosition(), 1201);
  // The file was read whole at the first fill; reloads take no file access.
  EXPECT_EQ(reads, firstReads);
}

TEST(DescriptionReader, IntegersAreLittleEndianAndSigned) {
  auto reader = ReaderOn(Bytes({0x07, 0x34, 0x12, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF}));
  reader->FillBuffer(0);
  EXPECT_EQ(reader->ReadByte(), 7);
  EXPECT_EQ(reader->ReadInteger(), 0x1234);
  EXPECT_EQ(reader->ReadInteger(), -2);
  EXPECT_EQ(reader->ReadLong(), 0x12345678);
  EXPECT_EQ(reader->ReadLong(), -1);
  EXPECT_FALSE(reader->Failure());
}

TEST(DescriptionReader, TextsExpandPackedBlanksExceptAtMinusOne) {
  struct Case {
    int32_t position;
    std::string want;
  };
  const Case cases[] = {
      {kAtCurrent, "A B C"},
      {-5, "A B C"},  // other negative values count as 0
      {kAsStored, "\xC1\xC2" "C"},
      {1, "A B C"},
  };
  for (const auto& c : cases) {
    auto reader = ReaderOn(Bytes({0x00, 0x03, 0xC1, 0xC2, 0x43, 0x09}));
    reader->FillBuffer(0);
    reader->ReadByte();
    EXPECT_EQ(reader->ReadText(c.position).Str(), c.want) << c.position;
    // The position is the byte after the stored characters, whatever
    // expansion made of them.
    EXPECT_EQ(reader->CurrentPosition(), 5) << c.position;
    EXPECT_EQ(reader->ReadByte(), 9);
  }
}

TEST(DescriptionReader, TextIntoASmallerDestinationIsCut) {
  auto reader = ReaderOn(Bytes({0x06, 'A', 'B', 'C', 'D', 'E', 'F', 0x2A}));
  reader->FillBuffer(0);
  text::CountedString<4> small;
  reader->ReadText(small);
  EXPECT_EQ(small.Str(), "ABCD");
  EXPECT_EQ(reader->ReadByte(), 0x2A);  // the whole field was consumed
}

TEST(DescriptionReader, TextWhoseLengthByteEndsTheBufferReloadsForItsCharacters) {
  std::vector<uint8_t> bytes(999, 0);
  bytes.push_back(3);
  for (char c : std::string("XYZ")) bytes.push_back(static_cast<uint8_t>(c));
  auto reader = ReaderOn(bytes);
  reader->FillBuffer(0);
  std::vector<uint8_t> skip(200);
  for (int i = 0; i < 5; ++i) reader->ReadRaw(std::span(skip).first(i < 4 ? 200 : 199));
  EXPECT_EQ(reader->ReadText().Str(), "XYZ");
  EXPECT_EQ(reader->BufferStart(), 1000);
  EXPECT_EQ(reader->CurrentPosition(), 1003);
  EXPECT_FALSE(reader->Failure());
}

TEST(DescriptionReader, ReadingPastTheEndIsReportedAndGivesZeros) {
  auto reader = ReaderOn(Bytes({0x05, 'A', 'B'}));
  reader->FillBuffer(0);
  EXPECT_EQ(reader->ReadText().Str(), std::string(5, '\0'));
  ASSERT_TRUE(reader->Failure());
  EXPECT_EQ(reader->Failure()->kind, ReadFailure::Kind::kPastEnd);
  EXPECT_EQ(reader->Failure()->position, 1);
  EXPECT_EQ(reader->CurrentPosition(), 6);
  // The first failure is kept; later reads go on giving zeros.
  EXPECT_EQ(reader->ReadLong(), 0);
  EXPECT_EQ(reader->Failure()->position, 1);
  reader->ClearFailure();
  EXPECT_EQ(reader->ReadByte(2), 'B');
  EXPECT_FALSE(reader->Failure());
  EXPECT_EQ(reader->ReadByte(3), 0);  // at the end exactly
  EXPECT_TRUE(reader->Failure());
}

TEST(DescriptionReader, FailedFileReadIsReportedWithItsDosError) {
  DescriptionReader reader;
  reader.Open(std::make_unique<FailingFile>(), "BAD.INP");
  reader.FillBuffer(0);
  EXPECT_EQ(reader.ReadInteger(), 0);
  ASSERT_TRUE(reader.Failure());
  EXPECT_EQ(reader.Failure()->kind, ReadFailure::Kind::kFileError);
  EXPECT_EQ(reader.Failure()->error, platform::DosError::kReadFault);
}

TEST(DescriptionReader, ClosedReaderReportsAnInvalidHandle) {
  auto reader = ReaderOn(Bytes({1, 2, 3}));
  reader->Close();
  EXPECT_FALSE(reader->IsOpen());
  reader->FillBuffer(0);
  EXPECT_EQ(reader->ReadByte(), 0);
  ASSERT_TRUE(reader->Failure());
  EXPECT_EQ(reader->Failure()->error, platform::DosError::kInvalidHandle);
}

}  // namespace
}  // namespace description_test
