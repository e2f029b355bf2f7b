/*
 * Checks the menu that lists the screens of a description by number and title and returns the
 * number chosen. The fixture loads three screens, the last without texts, and queued keys move the
 * cursor and close the menu. Esc or too little memory gives 0, and a closed menu leaves the screen
 * as it was.
 */
#include "editor/screenMenu.h"

#include <gtest/gtest.h>

#include <string>

#include "editorScreens.h"

namespace editor_test {
namespace {

constexpr uint8_t kEsc = 27;
constexpr uint8_t kScanF3 = 61, kScanDown = 80;

struct ScreenMenuTest : ScreenTest {
  void SetUp() override {
    // Calls EditorTest directly, passing over ScreenTest's own SetUp, because the image is loaded
    // below with the third screen added.
    EditorTest::SetUp();
    auto image = EditorImage();
    image.screens.push_back(image.screens[1]);  // a third screen without texts, passed over by short input
    image.screens[2].texts = {};
    image.screens[2].shortInputCount = 0;
    image.header.screenCountWord = 3;
    Load(image);
    options.shortInput = 1;
  }
};

TEST_F(ScreenMenuTest, ListsEveryScreenAndGivesTheChosenNumber) {
  const std::string before = Screen();
  input->Check([this] {
    EXPECT_NE(Text(1, 14, 64).find("SELECT SCREEN MENU"), std::string::npos);
    EXPECT_EQ(Char(14, 1), '\xC9');
    EXPECT_EQ(Char(64, 22), '\xBC') << "20 rows";
    EXPECT_EQ(Text(2, 17, 63), " 1. GENERAL" + std::string(36, ' '));
    EXPECT_EQ(Text(3, 17, 63), " 2. ZONES" + std::string(38, ' '));
    EXPECT_EQ(Text(4, 17, 63), " 3. " + std::string(43, ' ')) << "a screen without texts";
    EXPECT_NE(Text(23).find("MOVE TO DESIRED SCREEN AND PRESS F3"), std::string::npos);
  });
  input->Extended(kScanDown).Extended(kScanDown).Extended(kScanF3);
  EXPECT_EQ(editor::ScreenMenu(tk, *data), 3);
  EXPECT_EQ(Screen(), before);

  input->Extended(kScanDown).Key(kEsc);
  EXPECT_EQ(editor::ScreenMenu(tk, *data), 0);
}

TEST_F(ScreenMenuTest, NoMenuWithoutMemoryForTheScreen) {
  // Leaves 100 bytes free for as long as filler lives, too few for the copy of the screen.
  platform::HeapBlock filler(test.machine.heap, test.machine.heap.TotalFree() - 100);
  EXPECT_EQ(editor::ScreenMenu(tk, *data), 0);
  EXPECT_EQ(Text(1).find("SELECT SCREEN MENU"), std::string::npos);
}

}  // namespace
}  // namespace editor_test
