// The commit of a save against host faults, signals, names that differ only
// in case and a directory in the data file's place.
#include "data/dataFileCommit.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "fileDialogues/saveDataFile.h"
#include "dataFileFixture.h"

namespace datafile_test {
namespace {

using platform::HostOperation;

const std::string kOld = "P/OLD\r\n\x1a";
const std::string kOlder = "P/OLDER\r\n\x1a";
const std::string kNew = FileOf({"P/NEW"});

struct CommitTest : DataFileTest {
  std::unique_ptr<data::InputData> data;

  void SetUp() override {
    DataFileTest::SetUp();
    description = Description({{"", 2, {{"P", 2}}, 1, 1}});
    data = NewData();
    SetValues(*data, 1, PageOf(*data, 1, 1, 1), {"C:\\DATA\\HOUSE", "NEW"});
  }
  // Written anew, as a .BAK may be a second name of the data file.
  void OldFiles() const {
    for (const char* name : {"DATA/HOUSE.DAT", "DATA/HOUSE.BAK", "DATA/HOUSE.$$$"}) std::filesystem::remove(drive / name);
    WriteHostFile("DATA/HOUSE.DAT", kOld);
    WriteHostFile("DATA/HOUSE.BAK", kOlder);
  }
  bool Save() {
    input->Key(27);  // for a disk-full report
    return fileDialogues::SaveDataFile(tk, test.machine.files, *data);
  }
};

// Each host call of the commit failing in turn: the data file keeps a whole
// file, the temporary file goes, and only a save that reports success has
// the new contents.
TEST_F(CommitTest, HostFaultsAtEachStep) {
  struct Case {
    const char* what;
    HostOperation operation;
    bool saved;
    std::string backup;
  };
  const Case cases[] = {
      {"the flush to the disk", HostOperation::kCommit, false, kOlder},
      {"the close", HostOperation::kClose, false, kOlder},
      {"the link to the .BAK (copied instead)", HostOperation::kLink, true, kOld},
      {"the rename into place", HostOperation::kRename, false, kOld},
      {"the creation of the temporary file", HostOperation::kOpen, false, kOlder},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OldFiles();
    faults->FailAt(c.operation, faults->Calls(c.operation) + 1, platform::DosError::kWriteFault);
    data->dataChanged = true;
    EXPECT_EQ(Save(), c.saved);
    EXPECT_EQ(HostFile("DATA/HOUSE.DAT"), c.saved ? kNew : kOld);
    EXPECT_EQ(HostFile("DATA/HOUSE.BAK"), c.backup);
    EXPECT_FALSE(HostFileExists("DATA/HOUSE.$$$"));
    EXPECT_EQ(data->dataChanged, !c.saved);
  }
}

// HOUSE.DAT and house.dat in one folder: the DOS name HOUSE.DAT is the
// upper-case one for the save as for opening it; the other is left alone.
TEST_F(CommitTest, HostNamesDifferingOnlyInCase) {
  OldFiles();
  WriteHostFile("DATA/house.dat", "other");
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(Save());
    EXPECT_EQ(HostFile("DATA/HOUSE.DAT"), kNew);
    EXPECT_EQ(HostFile("DATA/HOUSE.BAK"), round == 1 ? kOld : kNew);
    EXPECT_EQ(HostFile("DATA/house.dat"), "other");
    EXPECT_EQ(test.machine.files.HostPathOf("C:\\DATA\\house.dat").Value(), (std::filesystem::canonical(drive.Path()) / "DATA/HOUSE.DAT").string());
  }
  // A lower-case file alone is the data file, and stays under its host name.
  std::filesystem::remove(drive / "DATA/HOUSE.DAT");
  std::filesystem::remove(drive / "DATA/HOUSE.BAK");
  ASSERT_TRUE(Save());
  EXPECT_EQ(HostFile("DATA/house.dat"), kNew);
  EXPECT_FALSE(HostFileExists("DATA/HOUSE.DAT"));
  EXPECT_EQ(HostFile("DATA/HOUSE.BAK"), "other");
}

TEST_F(CommitTest, DirectoryNamedLikeTheDataFileIsLeftAlone) {
  std::filesystem::create_directory(drive / "DATA/HOUSE.DAT");
  WriteHostFile("DATA/HOUSE.DAT/INSIDE", "kept");
  WriteHostFile("DATA/HOUSE.BAK", kOlder);
  EXPECT_FALSE(Save());
  EXPECT_EQ(Text(tk, 23).substr(0, 43), "NOT SAVED: C:\\DATA\\HOUSE.DAT IS A DIRECTORY");  // not a full disk
  EXPECT_EQ(HostFile("DATA/HOUSE.DAT/INSIDE"), "kept");
  EXPECT_EQ(HostFile("DATA/HOUSE.BAK"), kOlder);
  EXPECT_FALSE(HostFileExists("DATA/HOUSE.$$$"));
}

// A signal at every host call of a save, in a child process: the data file
// holds the old or the new file, whole; with the new one, the .BAK holds the
// old one; a signal that can be caught takes the temporary file with it.
TEST_F(CommitTest, SignalAtEveryStep) {
  for (const int signal : {SIGTERM, SIGHUP, SIGQUIT, SIGKILL}) {
    int finished = 0;
    for (int step = 1; finished == 0; ++step) {
      SCOPED_TRACE(testing::Message() << "signal " << signal << " at call " << step);
      ASSERT_LT(step, 500);
      OldFiles();
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        int calls = 0;
        faults->BeforeEachCall([&](HostOperation) {
          if (++calls == step) raise(signal);
        });
        _exit(Save() ? 0 : 1);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      const bool killed = WIFSIGNALED(status);
      if (!killed) {
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        finished = step;
      }
      const std::string now = HostFile("DATA/HOUSE.DAT");
      ASSERT_TRUE(now == kOld || now == kNew) << now;
      const std::string backup = HostFile("DATA/HOUSE.BAK");
      // Between the removal of the older .BAK and the link there is none.
      EXPECT_TRUE(backup == kOld || (now == kOld && (backup == kOlder || !HostFileExists("DATA/HOUSE.BAK"))))
          << backup;
      if (signal != SIGKILL) {
        EXPECT_FALSE(HostFileExists("DATA/HOUSE.$$$"));
      }
    }
    EXPECT_GT(finished, 5);
  }
}

}  // namespace
}  // namespace datafile_test
