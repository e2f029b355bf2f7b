// The save where the names it writes are taken by something else: a file a
// killed run left, a link, a directory, another user's file; and a data file
// that is itself a link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "saveFixture.h"

namespace datafile_test {
namespace {

// The temporary file is ours alone: one a killed run left is replaced, even
// read-only; a link, a directory or another user's file of its name is left
// as it is, nothing is written through it, and the message names it.
TEST_F(SaveTest, TheTemporaryFileIsMadeAnewAndWhatIsInTheWayIsNamed) {
  Use(ProjectAndRooms(false, false));
  WriteHostFile("DATA/HOUSE.DAT", "old\r\n\x1a");
  WriteHostFile("DATA/HOUSE.$$$", "left by a killed run");
  std::filesystem::permissions(drive / "DATA/HOUSE.$$$", std::filesystem::perms::owner_read);
  EXPECT_TRUE(Save());
  EXPECT_EQ(Saved(), FileOf({"PROJECT - 1", "P/TITLE", "P/12", "P/"}));
  EXPECT_FALSE(HostFileExists("DATA/HOUSE.$$$"));

  WriteHostFile("ELSEWHERE", "precious");
  struct Case {
    const char* what;
    std::function<void()> make;
    std::string told;
  };
  const Case cases[] = {
      {"a link", [&] { std::filesystem::create_symlink(drive / "ELSEWHERE", drive / "DATA/HOUSE.$$$"); },
       "NOT SAVED: C:\\DATA\\HOUSE.$$$ IS A LINK"},
      {"a link to nothing", [&] { std::filesystem::create_symlink(drive / "NOWHERE", drive / "DATA/HOUSE.$$$"); },
       "NOT SAVED: C:\\DATA\\HOUSE.$$$ IS A LINK"},
      {"a directory", [&] { std::filesystem::create_directory(drive / "DATA/HOUSE.$$$"); },
       "NOT SAVED: C:\\DATA\\HOUSE.$$$ IS A DIRECTORY"},
  };
  const std::string saved = Saved();
  // Another user's file, where this user may give one away (as root).
  WriteHostFile("DATA/HOUSE.$$$", "theirs");
  if (::chown((drive / "DATA/HOUSE.$$$").c_str(), 65534, 65534) == 0) {
    data->dataChanged = true;
    EXPECT_FALSE(Save());
    EXPECT_EQ(Text(tk, 23).rfind("NOT SAVED: C:\\DATA\\HOUSE.$$$ IS ANOTHER USER'S FILE", 0), 0u) << Text(tk, 23);
    EXPECT_EQ(HostFile("DATA/HOUSE.$$$"), "theirs");
    EXPECT_EQ(Saved(), saved);
  }
  std::filesystem::remove(drive / "DATA/HOUSE.$$$");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    data->dataChanged = true;
    EXPECT_FALSE(Save());
    EXPECT_EQ(Text(tk, 23).substr(0, c.told.size()), c.told) << Text(tk, 23);
    EXPECT_EQ(Saved(), saved);
    EXPECT_EQ(HostFile("ELSEWHERE"), "precious");
    EXPECT_FALSE(HostFileExists("NOWHERE"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(drive / "DATA/HOUSE.$$$")));
    std::filesystem::remove(drive / "DATA/HOUSE.$$$");
  }

  // A directory in the data file's place is named, and left alone.
  std::filesystem::remove(drive / "DATA/HOUSE.DAT");
  std::filesystem::create_directory(drive / "DATA/HOUSE.DAT");
  EXPECT_FALSE(Save());
  EXPECT_EQ(Text(tk, 23).substr(0, 43), "NOT SAVED: C:\\DATA\\HOUSE.DAT IS A DIRECTORY") << Text(tk, 23);
  EXPECT_TRUE(std::filesystem::is_directory(drive / "DATA/HOUSE.DAT"));
  EXPECT_FALSE(HostFileExists("DATA/HOUSE.$$$"));
}

// A data file that is a link is saved into the file it leads to: the link
// stays, and the .BAK is a copy of the old contents, not a second link.
TEST_F(SaveTest, ADataFileThatIsALinkIsSavedIntoItsTarget) {
  Use(ProjectAndRooms(false, false));
  std::filesystem::create_directory(drive / "KEPT");
  WriteHostFile("KEPT/REAL.DAT", "old\r\n\x1a");
  std::filesystem::create_symlink(drive / "KEPT/REAL.DAT", drive / "DATA/HOUSE.DAT");
  EXPECT_TRUE(Save());
  EXPECT_TRUE(std::filesystem::is_symlink(drive / "DATA/HOUSE.DAT"));
  EXPECT_EQ(HostFile("KEPT/REAL.DAT"), FileOf({"PROJECT - 1", "P/TITLE", "P/12", "P/"}));
  EXPECT_FALSE(std::filesystem::is_symlink(drive / "DATA/HOUSE.BAK"));
  EXPECT_EQ(HostFile("DATA/HOUSE.BAK"), "old\r\n\x1a");
  EXPECT_FALSE(HostFileExists("DATA/HOUSE.$$$"));
}

}  // namespace
}  // namespace datafile_test
