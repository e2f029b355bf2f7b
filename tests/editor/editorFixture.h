// The editor's tests: a toolkit on the headless machine with drive C over a
// fresh directory, the root's block in the machine's root memory, and
// descriptions built in code as the loader leaves them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "description/programDescription.h"
#include "root/rootBlock.h"
#include "support/rootBlockFixture.h"
#include "support/temporaryDirectory.h"
#include "text/real6.h"
#include "ui/toolkitFixture.h"

namespace editor_test {

inline text::Real6 R(double value) { return text::Real6::Of(value); }

inline description::FieldDef Field(const std::string& name, int width, int column, int row) {
  description::FieldDef field;
  field.name = name;
  field.widthAndRequired = static_cast<uint8_t>(width);
  field.column = static_cast<uint8_t>(column);
  field.row = static_cast<uint8_t>(row);
  return field;
}

inline void Choices(description::FieldDef& field, std::initializer_list<const char*> codes) {
  for (const char* code : codes) field.choices.push_back({code});
  field.choiceCount = static_cast<uint8_t>(field.choices.size());
}

// Two screens: the first holds the file-name field "FILE" and a number
// field "ROWS"; the second whatever fields the test adds.
inline description::ProgramDescription TwoScreens() {
  description::ProgramDescription d;
  d.title = "TEST PROGRAM";
  d.dataExtension = "DAT";
  d.screenCount = 2;
  d.screens.resize(2);
  for (int i = 0; i < 2; ++i) {
    auto& s = d.screens[static_cast<size_t>(i)];
    s.screenNumber = static_cast<uint8_t>(i + 1);
    s.maxPages = 1;
    s.maxAlternatives = 1;
    s.alternativeLabel = "alt   ";
    s.pageLabel = "page  ";
  }
  d.screens[0].fields.push_back(Field("FILE", 40, 20, 6));
  d.screens[0].fields.push_back(Field("ROWS", 10, 20, 8));
  d.screens[0].fields[1].highLimit = R(50);
  d.screens[0].fieldCount = 2;
  d.sections[0] = {1, 2};
  return d;
}

// Drive C over a fresh directory that holds DATA, the root's data directory.
struct EditorTest : testing_support::ToolkitTest {
  testing_support::TemporaryDirectory drive{"zerudaro-editor"};
  root::RootBlock root = testing_support::RootBlockIn(test.machine.rootMemory);

  void SetUp() override {
    ToolkitTest::SetUp();
    root.Set(root::RootBlock::dataDirectory, "C:\\DATA");
    std::filesystem::create_directory(drive / "DATA");
    platform::DriveMap map;
    map.roots['C' - 'A'] = std::filesystem::canonical(drive.Path()).string();
    test.machine.files = platform::DosFileSystem(map);
  }
  bool HostFileExists(const std::string& relative) const { return std::filesystem::exists(drive / relative); }
};

}  // namespace editor_test
