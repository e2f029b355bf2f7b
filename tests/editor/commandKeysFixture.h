// The editing keys' tests: four screens in three sections, hooks that record
// what they were asked to do, and a dispatch that keeps the exit flag.
//
// Screen 1 "GENERAL" (section BASICS; 1 page, 1 alternative; short input 1):
//   FILE (width 40, column 20, row 6), ROWS (width 5, column 20, row 8).
// Screen 2 "ZONES" (section ZONING; 3 rooms, 3 zones; all fields short):
//   A (width 5, column 20, row 6), NOTE (no width, row 8), B (width 5,
//   column 50, row 6, on A's row).
// Screen 3 "EXTRA" (still ZONING; short input 0): LINE (no width, row 6).
// Screen 4 "LAST" (section PLANT; short input 1): C and D (width 5, rows 6, 8).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editor/commandHooks.h"
#include "editor/commandKeys.h"
#include "editorScreens.h"

namespace editor_test {

class RecordingHooks final : public editor::CommandHooks {
 public:
  std::vector<std::string> calls;
  bool loads = false;
  bool saves = false;
  bool scheduleShown = false;
  std::string printed;
  std::function<void()> onCall;

  std::string Calls() const {
    std::string all;
    for (const auto& call : calls) all += (all.empty() ? "" : " ") + call;
    return all;
  }

  bool LoadDataFile() override { return Note("load"), loads; }
  bool SaveDataFile() override { return Note("save"), saves; }
  void EditDataFile() override { Note("edit"); }
  void SelectPrintOptions() override { Note("print"); }
  void SaveAndRun() override { Note("run"); }
  void ChangeOptions() override { Note("options"); }
  bool ShowSchedule() override { return Note("schedule"), scheduleShown; }
  void PrintTextFile(std::string_view fileName, int pageLength, bool postScript) override {
    Note("report");
    printed = std::string(fileName) + " " + std::to_string(pageLength) + (postScript ? " PS" : "");
  }
  void MarkSelections() override { Note("selections"); }

 private:
  void Note(const char* what) {
    calls.push_back(what);
    if (onCall) onCall();
  }
};

inline description::FieldImage KeysField(const char* name, int width, int column, int row) {
  description::FieldImage f;
  f.name = name;
  f.widthAndRequired = static_cast<uint8_t>(width);
  f.column = static_cast<uint8_t>(column);
  f.row = static_cast<uint8_t>(row);
  return f;
}

inline description::DescriptionImage KeysImage() {
  auto image = EditorImage();
  auto& general = image.screens[0];
  general.shortInputCount = 1;

  description::ScreenImage zones;
  zones.maxPages = 3;
  zones.maxAlternatives = 3;
  zones.sectionName = "ZONING";
  zones.alternativeLabel = "zone";
  zones.pageLabel = "room";
  zones.shortInputCount = 32767;
  zones.cards[0] = {"Z1", 3};
  zones.fields = {KeysField("A", 5, 20, 6), KeysField("NOTE", 0, 20, 8), KeysField("B", 5, 50, 6)};

  description::ScreenImage extra;
  extra.maxPages = 1;
  extra.maxAlternatives = 1;
  extra.shortInputCount = 0;
  extra.cards[0] = {"X1", 1};
  extra.fields = {KeysField("LINE", 0, 20, 6)};

  description::ScreenImage last;
  last.maxPages = 1;
  last.maxAlternatives = 1;
  last.sectionName = "PLANT";
  last.shortInputCount = 1;
  last.cards[0] = {"P1", 2};
  last.fields = {KeysField("C", 5, 20, 6), KeysField("D", 5, 20, 8)};

  image.screens = {general, zones, extra, last};
  image.header.screenCountWord = 4;
  return image;
}

struct KeysTest : ScreenTest {
  RecordingHooks hooks;
  bool exitRequested = false;

  void SetUp() override {
    EditorTest::SetUp();
    Load(KeysImage());
  }
  void Dispatch(ui::KeyCode key) { editor::DispatchCommand(*ctx, hooks, key, exitRequested); }
  void ShowCurrentScreen() { editor::ShowCurrentScreen(*ctx); }
  static std::string Fit(std::string text, size_t width) {
    text.resize(width, ' ');
    return text;
  }
};

}  // namespace editor_test
