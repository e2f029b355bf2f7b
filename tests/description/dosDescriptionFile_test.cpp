// A description on a mapped drive, opened and read through the DOS file
// services; a missing one gives DOS's error and leaves the reader closed.
#include "description/dosDescriptionFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "description/screenDefinitions.h"
#include "descriptionFixtures.h"
#include "support/temporaryDirectory.h"

namespace description_test {
namespace {

// Maps drive C, index 2 of the roots, to the test's directory. The map holds only a path, so the
// directory object must outlive the file system made here.
platform::DosFileSystem DriveC(const testing_support::TemporaryDirectory& dir) {
  platform::DriveMap map;
  map.roots['C' - 'A'] = std::filesystem::canonical(dir.Path()).string();
  return platform::DosFileSystem(map);
}

TEST(DosDescriptionFile, LoadsFromADriveAndReadsHelpLater) {
  testing_support::TemporaryDirectory dir;
  const std::vector<uint8_t> bytes = Bytes(CurrentImage(5, 10));
  ASSERT_GT(bytes.size(), size_t{1000});  // the help lies well after the start
  std::ofstream(dir / "loads.inp", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  platform::DosFileSystem files = DriveC(dir);

  DescriptionReader reader;
  ASSERT_TRUE(OpenDescription(files, "C:\\LOADS.INP", reader).Ok());
  EXPECT_EQ(reader.FileSize(), static_cast<int32_t>(bytes.size()));
  platform::HeapBudget heap;
  auto loaded = LoadDescription(reader, heap);
  ASSERT_TRUE(loaded.Ok()) << loaded.Error().message;
  EXPECT_EQ(loaded.Value().screenCount, 5);
  auto help = ReadFieldHelp(reader, *FieldAt(*ScreenAt(loaded.Value(), 1), 4));
  ASSERT_TRUE(help.Ok());
  EXPECT_EQ(help.Value()[0], "Help for F4");
  reader.Close();
  EXPECT_FALSE(reader.IsOpen());
}

TEST(DosDescriptionFile, DamagedFileIsNamedByItsPath) {
  testing_support::TemporaryDirectory dir;
  std::vector<uint8_t> bytes = Bytes(CurrentImage(2, 2));
  // A third of the file still opens without error; the damage shows only when it is loaded.
  bytes.resize(bytes.size() / 3);
  std::ofstream(dir / "CUT.INP", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  platform::DosFileSystem files = DriveC(dir);
  DescriptionReader reader;
  ASSERT_TRUE(OpenDescription(files, "C:\\CUT.INP", reader).Ok());
  platform::HeapBudget heap;
  auto loaded = LoadDescription(reader, heap);
  ASSERT_FALSE(loaded.Ok());
  // Finding the text at position 0 means the message starts with it. The number of the screen
  // where the file ends is left open.
  EXPECT_EQ(loaded.Error().message.rfind("C:\\CUT.INP is damaged: it ends in screen ", 0), 0u)
      << loaded.Error().message;
}

TEST(DosDescriptionFile, MissingFileGivesTheDosError) {
  testing_support::TemporaryDirectory dir;
  platform::DosFileSystem files = DriveC(dir);
  DescriptionReader reader;
  EXPECT_EQ(OpenDescription(files, "C:\\NONE.INP", reader).Error(), platform::DosError::kFileNotFound);
  EXPECT_FALSE(reader.IsOpen());
}

}  // namespace
}  // namespace description_test
