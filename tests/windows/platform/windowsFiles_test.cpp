// The DOS file services over the Windows file system: the names Windows
// keeps for its devices, files that another handle holds without sharing,
// the replace that cannot go through, and the system's errors as DOS codes.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/dosFileSystem.h"
#include "platform/hostPathForm.h"
#include "platform/windows/winText.h"
#include "support/temporaryDirectory.h"

namespace platform {
namespace {

using testing_support::TemporaryDirectory;

struct WindowsFilesTest : ::testing::Test {
  TemporaryDirectory dir{"zerudaro-win"};
  DosFileSystem files{ParseDriveMap("C=" + dir.Path()).Value()};

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // A handle on the file that shares nothing, as a program that has it open
  // for itself holds it (Windows applies share modes per handle, whichever
  // process holds it).
  UniqueHandle HoldExclusively(const std::string& name) const {
    return UniqueHandle(::CreateFileW(Wide(dir / name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  }
};

TEST_F(WindowsFilesTest, DeviceNamesAreRefusedWithAnyExtension) {
  for (const char* name : {"C:\\CON", "C:\\NUL.DAT", "C:\\LPT1.PRN", "C:\\prn", "C:\\AUX.LDS", "C:\\COM1",
                           "C:\\com9.txt", "C:\\LPT9"}) {
    SCOPED_TRACE(name);
    auto created = files.Create(name);
    ASSERT_FALSE(created);
    EXPECT_EQ(created.Error(), DosError::kAccessDenied);
    EXPECT_FALSE(files.Attributes(name)) << "a device is no file";
  }
  // Names that only begin like a device are files.
  for (const char* name : {"C:\\CONS.DAT", "C:\\LPT10.PRN", "C:\\COM0", "C:\\NULL"}) {
    SCOPED_TRACE(name);
    auto created = files.Create(name);
    ASSERT_TRUE(created);
    EXPECT_TRUE(created.Value().Close());
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 4);
}

TEST_F(WindowsFilesTest, AFileHeldWithoutSharingCannotBeOpenedOrReplaced) {
  Write("HOUSE.DAT", "kept");
  Write("HOUSE.$$$", "new");
  const UniqueHandle held = HoldExclusively("HOUSE.DAT");
  ASSERT_TRUE(held);
  auto opened = files.Open("C:\\HOUSE.DAT", DosAccess::kRead);
  ASSERT_FALSE(opened);
  EXPECT_EQ(opened.Error(), DosError::kAccessDenied);
  auto replaced = files.Replace("C:\\HOUSE.$$$", "C:\\HOUSE.DAT");
  ASSERT_FALSE(replaced);
  EXPECT_EQ(replaced.Error(), DosError::kAccessDenied);
  EXPECT_FALSE(files.Delete("C:\\HOUSE.DAT"));
  EXPECT_EQ(Read("HOUSE.$$$"), "new");
}

TEST_F(WindowsFilesTest, ReplaceTakesTheTargetsPlaceButNotADirectorys) {
  Write("HOUSE.DAT", "old");
  Write("HOUSE.$$$", "new");
  ASSERT_TRUE(files.Replace("C:\\HOUSE.$$$", "C:\\HOUSE.DAT"));
  EXPECT_EQ(Read("HOUSE.DAT"), "new");
  EXPECT_FALSE(std::filesystem::exists(dir / "HOUSE.$$$"));
  std::filesystem::create_directory(dir / "PLANS");
  Write("PLANS.$$$", "x");
  auto onDirectory = files.Replace("C:\\PLANS.$$$", "C:\\PLANS");
  ASSERT_FALSE(onDirectory);
  EXPECT_EQ(onDirectory.Error(), DosError::kAccessDenied);
  // Rename never takes an existing name.
  Write("A.TXT", "a");
  auto renamed = files.Rename("C:\\A.TXT", "C:\\HOUSE.DAT");
  ASSERT_FALSE(renamed);
  EXPECT_EQ(renamed.Error(), DosError::kAccessDenied);
}

TEST_F(WindowsFilesTest, NamesMatchWithoutRegardToCaseAndLongNamesGetAliases) {
  Write("Project Plan.txt", "plan");
  Write("loads1.lds", "data");
  auto found = files.Open("C:\\LOADS1.LDS", DosAccess::kRead);
  ASSERT_TRUE(found);
  EXPECT_TRUE(found.Value().Close());
  DosSearch search;
  ASSERT_TRUE(files.FindFirst("C:\\*.TXT", 0, search));
  EXPECT_NE(search.found.name, "Project Plan.txt");
  EXPECT_LE(search.found.name.size(), 12u) << search.found.name;
  auto alias = files.Open("C:\\" + search.found.name, DosAccess::kRead);
  ASSERT_TRUE(alias) << search.found.name;
  EXPECT_TRUE(alias.Value().Close());
}

TEST_F(WindowsFilesTest, LongHostPathsWork) {
  // Deeper than MAX_PATH (260) on the host: the \\?\ form takes it.
  std::string host = HostPathFromNative(dir.Path());
  auto native = NativeHostFiles();
  for (int i = 0; i < 30; ++i) {
    host += "/directory-" + std::to_string(i);
    ASSERT_TRUE(native->MakeDirectory(host)) << host.size();
  }
  ASSERT_GT(host.size(), 300u);
  auto stream = native->Open(host + "/FILE.TXT", HostAccess::kWrite, HostCreation::kNew);
  ASSERT_TRUE(stream);
  const uint8_t bytes[] = {'o', 'k'};
  EXPECT_TRUE(stream.Value()->Write(bytes));
  EXPECT_TRUE(stream.Value()->Close());
  auto info = native->Inspect(host + "/FILE.TXT");
  ASSERT_TRUE(info);
  EXPECT_EQ(info.Value().size, 2u);
}

TEST(WindowsErrorsTest, SystemErrorsAsDosCodes) {
  const std::pair<DWORD, DosError> rows[] = {
      {ERROR_FILE_NOT_FOUND, DosError::kFileNotFound},   {ERROR_PATH_NOT_FOUND, DosError::kPathNotFound},
      {ERROR_INVALID_NAME, DosError::kPathNotFound},     {ERROR_ACCESS_DENIED, DosError::kAccessDenied},
      {ERROR_SHARING_VIOLATION, DosError::kAccessDenied}, {ERROR_LOCK_VIOLATION, DosError::kAccessDenied},
      {ERROR_DISK_FULL, DosError::kDiskFull},             {ERROR_HANDLE_DISK_FULL, DosError::kDiskFull},
      {ERROR_WRITE_PROTECT, DosError::kWriteProtected},   {ERROR_NOT_SAME_DEVICE, DosError::kNotSameDevice},
      {ERROR_TOO_MANY_OPEN_FILES, DosError::kTooManyOpenFiles}, {ERROR_GEN_FAILURE, DosError::kGeneralFailure},
  };
  for (const auto& [error, dos] : rows) EXPECT_EQ(DosErrorFromWindows(error), dos) << error;
}

TEST(HostPathFormTest, WindowsPathsInTheLayersForm) {
  const std::pair<const char*, const char*> rows[] = {
      {"C:\\Users\\ann", "/C:/Users/ann"}, {"d:\\data\\", "/D:/data/"}, {"\\\\?\\C:\\x", "/C:/x"},
      {"E:", "/E:"},                      {"relative\\name", "relative/name"},
  };
  for (const auto& [native, host] : rows) EXPECT_EQ(HostPathFromNative(native), host) << native;
  EXPECT_EQ(NativePathFromHost("/C:/Users/ann"), "C:\\Users\\ann");
  EXPECT_EQ(NativePathFromHost("/C:"), "C:\\");
  const auto drives = ParseDriveMap(DefaultDriveSetting());
  ASSERT_TRUE(drives) << DefaultDriveSetting();
  EXPECT_TRUE(drives.Value().Mapped('C')) << DefaultDriveSetting();
}

}  // namespace
}  // namespace platform
