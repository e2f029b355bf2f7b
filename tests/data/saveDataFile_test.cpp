#include "fileDialogues/saveDataFile.h"

#include <gtest/gtest.h>

#include "saveFixture.h"

namespace datafile_test {
namespace {

using root::RootBlock;

TEST_F(SaveTest, ScreenOneWithoutSectionNameWritesNoHeader) {
  Use(ProjectAndRooms(false, false, false));
  EXPECT_TRUE(Save());
  EXPECT_EQ(Saved(), FileOf({"P/TITLE", "P/12", "P/"}));
  EXPECT_FALSE(data->dataChanged);
  EXPECT_EQ(Text(tk, 23), "Saving file : C:\\DATA\\HOUSE.DAT");
}

TEST_F(SaveTest, MetricUnitsMarkFieldThree) {
  Use(ProjectAndRooms(false, false));
  root.Set(RootBlock::metricUnits, 1);
  EXPECT_TRUE(Save());
  EXPECT_EQ(Saved(), FileOf({"PROJECT - 1", "P/TITLE", "P/12/S", "P/"}));
}

// The three page orders, with a page of screen 3 missing in alternative 1
// and alternative 2 of ROOMS holding pages too.
struct OrderCase {
  const char* name;
  bool interleaveFirst, interleaveLast;
  std::vector<std::string> lines;
};

TEST_F(SaveTest, PageOrders) {
  const std::vector<OrderCase> cases = {
      {"screen by screen", false, false,
       {"PROJECT - 1", "P/TITLE", "P/12", "P/", "ROOMS - 1", "R1/a1/b1", "R2/c1", "R1/a2", "W/w1", "W/w2", "W/w3",
        "PROJECT - 2", "ROOMS - 2", "R1/x"}},
      {"page by page", true, true,
       {"PROJECT - 1", "P/TITLE", "P/12", "P/", "ROOMS - 1", "R1/a1/b1", "R2/c1", "W/w1", "R1/a2", "W/w2", "W/w3",
        "PROJECT - 2", "ROOMS - 2", "R1/x"}},
      {"mixed", true, false,
       {"PROJECT - 1", "P/TITLE", "P/12", "P/", "ROOMS - 1", "R1/a1/b1", "R2/c1", "R1/a2", "W/w1", "W/w2", "W/w3",
        "PROJECT - 2", "ROOMS - 2", "R1/x"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Use(ProjectAndRooms(c.interleaveFirst, c.interleaveLast));
    SetValues(*data, 2, PageOf(*data, 2, 1, 1), {"a1", "b1", "c1"});
    SetValues(*data, 2, PageOf(*data, 2, 1, 2), {"a2"});
    for (int p = 1; p <= 3; ++p) SetValues(*data, 3, PageOf(*data, 3, 1, p), {"w" + std::to_string(p)});
    SetValues(*data, 2, PageOf(*data, 2, 2, 1), {"x"});
    MarkAll(*data, 2);
    ASSERT_TRUE(Save());
    // Section 1 holds only screen 1, so "PROJECT - 2" comes before ROOMS
    // only where section 1 writes a page: never here.
    std::vector<std::string> expected;
    for (const auto& line : c.lines)
      if (line != "PROJECT - 2") expected.push_back(line);
    EXPECT_EQ(Saved(), FileOf(expected));
  }
}

TEST_F(SaveTest, ScreenOneSectionGetsAHeaderInLaterAlternatives) {
  Use({{"PROJECT", 2, {{"P", 2}}, 1, 1}, {"", 1, {{"B", 1}}, 1, 3}, {"ZONES", 1, {{"Z", 1}}, 1, 3}});
  SetValues(*data, 2, PageOf(*data, 2, 1, 1), {"b1"});
  SetValues(*data, 2, PageOf(*data, 2, 2, 1), {"b2"});
  SetValues(*data, 3, PageOf(*data, 3, 2, 1), {"z2"});
  MarkAll(*data, 2);
  // ZONES of alternative 1 was deleted: neither header nor page.
  SetValues(*data, 3, PageOf(*data, 3, 1, 1), {"z1"});
  data::AlternativeAt(*data, 3, 1)->inUse = 0;
  ASSERT_TRUE(Save());
  EXPECT_EQ(Saved(), FileOf({"PROJECT - 1", "P/TITLE", "B/b1", "PROJECT - 2", "B/b2", "ZONES - 2", "Z/z2"}));
}

TEST_F(SaveTest, CardLinesOfOnePage) {
  struct Case {
    std::vector<std::string> values;
    bool writeEmptyCards;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {{"x", "", "z", "", "v"}, false, {"A1/x//z", "A2//v"}},
      {{"x", "y"}, false, {"A1/x/y"}},
      {{}, false, {}},
      {{}, true, {"A1/"}},
      // The first card is kept when only later cards have values, so that
      // the reader finds where the page starts.
      {{"", "", "", "u"}, false, {"A1/", "A2/u"}},
      // Values beyond the cards' counts ride on the last card.
      {{"1", "2", "3", "4", "5", "6", "7"}, false, {"A1/1/2/3", "A2/4/5/6/7"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.values));
    Use({{"", 1, {{"P", 1}}, 1, 1}, {"", 7, {{"A1", 3}, {"A2", 2}}, 1, 1}}, c.writeEmptyCards);
    SetValues(*data, 2, PageOf(*data, 2, 1, 1), c.values);
    ASSERT_TRUE(Save());
    EXPECT_EQ(Saved(), FileOf(c.lines));
  }
  // A text set by hand: a value longer than a value can be is cut, and a
  // text that ends in "/" writes no empty value.
  Use({{"", 1, {{"P", 1}}, 1, 1}, {"", 7, {{"A1", 3}, {"A2", 2}}, 1, 1}}, false);
  PageOf(*data, 2, 1, 1).SetText(std::string(90, 'L') + "/y//w/");
  ASSERT_TRUE(Save());
  EXPECT_EQ(Saved(), FileOf({"A1/" + std::string(80, 'L') + "/y", "A2/w"}));
}

// Whatever put a line end or 0x1A into a value, the card is cut there and
// said so: the reader would stop at 0x1A and take a line end for a new card,
// losing or shifting every value after it.
TEST_F(SaveTest, ValuesNeverHoldALineEndOrTheEndOfFileByte) {
  Use({{"", 3, {{"P", 3}}, 1, 1}, {"", 4, {{"A1", 2}, {"A2", 2}}, 1, 1}});
  SetValues(*data, 1, PageOf(*data, 1, 1, 1), {"C:\\DATA\\HOUSE", "TI\x1ATLE", "12"});
  PageOf(*data, 2, 1, 1).SetText("x\ry/LINE\nEND/z/w\x1A");
  input->Check([this] { EXPECT_NE(Text(tk, 23).find("SAVED UP TO THERE"), std::string::npos) << Text(tk, 23); });
  EXPECT_TRUE(Save());
  EXPECT_EQ(Saved(), FileOf({"P/TI", "P/12", "A1/x/LINE", "A2/z/w"}));
}

TEST_F(SaveTest, PreviousFileBecomesTheBackup) {
  Use(ProjectAndRooms(false, false));
  ASSERT_TRUE(Save());
  const std::string first = Saved();
  SetValues(*data, 1, PageOf(*data, 1, 1, 1), {"C:\\DATA\\HOUSE", "NEW TITLE"});
  ASSERT_TRUE(Save());
  EXPECT_EQ(HostFile("DATA/HOUSE.BAK"), first);
  EXPECT_EQ(Saved(), FileOf({"PROJECT - 1", "P/NEW TITLE", "P/", "P/"}));
  EXPECT_FALSE(HostFileExists("DATA/HOUSE.$$$"));
}

// A disk that fills part-way through a large file, on two saves in a row:
// each is reported, and the data file and its .BAK keep what they held. The
// file is large enough to take several of the writer's blocks.
TEST_F(SaveTest, FailedSavesKeepTheFileAndItsBackup) {
  Use({{"", 2, {{"P", 2}}, 1, 1}, {"", 2, {{"A", 2}}, 10000, 1}});
  WriteHostFile("DATA/HOUSE.DAT", "old data\r\n\x1a");
  WriteHostFile("DATA/HOUSE.BAK", "older data\r\n\x1a");
  for (int p = 1; p <= 10000; ++p)
    SetValues(*data, 2, PageOf(*data, 2, 1, p), {"value " + std::to_string(p), std::string(80, 'x')});
  for (int attempt = 1; attempt <= 2; ++attempt) {
    SCOPED_TRACE(attempt);
    faults->FailAt(platform::HostOperation::kWrite, faults->Calls(platform::HostOperation::kWrite) + 2);
    data->dataChanged = true;
    EXPECT_FALSE(Save());
    EXPECT_EQ(Text(tk, 23).substr(0, 45), "DISK IS FULL, TRY SAVING FILE TO ANOTHER DISK");
    EXPECT_TRUE(data->dataChanged);
    EXPECT_EQ(HostFile("DATA/HOUSE.DAT"), "old data\r\n\x1a");
    EXPECT_EQ(HostFile("DATA/HOUSE.BAK"), "older data\r\n\x1a");
    EXPECT_FALSE(HostFileExists("DATA/HOUSE.$$$"));
  }
  // With room again the save goes through and the old file is the backup.
  EXPECT_TRUE(Save());
  EXPECT_EQ(HostFile("DATA/HOUSE.BAK"), "old data\r\n\x1a");
  EXPECT_GT(Saved().size(), 10000u * 80);
}

TEST_F(SaveTest, ReadOnlyFileIsNotReplaced) {
  Use(ProjectAndRooms(false, false));
  WriteHostFile("DATA/HOUSE.DAT", "kept\r\n\x1a");
  std::filesystem::permissions(drive / "DATA/HOUSE.DAT", std::filesystem::perms::owner_read);
  if (HostFileExists("DATA/HOUSE.DAT") && std::ofstream(drive / "DATA/HOUSE.DAT", std::ios::app))
    GTEST_SKIP() << "running with rights that write read-only files";
  EXPECT_FALSE(Save());
  EXPECT_EQ(Text(tk, 23).substr(0, 12), "DISK IS FULL");
  EXPECT_EQ(HostFile("DATA/HOUSE.DAT"), "kept\r\n\x1a");
  EXPECT_FALSE(HostFileExists("DATA/HOUSE.BAK"));
}

}  // namespace
}  // namespace datafile_test
