// The delete, copy and insert menus and the page-number box: their frames,
// their keys, and the data file saved after each action.
#include "editor/dataMenus.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fileDialogues/saveDataFile.h"
#include "data/sections.h"
#include "editor/statusLine.h"
#include "editorScreens.h"
#include "text/textRoutines.h"
#include "ui/keyCodes.h"

namespace editor_test {
namespace {

namespace k = ui::key;

// The default value matters to the saved files: a page that no test has filled is written with it,
// as in "C1/c" for field C.
description::FieldImage MenuField(const char* name, int row, const char* defaultValue = "") {
  description::FieldImage f;
  f.name = name;
  f.widthAndRequired = 5;
  f.column = 20;
  f.row = static_cast<uint8_t>(row);
  f.defaultValue = defaultValue;
  return f;
}

// Screen 1 GENERAL as the editor's tests have it (card G1: FILE, ROWS);
// section ROOMS: screen 2 (3 rooms, 3 cases; card R1 of A and B) and screen
// 3 (one page, one case; card C1 of C); section PLANT: screen 4 (3 cases;
// card P1 of D).
description::DescriptionImage MenusImage() {
  // The later screens start as copies of the rooms screen, so a change to that one reaches them
  // unless they set the member themselves. The plant screen is copied from it and not from the
  // one-case screen, which is how it keeps its three cases.
  auto image = EditorImage();
  description::ScreenImage rooms;
  rooms.maxPages = 3;
  rooms.maxAlternatives = 3;
  rooms.sectionName = "ROOMS";
  rooms.alternativeLabel = "case";
  rooms.pageLabel = "room";
  rooms.shortInputCount = 32767;
  rooms.cards[0] = {"R1", 2};
  rooms.fields = {MenuField("A", 6, "a"), MenuField("B", 8)};
  description::ScreenImage common = rooms;
  common.maxPages = 1;
  common.maxAlternatives = 1;
  common.sectionName = "";
  common.cards[0] = {"C1", 1};
  common.fields = {MenuField("C", 6, "c")};
  description::ScreenImage plant = rooms;
  plant.maxPages = 1;
  plant.sectionName = "PLANT";
  plant.cards[0] = {"P1", 1};
  plant.fields = {MenuField("D", 6, "d")};
  image.screens = {image.screens[0], rooms, common, plant};
  image.header.screenCountWord = 4;
  return image;
}

struct MenusTest : ScreenTest {
  void SetUp() override {
    EditorTest::SetUp();
    root.Set(root::RootBlock::dataFileName, "C:\\DATA\\JOB");
    Load(MenusImage());
    // Every section of case 1 in use.
    for (int s = 1; s <= 4; ++s) data::AlternativeAt(*data, s, 1)->inUse = 1;
  }
  void At(int screen, int alternative = 1, int page = 1) {
    data->currentScreen = screen;
    data->currentAlternative = alternative;
    data::FindSectionOfScreen(*data, screen);
    data::AlternativeAt(*data, screen, std::min(alternative, screen == 3 ? 1 : alternative))->currentPage = page;
    ShowCurrent();
  }
  void ShowCurrent() {
    data::Alternative* alternative = nullptr;
    data::Page* page = nullptr;
    editor::ShowScreen(*ctx, data->currentScreen, alternative, page);
  }
  void Keys(std::initializer_list<ui::KeyCode> keys) {
    for (ui::KeyCode key : keys) key >= 128 ? input->Extended(static_cast<uint8_t>(key - 128)) : input->Key(key);
  }
  // Case a of the section's screens in use.
  void Use(int a) {
    for (int s = 2; s <= 4; ++s)
      if (auto* alternative = data::AlternativeAt(*data, s, a)) alternative->inUse = 1;
  }
  // The saved file's lines (CR LF each, then the end-of-file byte).
  std::vector<std::string> Saved() {
    EXPECT_TRUE(fileDialogues::SaveDataFile(tk, test.machine.files, *data));
    std::ifstream in(drive.Path() + "/DATA/JOB.DAT", std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::vector<std::string> lines;
    EXPECT_TRUE(bytes.ends_with("\r\n\x1a")) << bytes;
    for (size_t start = 0, end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(bytes.substr(start, end - start));
    return lines;
  }
  std::vector<std::string> Rows(int from, int to) {
    std::vector<std::string> rows;
    for (int row = from; row <= to; ++row) rows.push_back(text::TrimRight(Text(row), ' ').Str());
    return rows;
  }
};

using Lines = std::vector<std::string>;

TEST_F(MenusTest, DeleteMenuShowsTheLinesTheScreenAllows) {
  struct Row {
    int screen;
    int sections;
    Lines rows;  // 8 to 16
  };
  const std::string top = "\xC9" + std::string(10, '\xCD') + " DELETE DATA MENU " + std::string(12, '\xCD') + "\xBB";
  const std::string bottom = "\xC8" + std::string(40, '\xCD') + "\xBC";
  const std::string empty = "\xBA" + std::string(40, ' ') + "\xBA";
  auto line = [](const std::string& text) {
    std::string row = "\xBA " + text;
    row.resize(41, ' ');
    return row + "\xBA";
  };
  const Row rows[] = {
      {2, 3,
       {top, empty, line("F1 - erase data on current screen"), line("F3 - delete current room  "),
        line("F5 - delete current case  "), line("F7 - clear all input data"), line("F9 - delete current section"),
        empty, bottom}},
      {3, 1,
       {top, empty, line("F1 - erase data on current screen"), empty, empty, line("F7 - clear all input data"), empty,
        bottom, text::TrimRight(Text(16, 22, 63), ' ').Str()}},
  };
  for (const Row& row : rows) {
    description.sectionCount = static_cast<uint8_t>(row.sections);
    At(row.screen);
    Lines shown, legend;
    input->Check([&] {
      for (int r = 8; r <= 16; ++r) shown.push_back(text::TrimRight(Text(r, 22, 63), ' ').Str());
      legend = Rows(23, 25);
    });
    Keys({'X', k::kEnter, k::kEsc});
    const std::string before = Screen();
    editor::DeleteDataMenu(*ctx);
    EXPECT_EQ(shown, row.rows) << "screen " << row.screen;
    EXPECT_EQ(legend, (Lines{"", "", std::string(27, ' ') + "press desired function key" + std::string(24, ' ') + "Esc"}));
    EXPECT_EQ(Screen(), before) << "Esc changes nothing";
    EXPECT_EQ(test.speaker->tones.size(), 2u) << "X and Enter are refused";
    test.speaker->tones.clear();
  }
}

TEST_F(MenusTest, CopyAndInsertMenusShowTheirLinesWhereTheScreenAllowsThem) {
  struct Row {
    void (*menu)(editor::EditorContext&);
    int screen;
    Lines rows;  // 11 and 12, from the box's left edge
    int left;
  };
  const Row rows[] = {
      {editor::CopyDataMenu, 2, {"F1 - copy data from previous room", "F3 - copy data from previous case"}, 20},
      {editor::CopyDataMenu, 3, {"", ""}, 20},
      {editor::InsertDataMenu, 2, {"F1 - insert a new room", "F3 - insert a new case"}, 27},
      {editor::InsertDataMenu, 3, {"", ""}, 27},
  };
  for (const Row& row : rows) {
    At(row.screen);
    Lines shown;
    std::string title;
    input->Check([&] {
      title = Text(9);
      for (int r : {11, 12}) shown.push_back(text::TrimRight(Text(r, row.left, 60), ' ').Str());
    });
    Keys({k::kEsc});
    row.menu(*ctx);
    EXPECT_EQ(shown, row.rows) << "screen " << row.screen;
    EXPECT_NE(title.find(row.left == 20 ? " COPY DATA MENU " : " INSERT NEW DATA MENU "), std::string::npos) << title;
  }
}

TEST_F(MenusTest, DeletingPagesSavesThePagesLeft) {
  struct Row {
    int pages;
    int current;
    Lines rooms;
    int nowCurrent;
  };
  // Deleting page 3 of 3 makes page 2 current, as no page follows. Deleting page 1 of 2 keeps
  // number 1, which is now the old second page.
  const Row rows[] = {
      {3, 3, {"R1/p1", "R1/p2"}, 2},
      {2, 1, {"R1/p2"}, 1},
  };
  for (const Row& row : rows) {
    Load(MenusImage());
    // Loading again drops the marks made in SetUp, and without them the ROOMS and PLANT sections
    // would be missing from the saved file.
    Use(1);
    for (int p = 1; p <= row.pages; ++p) SetPage(2, 1, p, "p" + std::to_string(p));
    At(2, 1, row.current);
    Keys({k::kF3});
    editor::DeleteDataMenu(*ctx);
    EXPECT_EQ(Alternative(2).currentPage, row.nowCurrent);
    Lines expected{"BASICS - 1", "G1/4", "ROOMS - 1"};
    expected.insert(expected.end(), row.rooms.begin(), row.rooms.end());
    expected.insert(expected.end(), {"C1/c", "PLANT - 1", "P1/d"});
    EXPECT_EQ(Saved(), expected) << row.pages << " pages, page " << row.current;
  }
}

TEST_F(MenusTest, DeletingTheLastCaseSavesTwoAndMakesTheSecondCurrent) {
  for (int a = 1; a <= 3; ++a) {
    SetPage(2, a, 1, "case" + std::to_string(a));
    SetPage(4, a, 1, "plant" + std::to_string(a));
    Use(a);
  }
  At(2, 3);
  Keys({k::kF5});
  editor::DeleteDataMenu(*ctx);
  EXPECT_EQ(data->currentAlternative, 2);
  EXPECT_EQ(data->alternativeCount, 2);
  EXPECT_EQ(Text(2, 62, 80), "Case  :   2 of    2");
  // The case goes from every section, not just the one on display: "plant3" is gone along with
  // "case3". The file lists all sections of case 1 before those of case 2, and C1 appears once
  // because its screen has one case.
  EXPECT_EQ(Saved(), (Lines{"BASICS - 1", "G1/4", "ROOMS - 1", "R1/case1", "C1/c", "PLANT - 1", "P1/plant1", "ROOMS - 2",
                            "R1/case2", "PLANT - 2", "P1/plant2"}));
}

TEST_F(MenusTest, InsertingAPageBeforePageOneSavesItFirst) {
  SetPage(2, 1, 1, "p1");
  SetPage(2, 1, 2, "p2");
  At(2, 1, 1);
  Keys({k::kF1});
  editor::InsertDataMenu(*ctx);
  // The current number stays 1 but now means the new page; the old pages 1 and 2 have become 2 and
  // 3, which fills the screen's limit of three.
  EXPECT_EQ(Alternative(2).currentPage, 1);
  EXPECT_EQ(Alternative(2).PageCount(), 3);
  // The new page has the defaults, as the description asks.
  EXPECT_EQ(Saved(), (Lines{"BASICS - 1", "G1/4", "ROOMS - 1", "R1/a", "R1/p1", "R1/p2", "C1/c", "PLANT - 1", "P1/d"}));
}

TEST_F(MenusTest, CopyingThePreviousCaseCopiesTheSectionAndPutsItInUse) {
  SetPage(2, 1, 1, "p1");
  SetPage(2, 1, 2, "p2/x");
  SetPage(4, 1, 1, "plant1");
  SetPage(2, 2, 1, "old");  // case 2: not in use, one page of its own
  // Case 2 is made current without being put in use, so the mark checked below can only come from
  // the copy. Its one page "old" is replaced and a second page is added to match case 1.
  At(2, 2);
  Keys({k::kF3});
  editor::CopyDataMenu(*ctx);
  EXPECT_EQ(data::AlternativeAt(*data, 2, 2)->inUse, 1);
  // The PLANT section of case 2 is another section: neither copied nor in use.
  EXPECT_EQ(Saved(), (Lines{"BASICS - 1", "G1/4", "ROOMS - 1", "R1/p1", "R1/p2/x", "C1/c", "PLANT - 1", "P1/plant1", "ROOMS - 2",
                            "R1/p1", "R1/p2/x"}));
}

TEST_F(MenusTest, DeletingASectionFromTheSecondCaseOnly) {
  SetPage(2, 2, 1, "case2");
  SetPage(4, 2, 1, "plant2");
  Use(2);
  const Lines all{"BASICS - 1", "G1/4", "ROOMS - 1", "R1/a", "C1/c", "PLANT - 1", "P1/d", "ROOMS - 2", "R1/case2", "PLANT - 2",
                  "P1/plant2"};
  At(2, 1);
  Keys({k::kF9});
  editor::DeleteDataMenu(*ctx);
  EXPECT_EQ(Saved(), all) << "F9 on case 1 does nothing";

  At(2, 2);
  Lines box;
  Keys({k::kF9});
  // The script continues after F9: the check reads the message box while it waits, and the two
  // keys after it let the menu finish.
  input->Check([&] { box = Rows(15, 22); }).Key('X').Key(k::kEsc);
  editor::DeleteDataMenu(*ctx);
  // Stops the test if rows are missing, since the lines below index into the box; box[2] is row
  // 17.
  ASSERT_EQ(box.size(), 8u);  // rows 15 to 22
  EXPECT_NE(box[2].find("The current section has been deleted.  The data for this section"), std::string::npos);
  EXPECT_NE(box[3].find("will still be displayed, and can be restored by modifying any of"), std::string::npos);
  EXPECT_NE(box[4].find("the data within this section."), std::string::npos);
  // Only "ROOMS - 2" and its card are gone. PLANT of case 2 and both sections of case 1 are still
  // written.
  EXPECT_EQ(Saved(), (Lines{"BASICS - 1", "G1/4", "ROOMS - 1", "R1/a", "C1/c", "PLANT - 1", "P1/d", "PLANT - 2", "P1/plant2"}));
}

TEST_F(MenusTest, ClearingAllInputAsksAndLeavesANewFile) {
  SetPage(2, 1, 1, "typed");
  SetPage(2, 2, 1, "case2");
  Use(2);
  At(2, 2);
  Keys({k::kF7});
  input->Type("N");
  editor::DeleteDataMenu(*ctx);
  EXPECT_EQ(data->alternativeCount, 2) << "No keeps the data";

  std::string question;
  Keys({k::kF7});
  input->Check([&] { question = Text(13); }).Type("Y");
  editor::DeleteDataMenu(*ctx);
  EXPECT_NE(question.find("Delete all input data ?"), std::string::npos) << question;
  EXPECT_EQ(data->currentScreen, 1);
  EXPECT_EQ(Text(1, 62, 80), "Screen:   1 of    4");
  // As at the start: the section of screen 1 in use, the others waiting for
  // a change.
  EXPECT_EQ(Saved(), (Lines{"BASICS - 1", "G1/4"}));
}

TEST_F(MenusTest, PageNumberAcceptsOneToThePageCountOnly) {
  for (int p = 1; p <= 3; ++p) SetPage(2, 1, p, "p");
  At(2, 1, 3);
  std::string prompt, box;
  std::vector<std::string> refused;
  input->Check([&] {
    prompt = text::TrimRight(Text(23), ' ').Str();
    box = text::TrimRight(Text(10, 26, 57), ' ').Str() + "|" + text::TrimRight(Text(12, 27, 56), ' ').Str();
  });
  for (const char* typed : {"0", "4", "AB"}) {
    input->Extended(83).Extended(83).Type(typed).Key(k::kEnter);  // Del Del: the field emptied
    input->Check([&] { refused.push_back(Text(10, 26, 57)); });
  }
  input->Extended(83).Extended(83).Type("2").Key(k::kEnter);
  editor::SelectPageNumber(*ctx);
  EXPECT_EQ(prompt, std::string(25, ' ') + "Select a new Room number (1-3)");
  EXPECT_EQ(box, "\xC9\xCD\xCD SELECT NEW ROOM NUMBER \xCD\xCD\xCD\xCD\xBB|      Room number :\x10" "3   \x11");
  EXPECT_EQ(refused.size(), 3u) << "the box stays open";
  EXPECT_EQ(Alternative(2).currentPage, 2);

  input->Key(k::kEsc);
  editor::SelectPageNumber(*ctx);
  EXPECT_EQ(Alternative(2).currentPage, 2) << "Esc keeps the page";
}

}  // namespace
}  // namespace editor_test
