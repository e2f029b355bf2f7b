// The QEL_DRIVES setting: accepted forms and the errors it is refused with.
#include "platform/driveMap.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DriveMapTest, ReadsEntriesAndNormalisesDirectories) {
  // Covers blanks around entries, letters and directories, a small drive letter, and the empty
  // entry between two semicolons, which is skipped.
  const auto parsed = ParseDriveMap(" c = /home//ann/./ ;D=/mnt/data;; E=/ ");
  ASSERT_TRUE(parsed.Ok()) << parsed.Error().message;
  const DriveMap& map = parsed.Value();
  EXPECT_EQ(map.Root('C'), "/home/ann");
  EXPECT_EQ(map.Root('d'), "/mnt/data");
  // The root keeps its only slash, although "/home//ann/./" loses its last one.
  EXPECT_EQ(map.Root('E'), "/");
  EXPECT_FALSE(map.Mapped('A'));
  // A character that is no drive letter counts as unmapped.
  EXPECT_FALSE(map.Mapped('1'));
}

TEST(DriveMapTest, DefaultIsTheHostRootOnC) {
  const auto parsed = ParseDriveMap(kDefaultDrives);
  ASSERT_TRUE(parsed.Ok());
  EXPECT_EQ(parsed.Value().Root('C'), "/");
}

TEST(DriveMapTest, RefusesMalformedSettingsNamingTheFault) {
  struct Case {
    const char* setting;
    // A part of the message that tells this fault from the others; the full wording is left free.
    const char* inMessage;
  };
  const Case cases[] = {
      {"C/home", "no \"=\""},          {"1=/x", "drive letter"},     {"CD=/x", "drive letter"},
      {"C=home/ann", "absolute"},      {"C=", "absolute"},           {"C=/x;c=/y", "mapped twice"},
      {"C=/a/../b", "\"..\""},         {"", "maps no drive"},        {" ; ", "maps no drive"},
  };
  for (const Case& c : cases) {
    const auto parsed = ParseDriveMap(c.setting);
    ASSERT_FALSE(parsed.Ok()) << c.setting;
    // "C=/x;c=/y" must be told as mapped twice, since letters differing only in case are one
    // drive.
    const std::string& message = parsed.Error().message;
    EXPECT_NE(message.find(c.inMessage), std::string::npos) << c.setting << ": " << message;
    // Each refusal also names the variable, so the user knows which setting to correct.
    EXPECT_NE(message.find(kDrivesVariable), std::string::npos) << c.setting;
  }
}

}  // namespace
}  // namespace platform
