// The key legend's variable parts for screens with and without alternatives
// and pages, in the gaps of the main loop's two fixed lines.
#include "editor/keyLegend.h"

#include <gtest/gtest.h>

#include "commandKeysFixture.h"
#include "ui/screenOutput.h"

namespace editor_test {
namespace {

using KeyLegendTest = KeysTest;

TEST_F(KeyLegendTest, TheGapsFollowTheScreen) {
  struct Row {
    int screen;
    const char* f3;
    const char* alternatives24;
    const char* alternatives25;
    const char* pages24;
    const char* pages25;
  };
  const Row rows[] = {
      {1, "dir/load", "              ", "              ", "  Ctrl  Alt", "        Esc"},
      {2, "choices ", "F5-prev zone  ", "F6-next zone  ", "PgUp-room  ", "PgDn-   Esc"},
  };
  for (const Row& row : rows) {
    ui::WriteLegend(tk, "F1-field help F3-                        F7-prev screen F9 -print", 1, 24, true);
    ui::WriteLegend(tk, "F2-key help   F4-save                    F8-next screen F10-save/run", 1, 25, true);
    data->currentScreen = row.screen;
    editor::ShowKeyLegend(*ctx);
    EXPECT_EQ(Text(24, 18, 25), row.f3) << row.screen;
    EXPECT_EQ(Attrs(24, 18, 25), "DDDDDDDD");
    EXPECT_EQ(Text(24, 27, 40), row.alternatives24);
    EXPECT_EQ(Text(25, 27, 40), row.alternatives25);
    EXPECT_EQ(Text(24, 70, 80), row.pages24);
    EXPECT_EQ(Text(25, 70, 80), row.pages25);
    // The fixed parts around the gaps stay.
    EXPECT_EQ(Text(24, 1, 17), "F1-field help F3-");
    EXPECT_EQ(Text(24, 42, 65), "F7-prev screen F9 -print");
    EXPECT_EQ(Text(25, 42, 56), "F8-next screen ");
    EXPECT_EQ(Attrs(25, 45, 55), "DDDDDDDDDDD");
  }
  EXPECT_EQ(Attrs(24, 27, 40), "BBDDDDDDDDDDDD");  // key names bright
}

}  // namespace
}  // namespace editor_test
