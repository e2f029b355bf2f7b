// A small description for the field editor and screen tests, written and
// loaded through the description library so that its records (and the help
// lines read from the file) are what the editor meets in use.
//
// Screen 1 "GENERAL": FILE (the data file name, width 40 at column 20 of
// row 6) and ROWS (1 to 50, width 5 at column 20 of row 8, default "4").
// Screen 2 "ZONES", 3 rooms a zone, 4 zones: TEMP (0 to 100, metric -10 to
// 40, warnings 10 to 90 and 0 to 30; column 20, row 6), KIND (choices AB,
// CD; column 50, row 6, so that both share a row), SIZE (required, no
// limits; column 20, row 9, default "S") and NOTE (no width, row 11).
#pragma once

#include <memory>

#include "data/inputData.h"
#include "description/descriptionImage.h"
#include "description/descriptionReader.h"
#include "editor/editField.h"
#include "editor/editorContext.h"
#include "editorFixture.h"

namespace editor_test {

description::DescriptionImage EditorImage(bool metricValues = true, bool warnings = false);

// The description loaded, the data with its first alternative, the context.
struct ScreenTest : EditorTest {
  std::unique_ptr<description::DescriptionReader> reader;
  description::ProgramDescription description;
  options::ProgramOptions options;
  std::unique_ptr<data::InputData> data;
  std::unique_ptr<editor::EditorContext> ctx;

  void Load(const description::DescriptionImage& image);
  void SetUp() override {
    EditorTest::SetUp();
    Load(EditorImage());
  }
  data::Alternative& Alternative(int screen) { return *data::ShownAlternative(*data, screen); }
  data::Page& Page(int screen) { return *data::ShownPage(Alternative(screen)); }
  // Shows the screen and edits the field as the main loop does; the key
  // that ended the edit.
  ui::KeyCode Edit(int screen, int field, const editor::FieldActions& actions = {});
  // Page p of alternative a of screen s holds the packed text; alternatives
  // (without defaults) and pages are added as needed.
  void SetPage(int s, int a, int p, std::string_view text);
  // Entry n of the value buffer after the page of the screen is unpacked.
  std::string Value(int screen, int n);
};

}  // namespace editor_test
