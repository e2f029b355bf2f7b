// The options file: where it lives, first start, repair, and a failed write.
#include "options/optionsFile.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <variant>

#include "platform/faultyHostFiles.h"
#include "support/temporaryDirectory.h"

namespace options {
namespace {

using testing_support::TemporaryDirectory;

std::string ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class OptionsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* d : {"WORK", "QEL", "OTHER"}) ASSERT_EQ(mkdir((c / d).c_str(), 0755), 0);
    files = MakeFiles();
  }
  platform::DosFileSystem MakeFiles(std::unique_ptr<platform::HostFiles> host = platform::NativeHostFiles()) {
    const auto map = platform::ParseDriveMap("C=" + c.Path() + ";D=" + d.Path());
    platform::DosFileSystem fs(map.Value(), std::move(host));
    EXPECT_TRUE(fs.ChangeDirectory("C:\\WORK"));
    return fs;
  }

  TemporaryDirectory c{"zerudaro-c"};
  TemporaryDirectory d{"zerudaro-d"};
  platform::DosFileSystem files{platform::DriveMap{}};
};

TEST_F(OptionsFileTest, FileNameFollowsHomeAndUser) {
  ASSERT_EQ(mkdir((d / "QEL").c_str(), 0755), 0);
  struct Case {
    std::string qel;
    std::optional<std::string> user;
    std::string expected;
  };
  const Case cases[] = {
      {"", std::nullopt, "C:\\QEL\\ZERUDARO.DEF"},        // \QEL exists on C:
      {"D:\\QEL\\", std::nullopt, "D:\\QEL\\ZERUDARO.DEF"},  // one trailing backslash goes
      {"\\NOWHERE", std::nullopt, "C:\\WORK\\ZERUDARO.DEF"},  // missing: the current directory
      {"..", std::nullopt, "\\ZERUDARO.DEF"},               // a drive's root is the empty text
      {"qel", std::nullopt, "C:\\WORK\\ZERUDARO.DEF"},       // relative: C:\WORK\QEL does not exist
      {"\\QEL", "USER01  ", "C:\\QEL\\USER01.DEF"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(OptionsFileName(files, {k.qel, k.user}), k.expected) << "QEL=" << k.qel;
    EXPECT_EQ(files.CurrentDirectory().Value(), "C:\\WORK") << "the current directory comes back";
  }
  ASSERT_TRUE(files.ChangeDirectory("C:\\"));
  EXPECT_EQ(OptionsFileName(files, {"\\", std::nullopt}), "\\ZERUDARO.DEF");
}

TEST_F(OptionsFileTest, FirstStartWritesTheRecordWithTheProgramDirectory) {
  const OptionsEnvironment environment{"\\NOWHERE", std::nullopt};
  ProgramOptions options;
  options.autoFieldHelp = 1;  // whatever was in memory is replaced by the file's (none)
  LoadOptions(files, environment, options, "C:\\PROGS");
  EXPECT_EQ(options.autoFieldHelp, 0);
  EXPECT_EQ(options.defaultDataDirectory, std::string_view("C:\\PROGS"));
  EXPECT_EQ(options.optionsFileName, std::string_view("C:\\WORK\\ZERUDARO.DEF"));

  const std::string bytes = ReadHostFile(c / "WORK/ZERUDARO.DEF");
  ASSERT_EQ(bytes.size(), kOptionsRecordBytes);
  EXPECT_EQ(bytes[3], 8);
  EXPECT_EQ(bytes.substr(4, 8), "C:\\PROGS");
  EXPECT_EQ(bytes[70], 20);
  EXPECT_EQ(bytes.substr(71, 20), "C:\\WORK\\ZERUDARO.DEF");
  EXPECT_FALSE(std::ifstream(c / "WORK/ZERUDARO.$$$").good());
}

TEST_F(OptionsFileTest, AFileFromAnotherHomeIsRepairedAndKeepsItsFlags) {
  ProgramOptions foreign;
  foreign.copyPreviousData = 1;
  foreign.postScriptPrinter = 1;
  foreign.defaultDataDirectory = "D:\\DATA";
  foreign.optionsFileName = "C:\\OTHER\\ZERUDARO.DEF";
  const OptionsRecord record = EncodeOptions(foreign);
  std::ofstream(c / "QEL/ZERUDARO.DEF", std::ios::binary)
      .write(reinterpret_cast<const char*>(record.data()), record.size());

  ProgramOptions options;
  LoadOptions(files, {"C:\\QEL", std::nullopt}, options, "C:\\PROGS");
  EXPECT_EQ(options.copyPreviousData, 1);
  EXPECT_EQ(options.postScriptPrinter, 1);
  EXPECT_EQ(options.defaultDataDirectory, std::string_view("C:\\PROGS"));
  EXPECT_EQ(options.optionsFileName, std::string_view("C:\\QEL\\ZERUDARO.DEF"));

  // Now it is ours: a second start reads it as it is.
  options.defaultDataDirectory = "C:\\MINE";
  EXPECT_TRUE(SaveOptions(files, {"C:\\QEL", std::nullopt}, options));
  ProgramOptions again;
  LoadOptions(files, {"C:\\QEL", std::nullopt}, again, "C:\\PROGS");
  EXPECT_EQ(again, options);
}

// The file is the bare record: every field at its own offset, texts as a
// length byte and their characters.
TEST(OptionsRecord, FieldsSitAtTheirOffsets) {
  ProgramOptions options;
  options.autoFieldHelp = 11;
  options.copyPreviousData = 12;
  options.startInMetric = 13;
  options.defaultDataDirectory = std::string(64, 'D');
  options.autoAddPages = 14;
  options.shortInput = 15;
  options.optionsFileName = std::string(80, 'N');
  options.postScriptPrinter = 16;
  const OptionsRecord record = EncodeOptions(options);
  const std::string bytes(record.begin(), record.end());
  EXPECT_EQ(record[0], 11);
  EXPECT_EQ(record[1], 12);
  EXPECT_EQ(record[2], 13);
  EXPECT_EQ(record[3], 64);
  EXPECT_EQ(bytes.substr(4, 64), std::string(64, 'D'));
  EXPECT_EQ(record[68], 14);
  EXPECT_EQ(record[69], 15);
  EXPECT_EQ(record[70], 80);
  EXPECT_EQ(bytes.substr(71, 80), std::string(80, 'N'));
  EXPECT_EQ(record[151], 16);
  EXPECT_EQ(DecodeOptions(record), options);
}

TEST_F(OptionsFileTest, ShortFileReadsZerosAndDamagedLengthsAreCut) {
  std::string bytes(10, '\0');
  bytes[3] = static_cast<char>(200);  // a length past the text's capacity
  bytes[0] = 1;
  OptionsRecord record{};
  std::copy(bytes.begin(), bytes.end(), record.begin());
  const ProgramOptions decoded = DecodeOptions(record);
  EXPECT_EQ(decoded.autoFieldHelp, 1);
  EXPECT_EQ(decoded.defaultDataDirectory.Length(), 64u);
  EXPECT_EQ(decoded.shortInput, 0);
  EXPECT_EQ(ToggledFlag(0), 1);
  EXPECT_EQ(ToggledFlag(1), 0);
  EXPECT_EQ(ToggledFlag(7), 0);
}

TEST_F(OptionsFileTest, AFailedWriteLeavesTheOldFile) {
  const OptionsEnvironment environment{"C:\\QEL", std::nullopt};
  ProgramOptions options;
  LoadOptions(files, environment, options, "C:\\PROGS");
  const std::string before = ReadHostFile(c / "QEL/ZERUDARO.DEF");
  ASSERT_EQ(before.size(), kOptionsRecordBytes);

  auto faulty = std::make_unique<platform::FaultyHostFiles>(platform::NativeHostFiles());
  faulty->FailAt(platform::HostOperation::kWrite, 1);
  files = MakeFiles(std::move(faulty));
  options.autoFieldHelp = 1;
  EXPECT_FALSE(SaveOptions(files, environment, options));
  EXPECT_EQ(ReadHostFile(c / "QEL/ZERUDARO.DEF"), before);
  EXPECT_FALSE(std::ifstream(c / "QEL/ZERUDARO.$$$").good());
}

}  // namespace
}  // namespace options
