// Text files: line ends written and read, Ctrl-Z, long lines, the kept
// status, and a disk that fills part-way.
#include "platform/dosTextFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "platform/faultyHostFiles.h"
#include "support/temporaryDirectory.h"

namespace platform {
namespace {

using testing_support::TemporaryDirectory;

class DosTextFileTest : public ::testing::Test {
 protected:
  DosFileSystem MakeFiles(std::unique_ptr<HostFiles> host = NativeHostFiles()) {
    return DosFileSystem(ParseDriveMap("C=" + tree.Path()).Value(), std::move(host));
  }
  void WriteHostFile(const std::string& name, const std::string& bytes) {
    std::ofstream(tree / name, std::ios::binary) << bytes;
  }
  std::string ReadHostFile(const std::string& name) {
    std::ifstream in(tree / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::vector<std::string> Lines(const std::string& bytes, size_t capacity = 255) {
    WriteHostFile("IN.TXT", bytes);
    auto file = DosTextFile::OpenRead(files, "C:\\IN.TXT");
    EXPECT_TRUE(file);
    std::vector<std::string> lines;
    while (auto line = file->ReadLine(capacity)) lines.push_back(*line);
    EXPECT_TRUE(file->AtEnd());
    EXPECT_EQ(file->TakeStatus(), DosError::kNone);
    return lines;
  }

  // Must stay declared before files, whose initialiser calls MakeFiles and reads tree.Path().
  TemporaryDirectory tree{"zerudaro-text"};
  DosFileSystem files = MakeFiles();
};

TEST_F(DosTextFileTest, LinesAreWrittenWithCarriageReturnAndLineFeed) {
  auto file = DosTextFile::Create(files, "C:\\OUT.TXT");
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->Write("CARD "));
  EXPECT_TRUE(file->WriteLine("1"));
  EXPECT_TRUE(file->WriteLine(""));
  EXPECT_TRUE(file->Flush());
  EXPECT_EQ(file->Close(), DosError::kNone);
  EXPECT_EQ(ReadHostFile("OUT.TXT"), "CARD 1\r\n\r\n");
}

TEST_F(DosTextFileTest, ReadsEveryLineEndAndStopsAtCtrlZ) {
  const struct {
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\nB\n", {"A", "B"}},
      {"A\rB\r", {"A", "B"}},
      {"A\r\nB", {"A", "B"}},  // the last line needs no end
      {"A\r\r\nB", {"A", "", "B"}},
      {"A\n\rB", {"A", "", "B"}},
      {"\r\n", {""}},
      {"", {}},
      {"A\r\nB\x1A" "C\r\n", {"A", "B"}},
      {"\x1A" "A", {}},
      {std::string("A\0B\r\n", 5), {std::string("A\0B", 3)}},
  };
  for (const auto& c : cases) EXPECT_EQ(Lines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
}

TEST_F(DosTextFileTest, LongLinesAreCutAndTheirRestSkipped) {
  // With room for 3, "ABCDEF" gives "ABC", and "DEF" must not turn up as the next line.
  EXPECT_EQ(Lines("ABCDEF\r\nGH\r\nIJKL", 3), (std::vector<std::string>{"ABC", "GH", "IJK"}));
  // The skipped rest is 8920 characters here and ends in a lone CR, after which "Z" must still be
  // found.
  const std::string longer(9000, 'y');
  EXPECT_EQ(Lines(longer + "\rZ", 80), (std::vector<std::string>{longer.substr(0, 80), "Z"}));
}

TEST_F(DosTextFileTest, LinesAcrossTheReadBlocksComeWhole) {
  const size_t block = DosTextFile::kBlockBytes;
  // Filler lines of 99 characters and CR LF, then a last one to reach the place.
  const auto upTo = [](size_t bytes) {
    std::string text;
    while (text.size() + 101 + 101 <= bytes) text += std::string(99, 'f') + "\r\n";
    // The loop stops with 101 to 201 bytes to go, so this line has 99 to 199 letters. The
    // subtraction cannot wrap, and the line stays under the default capacity of 255.
    return text + std::string(bytes - text.size() - 2, 'g') + "\r\n";
  };
  // 201 bytes short of the block: the 200 of tail fill it up to block - 1, leaving one place for
  // the byte under test.
  const std::string before = upTo(block - 201);
  // Each filler line holds exactly one LF, so this is their number.
  const size_t fillerLines = std::count(before.begin(), before.end(), '\n');
  const std::string tail(200, 't');  // with it, the next byte is the block's last
  const struct {
    const char* name;
    std::string bytes;
    std::vector<std::string> lastLines;
  } cases[] = {
      {"CR the block's last byte, LF the next's first", before + tail + "\r\nNEXT\r\n", {tail, "NEXT"}},
      {"CR the block's last byte, no LF", before + tail + "\rNEXT", {tail, "NEXT"}},
      {"LF the block's last byte", before + tail + "\nNEXT", {tail, "NEXT"}},
      {"a line that the block ends in", before + tail + "tail\r\nNEXT", {tail + "tail", "NEXT"}},
      {"Ctrl-Z first in the next block", before + tail + "\n\x1A" "NOT", {tail}},
      {"a line longer than a block", std::string(block + 5000, 'L') + "\r\nNEXT", {std::string(255, 'L'), "NEXT"}},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> lines = Lines(c.bytes);
    ASSERT_GE(lines.size(), c.lastLines.size()) << c.name;
    // Only the lines around the block's edge are compared in full. The size check above keeps the
    // start of this range inside the vector.
    const std::vector<std::string> last(lines.end() - static_cast<std::ptrdiff_t>(c.lastLines.size()), lines.end());
    EXPECT_EQ(last, c.lastLines) << c.name;
    // True for the cases built on the filler, not for the one of 'L's. Their total shows that no
    // filler line was lost or read twice.
    if (c.bytes.starts_with('f')) {
      EXPECT_EQ(lines.size(), fillerLines + c.lastLines.size()) << c.name;
    }
  }
}

TEST_F(DosTextFileTest, AppendWritesOverAnEndingCtrlZ) {
  WriteHostFile("LOG.TXT", "A\r\n\x1A");
  {
    // There is no Close call: the end of this block destroys the file, and the line must be on the
    // host by then. The lower-case name also has to find LOG.TXT.
    auto file = DosTextFile::Append(files, "C:\\log.txt");
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->WriteLine("B"));
  }
  // Had the Ctrl-Z stayed, "B" would lie behind it, where a reader stops before reaching it.
  EXPECT_EQ(ReadHostFile("LOG.TXT"), "A\r\nB\r\n");
  // Append does not create a missing file, unlike Create.
  EXPECT_EQ(DosTextFile::Append(files, "C:\\NOPE.TXT").Error(), DosError::kFileNotFound);
}

TEST_F(DosTextFileTest, AnErrorIsKeptUntilReadAndBlocksLaterCalls) {
  WriteHostFile("IN.TXT", "A\r\n");
  auto file = DosTextFile::OpenRead(files, "C:\\IN.TXT");
  ASSERT_TRUE(file);
  // The file is open for reading only, so this fails and leaves the status that the next call runs
  // into.
  EXPECT_FALSE(file->WriteLine("X"));
  EXPECT_FALSE(file->ReadLine(80));  // nothing while an error is kept
  EXPECT_EQ(file->TakeStatus(), DosError::kNotOpenForOutput);
  EXPECT_EQ(file->TakeStatus(), DosError::kNone);
  // The refused ReadLine consumed nothing, so the first line is still there once the status has
  // been taken.
  EXPECT_EQ(file->ReadLine(80), "A");
  EXPECT_EQ(file->Close(), DosError::kNone);
  EXPECT_FALSE(file->WriteLine("X"));
  EXPECT_EQ(file->TakeStatus(), DosError::kFileNotOpen);
}

TEST_F(DosTextFileTest, ADiskThatFillsPartWayFailsFromThatLineOn) {
  auto host = std::make_unique<FaultyHostFiles>();
  // Host writes 1 and 2 succeed, the third and all later ones fail. The results below therefore
  // need "ONE" and "TWO" to take no more than two writes between them.
  host->FailAt(HostOperation::kWrite, 3, DosError::kDiskFull, /*persistent=*/true);
  // Replaces the fixture's file system before the file is created, so that its writes go through
  // the faulty host.
  files = MakeFiles(std::move(host));
  auto file = DosTextFile::Create(files, "C:\\DATA.DAT");
  ASSERT_TRUE(file);
  std::vector<bool> written;
  std::vector<DosError> statuses;
  for (const char* line : {"ONE", "TWO", "THREE", "FOUR"}) {
    written.push_back(file->WriteLine(line));
    // Taking the status clears it, so "FOUR" is really tried and earns its own kDiskFull instead
    // of being blocked by the error of "THREE".
    statuses.push_back(file->TakeStatus());
  }
  EXPECT_EQ(written, (std::vector<bool>{true, true, false, false}));
  EXPECT_EQ(statuses, (std::vector<DosError>{DosError::kNone, DosError::kNone, DosError::kDiskFull,
                                             DosError::kDiskFull}));
  // The failed lines were already reported, so closing neither tries them again nor repeats their
  // error.
  EXPECT_EQ(file->Close(), DosError::kNone);
  EXPECT_EQ(ReadHostFile("DATA.DAT"), "ONE\r\nTWO\r\n");
}

TEST_F(DosTextFileTest, AFailedCloseIsReported) {
  auto host = std::make_unique<FaultyHostFiles>();
  // Without the persistent flag, only the first close is set to fail.
  host->FailAt(HostOperation::kClose, 1, DosError::kWriteFault);
  files = MakeFiles(std::move(host));
  auto file = DosTextFile::Create(files, "C:\\DATA.DAT");
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->WriteLine("ONE"));
  EXPECT_EQ(file->Close(), DosError::kWriteFault);
  // The error is returned by Close and also kept, so a caller that looks only at the status still
  // learns of it.
  EXPECT_EQ(file->TakeStatus(), DosError::kWriteFault);
}

}  // namespace
}  // namespace platform
