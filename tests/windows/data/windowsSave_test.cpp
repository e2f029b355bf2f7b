// Saving a data file on Windows where the system stands in the way: the file
// held open by another program, and a full disk met by the real write.
#include <windows.h>

#include <gtest/gtest.h>

#include "data/dataFileFixture.h"
#include "fileDialogues/saveDataFile.h"
#include "platform/windows/winText.h"

namespace datafile_test {
namespace {

struct WindowsSaveTest : DataFileTest {
  std::unique_ptr<data::InputData> data;

  void SetUp() override {
    DataFileTest::SetUp();
    description = Description({{"PROJECT", 2, {{"P", 2}}, 1, 1}});
    data = NewData();
    SetValues(*data, 1, PageOf(*data, 1, 1, 1), {"C:\\DATA\\HOUSE", "TITLE"});
  }
  bool Save() {
    input->Key(27);  // for the report of a failure
    return fileDialogues::SaveDataFile(tk, test.machine.files, *data);
  }
};

TEST_F(WindowsSaveTest, AFileInUseIsKeptAndTheSaveReported) {
  WriteHostFile("DATA/HOUSE.DAT", "kept\r\n\x1a");
  // Held as a program that has it open for itself holds it: sharing nothing.
  platform::UniqueHandle held(::CreateFileW(platform::Wide(drive / "DATA/HOUSE.DAT").c_str(),
                                            GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
  ASSERT_TRUE(held);
  EXPECT_FALSE(Save());
  EXPECT_TRUE(data->dataChanged);
  EXPECT_FALSE(Text(tk, 23).empty());
  held.Reset();
  EXPECT_EQ(HostFile("DATA/HOUSE.DAT"), "kept\r\n\x1a");
  EXPECT_FALSE(HostFileExists("DATA/HOUSE.$$$"));
  // Let go, the same save goes through and the old file is the backup.
  EXPECT_TRUE(Save());
  EXPECT_EQ(HostFile("DATA/HOUSE.BAK"), "kept\r\n\x1a");
}

// The replace refused as Windows refuses it for a file another program has
// open: the data file keeps the old text, which the .BAK names as well.
TEST_F(WindowsSaveTest, AFailedReplaceKeepsTheFile) {
  WriteHostFile("DATA/HOUSE.DAT", "old\r\n\x1a");
  WriteHostFile("DATA/HOUSE.BAK", "older\r\n\x1a");
  faults->FailAt(platform::HostOperation::kRename, 1, platform::DosErrorFromWindows(ERROR_SHARING_VIOLATION), true);
  EXPECT_FALSE(Save());
  EXPECT_TRUE(data->dataChanged);
  EXPECT_EQ(HostFile("DATA/HOUSE.DAT"), "old\r\n\x1a");
  EXPECT_EQ(HostFile("DATA/HOUSE.BAK"), "old\r\n\x1a");
  EXPECT_FALSE(HostFileExists("DATA/HOUSE.$$$"));
}

TEST_F(WindowsSaveTest, AFullDiskIsReportedInWords) {
  WriteHostFile("DATA/HOUSE.DAT", "old\r\n\x1a");
  faults->FailAt(platform::HostOperation::kWrite, 1, platform::DosErrorFromWindows(ERROR_DISK_FULL), true);
  EXPECT_FALSE(Save());
  EXPECT_EQ(Text(tk, 23).substr(0, 45), "DISK IS FULL, TRY SAVING FILE TO ANOTHER DISK");
  EXPECT_EQ(HostFile("DATA/HOUSE.DAT"), "old\r\n\x1a");
  EXPECT_FALSE(HostFileExists("DATA/HOUSE.$$$"));
}

}  // namespace
}  // namespace datafile_test
