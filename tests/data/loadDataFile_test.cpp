#include "fileDialogues/loadDataFile.h"
#include "fileDialogues/saveDataFile.h"
#include "data/readDataFile.h"
#include "data/writeDataFile.h"

#include <gtest/gtest.h>

#include "dataFileFixture.h"

namespace datafile_test {
namespace {

using root::RootBlock;

struct LoadTest : DataFileTest {
  std::unique_ptr<data::InputData> data;

  // Screen 1 with three fields; ROOMS: screen 2 with three cards of two
  // fields and two pages at most, screen 3 with one card; ZONES: screen 4
  // whose first card carries five fields.
  void SetUp() override {
    DataFileTest::SetUp();
    description = Description({
        {"PROJECT", 3, {{"P", 3}}, 1, 1},
        {"ROOMS", 6, {{"C1", 2}, {"C2", 2}, {"C3", 2}}, 2, 3},
        {"", 1, {{"W", 1}}, 5, 3},
        {"ZONES", 8, {{"K1", 5}, {"K2", 3}}, 5, 3},
    });
    data = NewData();
  }
  void Load(const std::vector<std::string>& lines) {
    WriteHostFile("DATA/HOUSE.DAT", FileOf(lines));
    data->dataChanged = true;
    fileDialogues::LoadDataFile(tk, test.machine.files, *data, root);
  }
  std::string PageText(int screen, int a, int p) {
    const data::Alternative* alternative = data::AlternativeAt(*data, screen, a);
    if (alternative == nullptr) return "<no alternative>";
    const data::Page* page = data::PageAt(*alternative, p);
    return page == nullptr ? "<no page>" : std::string(page->Text());
  }
  int PageCount(int screen, int a) { return data::AlternativeAt(*data, screen, a)->PageCount(); }
};

TEST_F(LoadTest, CommentsUnitsMissingCardsAndExtraPages) {
  Load({"CC/ written by hand", "PROJECT - 1", "P/TITLE", "P/12/S", "CC/ between", "ROOMS - 1", "C1/a/b",
        "C3/e/f",  // card 2 left out: its fields stay empty
        "CC/", "C1/g", "C1/h", "C1/i",  // three pages for a screen of two
        "W/w1", "CC/ at the end"});
  EXPECT_EQ(root.Get(RootBlock::metricUnits), 1);
  EXPECT_EQ(PageText(1, 1, 1), "C:\\DATA\\HOUSE/TITLE/12");
  EXPECT_EQ(PageCount(2, 1), 2);
  EXPECT_EQ(PageText(2, 1, 1), "a/b///e/f");
  EXPECT_EQ(PageText(2, 1, 2), "i");  // the extra pages overwrote the last one
  EXPECT_EQ(PageText(3, 1, 1), "w1");
  EXPECT_EQ(data->alternativeCount, 1);
  EXPECT_FALSE(data->dataChanged);
  EXPECT_EQ(Text(tk, 1), "");  // no error report
  EXPECT_EQ(Text(tk, 23), "Loading file : C:\\DATA\\HOUSE.DAT");
}

// No value holds the separator, and what a load makes of a file the next
// save writes so that loading and saving it again changes no byte.
TEST_F(LoadTest, FilesSettleAfterOneLoadAndSave) {
  struct Case {
    std::vector<std::string> lines;
    std::string screenOne;  // the first page of screen 1 after the load
  };
  const Case cases[] = {
      {{"PROJECT - 1", "P/SAMPLE //", "P/12/S/X", "ROOMS - 1", "C1/a"}, "C:\\DATA\\HOUSE/SAMPLE/12"},
      {{"PROJECT - 1", "P/A/B", "P/C", "ROOMS - 1", "C1//", "C2/ /x/"}, "C:\\DATA\\HOUSE/A/C"},
      {{"P/ONLY", "ROOMS - 1", "C1/a//", "W/"}, "C:\\DATA\\HOUSE/ONLY"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.lines));
    Load(c.lines);
    EXPECT_EQ(PageText(1, 1, 1), c.screenOne);
    input->Key(27);
    ASSERT_TRUE(fileDialogues::SaveDataFile(tk, test.machine.files, *data));
    const std::string first = HostFile("DATA/HOUSE.DAT");
    fileDialogues::LoadDataFile(tk, test.machine.files, *data, root);
    input->Key(27);
    ASSERT_TRUE(fileDialogues::SaveDataFile(tk, test.machine.files, *data));
    EXPECT_EQ(HostFile("DATA/HOUSE.DAT"), first);
  }
}

TEST_F(LoadTest, BlanksAroundValuesAreDropped) {
  root.Set(RootBlock::metricUnits, 1);
  Load({"PROJECT - 1", "P/ TITLE ", "P/12", "ROOMS - 1", "C1/ a / b", "C2/  c"});
  EXPECT_EQ(root.Get(RootBlock::metricUnits), 0);
  EXPECT_EQ(PageText(1, 1, 1), "C:\\DATA\\HOUSE/TITLE/12");
  EXPECT_EQ(PageText(2, 1, 1), "a/b/c");
}

// A card whose values start far after those of the card before is placed
// by more separators than its lines hold: the page takes a text of its own
// with them, and the lines after it are read as written.
TEST_F(LoadTest, SeparatorsBeyondThoseOfTheLinesLeaveTheLinesAfterIntact) {
  description = Description({{"PROJECT", 3, {{"P", 3}}, 1, 1}, {"ROOMS", 30, {{"C1", 20}, {"C2", 10}}, 3, 1}});
  data = NewData();
  Load({"PROJECT - 1", "P/T", "ROOMS - 1", "C1/a", "C2/b", "C1/c/d", "C2/e", "C1/f/g/h"});
  EXPECT_EQ(PageText(2, 1, 1), "a" + std::string(20, '/') + "b");
  EXPECT_EQ(PageText(2, 1, 2), "c/d" + std::string(19, '/') + "e");
  EXPECT_EQ(PageText(2, 1, 3), "f/g/h");
  EXPECT_EQ(Text(tk, 1), "");
}

// A page keeps its card lines only where they are the very lines a save
// writes for its values: each file saves the same whether its pages write
// from their lines or from their values, and the pages that keep theirs are
// those written so.
TEST_F(LoadTest, PagesKeepTheirCardLinesOnlyWhereTheSaveWritesThemSo) {
  struct Case {
    std::string lines;  // after screen 1's
    int keeping;        // pages that keep their lines
  };
  const std::string tooLong(81, 'x');
  const Case cases[] = {
      {"ROOMS - 1\r\nC1/a/b\r\nC2/c/d\r\nC3/e/f\r\nC1/g\r\n", 2},
      {"ROOMS - 1\r\nC1//b\r\nC2/c/d\r\nW/w1\r\nZONES - 1\r\nK1/1/2/3/4/5\r\nK2/6/7/8\r\n", 3},
      {"ROOMS - 1\r\nC1/a/b\r\nCC/between\r\nC2/c\r\n", 0},  // a comment between
      {"ROOMS - 1\nC1/a/b\nC2/c\n", 0},                          // line feeds alone
      {"ROOMS - 1\r\nC1/a/b\rC2/c\r\n", 0},                      // a carriage return alone
      {"ROOMS - 1\r\nC1/a/b\r\nC2/c", 0},                        // no line end at the end
      {"ROOMS - 1\r\nC1/a/\r\nC2/c\r\n", 0},                    // an empty value at a line's end
      {"ROOMS - 1\r\nC1/\r\nC2/c\r\n", 0},
      {"ROOMS - 1\r\nC1/a/b\r\nC2/\r\nC3/e\r\n", 0},
      {"ROOMS - 1\r\nC1/a/b\r\nC3/e\r\n", 0},                   // a card left out
      {"ROOMS - 1\r\nC1/a\r\nC2/c\r\n", 0},                     // a card short of its values
      {"ROOMS - 1\r\nC1/a/b/x\r\nC2/c\r\n", 0},                 // one over
      {"ROOMS - 1\r\nC1/a/b/x\r\n", 0},                          // one over on the last line
      {"ROOMS - 1\r\nC1/a/b\r\nC2/c/d\r\nC3/e/f/g\r\n", 0},    // more than the screen's fields
      {"ZONES - 1\r\nK1/1/2/3/4/5\r\nK2/6/7/8/9\r\n", 0},
      {"ZONES - 1\r\nK1/1/2/3/4/5\r\nK2/6/7\r\n", 1},
      {"ROOMS - 1\r\nW/" + tooLong + "\r\nW/w\r\n", 1},           // a value cut
      {"ROOMS - 1\r\nC1/a b/c\r\nC1/ a\r\n", 0},                // blanks
      {"ROOMS - 1\r\nC1/a/b\r\nC2/c/d\r\nC3/e/f\x1a\r\n", 0},   // the end of the text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    data::ReadRequest request;
    request.fileName = "HOUSE";
    data::ReadDataFile(*data, "PROJECT - 1\r\nP/T\r\nP/1\r\n" + c.lines, request);
    int keeping = 0;
    for (const auto& screen : data->screens)
      for (const auto& alternative : screen.alternatives)
        for (const auto& page : alternative.pages) keeping += page.KeepsLines() ? 1 : 0;
    const std::string fromLines = data::DataFileBytes(*data, false);
    GiveEveryPageItsText(*data);
    EXPECT_EQ(data::DataFileBytes(*data, false), fromLines);
    EXPECT_EQ(keeping, c.keeping);
  }
}

TEST_F(LoadTest, SectionsMetAgainStartAlternatives) {
  Load({"PROJECT - 1", "P/T", "ROOMS - 1", "C1/a1", "ZONES - 1", "K1/z1", "ROOMS - 2", "C1/a2", "W/w2",
        "ZONES - 2", "K1/z2"});
  EXPECT_EQ(data->alternativeCount, 2);
  EXPECT_EQ(PageText(2, 2, 1), "a2");
  EXPECT_EQ(PageText(3, 2, 1), "w2");
  EXPECT_EQ(PageText(3, 1, 1), "");
  EXPECT_EQ(PageText(4, 2, 1), "z2");
  EXPECT_EQ(data->currentAlternative, 1);
  EXPECT_EQ(data->currentSection, 1);
}

// Alternative 3 holds only ZONES, which alternative 1 left out, and
// alternative 2 nothing at all: the header's number keeps them apart.
TEST_F(LoadTest, HeaderNumberStartsAnAlternativeWhoseEarlierSectionsWereLeftOut) {
  Load({"PROJECT - 1", "P/T", "ROOMS - 1", "C1/a1", "ZONES - 3", "K1/z3"});
  EXPECT_EQ(data->alternativeCount, 3);
  EXPECT_EQ(PageText(2, 1, 1), "a1");
  EXPECT_EQ(data::AlternativeAt(*data, 4, 1)->inUse, 0);
  EXPECT_EQ(data::AlternativeAt(*data, 4, 2)->inUse, 0);
  EXPECT_EQ(data::AlternativeAt(*data, 2, 2)->inUse, 0);
  EXPECT_EQ(PageText(4, 3, 1), "z3");
}

TEST_F(LoadTest, LineThatFitsNowhereIsReportedAndTheRestLoaded) {
  input
      ->Check([&] {
        EXPECT_EQ(Text(tk, 1), "An error was detected in the data file...");
        EXPECT_EQ(Text(tk, 2), "C:\\DATA\\HOUSE.DAT");
        EXPECT_EQ(Text(tk, 4), "The error was most likely an invalid card number on the following line:");
        EXPECT_EQ(Text(tk, 6), "X9/bad");
        EXPECT_EQ(Text(tk, 8), "Check for possible data loss!");
      })
      .Key('x')
      .Key(27);
  Load({"PROJECT - 1", "P/T", "ROOMS - 1", "X9/bad", "C1/a", "K1/not in this section", "P/late", "W/w"});
  EXPECT_EQ(input->StepsLeft(), 0u);
  EXPECT_EQ(PageText(2, 1, 1), "a");
  EXPECT_EQ(PageText(3, 1, 1), "w");
  EXPECT_EQ(Text(tk, 1), "");  // the screen is back
}

// The writer puts all of a card's values on one line, which can be longer
// than 255 characters; the line is read whole.
TEST_F(LoadTest, LongCardLinesAreReadWhole) {
  const std::string a(80, 'a'), b(80, 'b'), c(80, 'c'), d(80, 'd');
  Load({"PROJECT - 1", "P/T", "ZONES - 1", "K1/" + a + "/" + b + "/" + c + "/" + d});
  EXPECT_EQ(PageText(4, 1, 1), a + "/" + b + "/" + c + "/" + d);
}

// positionLine counts every line of the file, comments too; currentField
// is the value's place on its card line.
TEST_F(LoadTest, PositionRequestFindsTheEntryOfALine) {
  const std::vector<std::string> file = {
      "PROJECT - 1", "P/T", "P/12", "CC/ note", "ZONES - 1", "K1/a/b/c/d/e", "K2/f/g",
      "K1/h", "K2/i/j/k",  // line 9: card 2 of page 2
      "ZONES - 2", "K1/m"};
  struct Case {
    uint16_t line, field;
    int screen, alternative, page, resultField;
  };
  for (const Case& c : std::vector<Case>{
           {9, 2, 4, 1, 2, 7},   // card 1 carries five fields: field 5 + 2
           {8, 1, 4, 1, 2, 1},
           {11, 1, 4, 2, 1, 1},
           {3, 1, 1, 1, 1, 3},   // a line of screen 1 holds field 3
           {4, 1, 4, 1, 1, 1}})  // a comment: the page that follows it
  {
    SCOPED_TRACE(c.line);
    root.Set(RootBlock::positionRequest, root::kMarkerSet);
    root.Set(RootBlock::positionLine, c.line);
    root.Set(RootBlock::currentField, c.field);
    Load(file);
    EXPECT_EQ(root.Get(RootBlock::positionRequest), 0);
    EXPECT_EQ(root.Get(RootBlock::handBackScreen), c.screen);
    EXPECT_EQ(root.Get(RootBlock::handBackAlternative), c.alternative);
    EXPECT_EQ(root.Get(RootBlock::handBackPage), c.page);
    EXPECT_EQ(root.Get(RootBlock::currentField), c.resultField);
  }
}

TEST_F(LoadTest, LowMemoryStopsLoadingAndForgetsTheFile) {
  test.machine.heap = platform::HeapBudget(20000);
  description.copyDefaultData = 0;
  description.screens[3].maxPages = 500;
  data = NewData();
  std::vector<std::string> file = {"PROJECT - 1", "P/T", "ZONES - 1"};
  for (int p = 1; p <= 200; ++p) file.push_back("K1/" + std::string(60, 'z'));
  input
      ->Check([&] { EXPECT_EQ(Text(tk, 23), "NOT ENOUGH MEMORY TO LOAD FILE.  PRESS <Esc>"); })
      .Key(27);
  Load(file);
  EXPECT_EQ(input->StepsLeft(), 0u);
  EXPECT_EQ(root.Get(RootBlock::dataFileName), "");
  EXPECT_EQ(data->alternativeCount, 1);
  EXPECT_EQ(PageCount(4, 1), 1);
  EXPECT_EQ(PageText(4, 1, 1), "");
}

// The reader without the screen learns each card's line (comments counted,
// a page filled again appearing again) and every line that fits nowhere,
// and nothing is shown or waited for.
TEST_F(LoadTest, ReaderTellsWhereCardsCameFromAndShowsNothing) {
  data::ReadRequest request;
  request.fileName = "HOUSE";
  request.recordCards = true;
  data::DataFileRead read = data::ReadDataFile(
      *data,
      FileOf({"PROJECT - 1", "P/T", "P/4/S", "CC/ note", "ROOMS - 1", "C1/a/b", "C3/e/f", "X9/bad", "C1/g", "C1/h",
              "K1/elsewhere", "W/w"}),
      request);
  using Page = data::PageSource;
  EXPECT_EQ(read.pages, (std::vector<Page>{{1, 1, 1, {{2, 2}, {3, 3}}},  // one field a line
                                           {2, 1, 1, {{1, 6}, {5, 7}}},  // card 2 left out
                                           {2, 1, 2, {{1, 9}}},
                                           {2, 1, 2, {{1, 10}}},  // the last page filled again
                                           {3, 1, 1, {{1, 12}}}}));
  using Fault = data::DataFileFault;
  EXPECT_EQ(read.faults, (std::vector<Fault>{{Fault::Kind::kStrayLine, 8, "X9/bad"},
                                             {Fault::Kind::kStrayLine, 11, "K1/elsewhere"}}));
  ASSERT_NE(read.FirstStrayLine(), nullptr);
  EXPECT_EQ(read.FirstStrayLine()->text, "X9/bad");
  EXPECT_FALSE(read.RanLow());
  EXPECT_TRUE(read.metricUnits);
  EXPECT_EQ(root.Get(RootBlock::metricUnits), 0) << "the root is the caller's";
  EXPECT_EQ(read.readError, platform::DosError::kNone);
  EXPECT_EQ(PageText(1, 1, 1), "HOUSE/T/4");
  EXPECT_EQ(PageText(2, 1, 2), "h");
  EXPECT_EQ(Text(tk, 1), "");
  EXPECT_EQ(Text(tk, 23), "");
  EXPECT_EQ(input->StepsLeft(), 0u);

  // The bytes of a save, as the writer puts them in the file.
  root.Set(RootBlock::metricUnits, 1);
  const std::string bytes = data::DataFileBytes(*data, true);
  input->Key(27);
  root.Set(RootBlock::dataFileName, "C:\\DATA\\HOUSE");
  ASSERT_TRUE(fileDialogues::SaveDataFile(tk, test.machine.files, *data));
  EXPECT_EQ(HostFile("DATA/HOUSE.DAT"), bytes);
  ui::ClearLine(tk, 23);

  // Out of memory: said in the faults alone, the data reset as ever.
  test.machine.heap = platform::HeapBudget(20000);
  description.copyDefaultData = 0;
  description.screens[3].maxPages = 500;
  data = NewData();
  std::vector<std::string> lines = {"PROJECT - 1", "P/T", "ZONES - 1"};
  for (int p = 1; p <= 200; ++p) lines.push_back("K1/" + std::string(60, 'z'));
  read = data::ReadDataFile(*data, FileOf(lines), request);
  EXPECT_TRUE(read.RanLow());
  EXPECT_EQ(read.faults.back().text, "NOT ENOUGH MEMORY TO LOAD FILE");
  EXPECT_EQ(PageText(4, 1, 1), "");
  EXPECT_EQ(Text(tk, 23), "") << "nothing shown";
}

}  // namespace
}  // namespace datafile_test
