// The options file: where it lives, first start, repair, and a failed write.
#include "options/optionsFile.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <variant>

#include "platform/faultyHostFiles.h"
#include "support/temporaryDirectory.h"

namespace options {
namespace {

using testing_support::TemporaryDirectory;

// Returns the raw bytes of a host file. A file that cannot be opened reads as an empty string, so
// tests that depend on its presence check the size as well.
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
  // Starts with an empty drive map and is replaced in SetUp, once the directories exist.
  platform::DosFileSystem files{platform::DriveMap{}};
};

TEST_F(OptionsFileTest, FileNameFollowsHomeAndUser) {
  ASSERT_EQ(mkdir((d / "QEL").c_str(), 0755), 0);
  struct Case {
    std::string qel;
    std::optional<std::string> user;
    std::string expected;
  };
  // From C:\WORK the home ".." is the root, whose text is empty, so only the backslash and the
  // file name remain. In the last case the user name loses its two trailing blanks and takes the
  // place of ZERUDARO.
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
  // The same empty root text must result when the home is the root itself.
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
  // Texts are stored as a length byte and then the characters: C:\PROGS has 8, and the file name
  // at offset 70 has 20.
  EXPECT_EQ(bytes[3], 8);
  EXPECT_EQ(bytes.substr(4, 8), "C:\\PROGS");
  EXPECT_EQ(bytes[70], 20);
  EXPECT_EQ(bytes.substr(71, 20), "C:\\WORK\\ZERUDARO.DEF");
  // The temporary file used while writing must be gone afterwards.
  EXPECT_FALSE(std::ifstream(c / "WORK/ZERUDARO.$$$").good());
}

TEST_F(OptionsFileTest, AFileFromAnotherHomeIsRepairedAndKeepsItsFlags) {
  ProgramOptions foreign;
  foreign.copyPreviousData = 1;
  foreign.postScriptPrinter = 1;
  foreign.defaultDataDirectory = "D:\\DATA";
  // The record names C:\OTHER as its place but is stored in C:\QEL. This mismatch triggers the
  // repair, which replaces both texts and keeps the flags.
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
  // The stored name now matches the place, so the next load keeps C:\MINE and does not put
  // C:\PROGS over it.
  EXPECT_TRUE(SaveOptions(files, {"C:\\QEL", std::nullopt}, options));
  ProgramOptions again;
  LoadOptions(files, {"C:\\QEL", std::nullopt}, again, "C:\\PROGS");
  EXPECT_EQ(again, options);
}

// The file is the bare record: every field at its own offset, texts as a
// length byte and their characters.
TEST(OptionsRecord, FieldsSitAtTheirOffsets) {
  ProgramOptions options;
  // Each flag gets its own value from 11 to 16, so two exchanged fields would show. The texts are
  // filled to capacity, which puts the next field right behind them: 4 + 64 = 68 and 71 + 80 =
  // 151.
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
  // 200 is more than the 64 characters the directory can hold, so decoding has to cut it to 64.
  bytes[3] = static_cast<char>(200);  // a length past the text's capacity
  bytes[0] = 1;
  // Zeroed first: only ten bytes are copied in, and the fields behind them, such as shortInput at
  // offset 69, read as 0.
  OptionsRecord record{};
  std::copy(bytes.begin(), bytes.end(), record.begin());
  const ProgramOptions decoded = DecodeOptions(record);
  EXPECT_EQ(decoded.autoFieldHelp, 1);
  EXPECT_EQ(decoded.defaultDataDirectory.Length(), 64u);
  EXPECT_EQ(decoded.shortInput, 0);
  EXPECT_EQ(ToggledFlag(0), 1);
  EXPECT_EQ(ToggledFlag(1), 0);
  // Any value other than 0 counts as on, so 7 switches to 0.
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

// The temporary file is ours alone: one a killed run left is replaced, even
// read-only; a link, a directory or a FIFO of its name is left alone and
// nothing is written through it.
TEST_F(OptionsFileTest, TheTemporaryFileIsMadeAnewAndNothingOfItsNameIsFollowed) {
  const OptionsEnvironment environment{"C:\\QEL", std::nullopt};
  ProgramOptions options;
  LoadOptions(files, environment, options, "C:\\PROGS");
  const std::string before = ReadHostFile(c / "QEL/ZERUDARO.DEF");
  const std::string temporary = c / "QEL/ZERUDARO.$$$";
  std::ofstream(c / "TARGET") << "precious";

  std::ofstream(temporary) << "left by a killed run";
  ASSERT_EQ(chmod(temporary.c_str(), 0444), 0);
  options.autoFieldHelp = 1;
  EXPECT_TRUE(SaveOptions(files, environment, options));
  EXPECT_FALSE(std::filesystem::exists(temporary));
  const std::string saved = ReadHostFile(c / "QEL/ZERUDARO.DEF");
  EXPECT_NE(saved, before);

  const std::vector<std::function<void()>> blockers = {
      [&] { std::filesystem::create_symlink(c / "TARGET", temporary); },
      [&] { std::filesystem::create_symlink(c / "MISSING", temporary); },
      [&] { std::filesystem::create_directory(temporary); },
      [&] { ASSERT_EQ(mkfifo(temporary.c_str(), 0600), 0); },
  };
  for (size_t i = 0; i < blockers.size(); ++i) {
    SCOPED_TRACE(i);
    blockers[i]();
    options.autoFieldHelp = 0;
    EXPECT_FALSE(SaveOptions(files, environment, options));
    EXPECT_EQ(ReadHostFile(c / "QEL/ZERUDARO.DEF"), saved);
    EXPECT_EQ(ReadHostFile(c / "TARGET"), "precious");
    EXPECT_FALSE(std::filesystem::exists(c / "MISSING"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
    std::filesystem::remove(temporary);
  }
}

// A signal at every host call of the write, in a child process: the options
// file is the old record or the new one, whole, and a signal that can be
// caught takes the temporary file with it.
TEST_F(OptionsFileTest, ASignalDuringTheWriteLeavesNoTemporaryFile) {
  const OptionsEnvironment environment{"C:\\QEL", std::nullopt};
  ProgramOptions options;
  LoadOptions(files, environment, options, "C:\\PROGS");
  const std::string before = ReadHostFile(c / "QEL/ZERUDARO.DEF");
  for (const int signal : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) {
    int finished = 0;
    for (int step = 1; finished == 0; ++step) {
      SCOPED_TRACE(testing::Message() << "signal " << signal << " at call " << step);
      ASSERT_LT(step, 100);
      auto faulty = std::make_unique<platform::FaultyHostFiles>(platform::NativeHostFiles());
      faulty->BeforeEachCall([step, signal, calls = 0](platform::HostOperation) mutable {
        if (++calls == step) raise(signal);
      });
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        files = MakeFiles(std::move(faulty));
        ProgramOptions changed = options;
        changed.autoFieldHelp = 1;
        _exit(SaveOptions(files, environment, changed) ? 0 : 1);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      if (!WIFSIGNALED(status)) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        finished = step;
      }
      const std::string now = ReadHostFile(c / "QEL/ZERUDARO.DEF");
      EXPECT_EQ(now.size(), kOptionsRecordBytes);
      EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(c / "QEL/ZERUDARO.$$$")));
      if (finished == 0) continue;
      EXPECT_NE(now, before);
      ASSERT_TRUE(SaveOptions(files, environment, options));  // the old record again, for the next signal
    }
    EXPECT_GT(finished, 3);
  }
}

}  // namespace
}  // namespace options
