// Where the reader takes a field's bytes from, field kinds, positions and what it says about a
// file that ends too soon or cannot be read.
#include "description/descriptionReader.h"

#include <gtest/gtest.h>

#include <numeric>

#include "descriptionFixtures.h"

namespace description_test {
namespace {

// Byte i holds i % 251, so a test can work out the byte expected at any file position. Because 251
// does not divide the buffer's 1000, positions one buffer load apart differ: position 0 holds 0,
// position 1000 holds 247.
std::vector<uint8_t> Counting(size_t n) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i % 251);
  return bytes;
}

struct PlaceCase {
  const char* name;
  int skip;        // bytes read before the field
  int fieldBytes;  // 6: a real; other: a raw field of that many bytes
};

TEST(DescriptionReader, FieldsReadTheirOwnBytesWhereverTheyLieWithTheFileReadOnce) {
  // Around the end of the 1000-byte buffer the format was made for: no
  // field is split or shifted there.
  const PlaceCase cases[] = {
      {"real at 995", 995, 6},
      {"raw 5 at 995, ending at 1000", 995, 5},
      {"raw 7 at 995", 995, 7},
      {"byte at 999", 999, 1},
      {"real at 994", 994, 6},
  };
  for (const auto& c : cases) {
    int reads = 0;
    auto reader = ReaderOn(Counting(3000), &reads);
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
    EXPECT_EQ(reads, 1) << c.name << ": the file is read at the first read only";
    EXPECT_EQ(reader->CurrentPosition(), c.skip + c.fieldBytes) << c.name;
    EXPECT_FALSE(reader->Failure()) << c.name;
  }
}

TEST(DescriptionReader, AbsoluteReadsGoBothWaysWithoutReadingTheFileAgain) {
  int reads = 0;
  auto reader = ReaderOn(Counting(3000), &reads);
  reader->Seek(500);
  EXPECT_EQ(reader->ReadByte(), 500 % 251);
  EXPECT_EQ(reader->ReadByte(700), 700 % 251);
  EXPECT_EQ(reader->ReadByte(1499), 1499 % 251);
  EXPECT_EQ(reader->ReadByte(1500), 1500 % 251);
  EXPECT_EQ(reader->ReadByte(1200), 1200 % 251);  // back again
  EXPECT_EQ(reader->CurrentPosition(), 1201);
  EXPECT_EQ(reader->ReadByte(), 1201 % 251);
  EXPECT_EQ(reads, 1);
}

TEST(DescriptionReader, ALargeFileIsReadOnlyAsFarAsTheReadsReach) {
  int reads = 0;
  auto reader = ReaderOn(Counting(3 << 20), &reads);
  EXPECT_EQ(reader->ReadByte(10), 10 % 251);
  EXPECT_LT(reader->ByteCount(), size_t{1} << 20);
  EXPECT_EQ(reader->ReadByte(2 << 20), (2 << 20) % 251);
  EXPECT_GT(reader->ByteCount(), size_t{2} << 20);
  EXPECT_LT(reader->ByteCount(), size_t{3} << 20);
  EXPECT_EQ(reader->ReadByte(100), 100 % 251);  // from the block, not the file
  const int readsSoFar = reads;
  EXPECT_EQ(reader->ReadByte(200), 200 % 251);
  EXPECT_EQ(reads, readsSoFar);
  EXPECT_FALSE(reader->Failure());
}

TEST(DescriptionReader, IntegersAreLittleEndianAndSigned) {
  auto reader = ReaderOn(Bytes({0x07, 0x34, 0x12, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF}));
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
  text::CountedString<4> small;
  reader->ReadText(small);
  EXPECT_EQ(small.Str(), "ABCD");
  EXPECT_EQ(reader->ReadByte(), 0x2A);  // the whole field was consumed
}

TEST(DescriptionReader, TextWhoseLengthByteEndsAThousandBytesHasItsCharactersAfterIt) {
  std::vector<uint8_t> bytes(999, 0);
  bytes.push_back(3);
  for (char c : std::string("XYZ")) bytes.push_back(static_cast<uint8_t>(c));
  auto reader = ReaderOn(bytes);
  std::vector<uint8_t> skip(200);
  for (int i = 0; i < 5; ++i) reader->ReadRaw(std::span(skip).first(i < 4 ? 200 : 199));
  EXPECT_EQ(reader->ReadText().Str(), "XYZ");
  EXPECT_EQ(reader->CurrentPosition(), 1003);
  EXPECT_FALSE(reader->Failure());
}

TEST(DescriptionReader, ReadingPastTheEndIsReportedAndGivesZeros) {
  auto reader = ReaderOn(Bytes({0x05, 'A', 'B'}));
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
  EXPECT_EQ(reader.ReadInteger(), 0);
  ASSERT_TRUE(reader.Failure());
  EXPECT_EQ(reader.Failure()->kind, ReadFailure::Kind::kFileError);
  EXPECT_EQ(reader.Failure()->error, platform::DosError::kReadFault);
}

TEST(DescriptionReader, ClosedReaderReportsAnInvalidHandle) {
  auto reader = ReaderOn(Bytes({1, 2, 3}));
  reader->Close();
  EXPECT_FALSE(reader->IsOpen());
  EXPECT_EQ(reader->ReadByte(), 0);
  ASSERT_TRUE(reader->Failure());
  EXPECT_EQ(reader->Failure()->error, platform::DosError::kInvalidHandle);
}

}  // namespace
}  // namespace description_test
