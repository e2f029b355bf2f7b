#include "text/textFileLines.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/dosFile.h"
#include "platform/hostFiles.h"

namespace {

using platform::DosError;
using platform::DosStatus;

// A host file that keeps what reaches it, counts its commits, and fails the
// writes a test names (a disk that fills, a printer that is off).
struct Sink {
  std::string bytes;
  int commits = 0;
  int failWrite = 0;  // the nth write from now fails; 0 none
  DosError error = DosError::kDiskFull;
};

class SinkStream final : public platform::HostStream {
 public:
  explicit SinkStream(Sink& sink) : sink_(sink) {}
  platform::DosResult<size_t> Read(std::span<uint8_t>) override { return DosError::kAccessDenied; }
  DosStatus Write(std::span<const uint8_t> source) override {
    if (sink_.failWrite > 0 && --sink_.failWrite == 0) return sink_.error;
    sink_.bytes.append(source.begin(), source.end());
    return platform::DosOk();
  }
  platform::DosResult<uint64_t> Seek(int64_t, platform::SeekOrigin) override { return uint64_t{sink_.bytes.size()}; }
  DosStatus Commit() override {
    ++sink_.commits;
    return platform::DosOk();
  }
  DosStatus Close() override { return platform::DosOk(); }

 private:
  Sink& sink_;
};

platform::DosTextFile Open(Sink& sink, bool device = false) {
  return platform::DosTextFile(platform::DosFile(std::make_unique<SinkStream>(sink), platform::DosAccess::kWrite),
                               platform::DosTextFile::Mode::kWrite, device);
}

TEST(TextFileLines, WritesTextAndLines) {
  Sink sink;
  platform::DosTextFile file = Open(sink);
  EXPECT_TRUE(text::WriteTextOk(file, "CARD 1"));
  EXPECT_TRUE(text::WriteLineOk(file, " 12.5"));
  EXPECT_TRUE(text::WriteLineOk(file, ""));
  EXPECT_EQ(sink.bytes, "CARD 1 12.5\r\n\r\n");
  EXPECT_EQ(sink.commits, 0);  // a disk file is not pushed on every write
}

TEST(TextFileLines, DeviceIsPushedOnEveryWrite) {
  Sink sink;
  platform::DosTextFile printer = Open(sink, true);
  EXPECT_TRUE(text::WriteTextOk(printer, "\f"));
  EXPECT_TRUE(text::WriteLineOk(printer, "REPORT"));
  EXPECT_EQ(sink.bytes, "\fREPORT\r\n");
  EXPECT_EQ(sink.commits, 2);
}

TEST(TextFileLines, FailureIsFalseAndClearedForTheNextWrite) {
  for (const DosError error : {DosError::kDiskFull, DosError::kWriteFault}) {
    Sink sink;
    sink.error = error;
    platform::DosTextFile file = Open(sink);
    sink.failWrite = 2;
    EXPECT_TRUE(text::WriteLineOk(file, "first"));
    EXPECT_FALSE(text::WriteLineOk(file, "second"));
    EXPECT_EQ(file.Status(), DosError::kNone);  // read and cleared: no error stop later
    EXPECT_TRUE(text::WriteTextOk(file, "third"));
    EXPECT_EQ(sink.bytes, "first\r\nthird");
  }
  // A file that is not open for writing is a failure, never a stop.
  platform::DosTextFile closed;
  EXPECT_FALSE(text::WriteTextOk(closed, "x"));
  EXPECT_FALSE(text::WriteLineOk(closed, "x"));
  EXPECT_EQ(closed.Status(), DosError::kNone);
}

}  // namespace
