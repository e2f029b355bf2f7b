// Descriptions built in code for the data file tests, the root's block in
// the test machine's root memory, and a toolkit over drive C on a fresh directory
// whose host files can be made to fail.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "data/inputData.h"
#include "data/pagePacking.h"
#include "data/pagesAndAlternatives.h"
#include "data/sections.h"
#include "description/programDescription.h"
#include "platform/faultyHostFiles.h"
#include "root/rootBlock.h"
#include "support/rootBlockFixture.h"
#include "support/stepInput.h"
#include "support/temporaryDirectory.h"
#include "support/testMachine.h"
#include "ui/screenOutput.h"
#include "ui/toolkit.h"

namespace datafile_test {

struct CardSpec {
  std::string id;
  int fields = 0;
};

struct ScreenShape {
  std::string section;  // a name starts a new section (screen 1 names the first)
  int fields = 3;
  std::vector<CardSpec> cards;
  int maxPages = 1;
  int maxAlternatives = 1;
  bool interleave = false;
};

// Sections as the description reader builds them: each named screen after
// screen 1 starts one.
inline description::ProgramDescription Description(const std::vector<ScreenShape>& shapes, bool writeEmptyCards = false,
                                                   int maxAlternativeLimit = 9) {
  description::ProgramDescription d;
  d.dataExtension = "DAT";
  d.writeEmptyCards = writeEmptyCards ? 1 : 0;
  d.maxAlternativeLimit = static_cast<int16_t>(maxAlternativeLimit);
  d.screenCount = static_cast<uint8_t>(shapes.size());
  d.sections[0] = description::Section{1, 1};
  d.sectionCount = 1;
  for (size_t i = 0; i < shapes.size(); ++i) {
    const ScreenShape& shape = shapes[i];
    description::ScreenDef screen;
    screen.screenNumber = static_cast<uint8_t>(i + 1);
    screen.fieldCount = static_cast<uint8_t>(shape.fields);
    screen.fields.resize(static_cast<size_t>(shape.fields));
    screen.sectionName = shape.section;
    screen.maxPages = static_cast<int16_t>(shape.maxPages);
    screen.maxAlternatives = static_cast<int16_t>(shape.maxAlternatives);
    screen.interleavePages = shape.interleave ? 1 : 0;
    for (size_t c = 0; c < shape.cards.size(); ++c) {
      screen.cardIds[c] = shape.cards[c].id;
      screen.cardFieldCounts[c] = static_cast<uint8_t>(shape.cards[c].fields);
    }
    if (i > 0 && !shape.section.empty()) {
      d.sections[d.sectionCount - 1].lastScreen = static_cast<uint8_t>(i);
      d.sections[d.sectionCount++] = description::Section{static_cast<uint8_t>(i + 1), 0};
    }
    d.screens.push_back(std::move(screen));
  }
  d.sections[d.sectionCount - 1].lastScreen = d.screenCount;
  return d;
}

struct DataFileTest : ::testing::Test {
  testing_support::TemporaryDirectory drive{"zerudaro-datafile"};
  testing_support::TestMachine test;
  ui::Toolkit tk{test.machine};
  testing_support::StepInput* input = nullptr;  // owned by the machine
  platform::FaultyHostFiles* faults = nullptr;  // owned by the file system
  options::ProgramOptions options;
  root::RootBlock root = testing_support::RootBlockIn(test.machine.rootMemory);
  description::ProgramDescription description;

  void SetUp() override {
    root.Set(root::RootBlock::dataFileName, "C:\\DATA\\HOUSE");
    root.Set(root::RootBlock::dataDirectory, "C:\\DATA");
    auto source = std::make_unique<testing_support::StepInput>();
    input = source.get();
    test.machine.input = std::move(source);
    test.machine.video.SetMode(3);
    ui::InitToolkit(tk);
    std::filesystem::create_directory(drive / "DATA");
    platform::DriveMap map;
    map.roots['C' - 'A'] = std::filesystem::canonical(drive.Path()).string();
    auto host = std::make_unique<platform::FaultyHostFiles>();
    faults = host.get();
    test.machine.files = platform::DosFileSystem(map, std::move(host));
  }

  // Data over `description` with one alternative, as at start-up.
  std::unique_ptr<data::InputData> NewData() {
    auto d = std::make_unique<data::InputData>(description, test.machine.heap, options, root);
    data::ResetAllData(*d, false);
    MarkAll(*d, 1);
    return d;
  }

  // Every section of alternative a belongs to the saved input.
  static void MarkAll(data::InputData& d, int a) {
    for (int k = 1; k <= d.description.sectionCount; ++k) {
      d.currentSection = k;
      data::MarkSectionInUse(d, a);
    }
    d.currentSection = 1;
  }

  std::string HostFile(const std::string& relative) const {
    std::ifstream in(drive / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void WriteHostFile(const std::string& relative, const std::string& bytes) const {
    std::ofstream(drive / relative, std::ios::binary) << bytes;
  }
  bool HostFileExists(const std::string& relative) const { return std::filesystem::exists(drive / relative); }
};

// The values of a page, from field 1.
inline void SetValues(data::InputData& d, int screen, data::Page& page, const std::vector<std::string>& values) {
  data::ValueBuffer buffer;
  for (size_t i = 0; i < values.size(); ++i) buffer[i + 1] = values[i];
  data::PackPage(d, data::ScreenOf(d, screen).fieldCount, page, buffer);
}

// The page (from 1) of alternative `a` of a screen, added as needed.
inline data::Page& PageOf(data::InputData& d, int screen, int a, int p) {
  while (d.alternativeCount < a) data::AddAlternative(d, false, false);
  data::Alternative& alternative = *data::AlternativeAt(d, screen, a);
  while (alternative.PageCount() < p) {
    int last = alternative.PageCount();
    data::AddPage(d, screen, alternative, last, false, false);
  }
  return *data::PageAt(alternative, p);
}

// A screen row without the blanks around it.
inline std::string Text(const ui::Toolkit& tk, int row) {
  std::string text;
  for (int column = 1; column <= 80; ++column) text += static_cast<char>(tk.terminal.video.CharAt(column, row));
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// File bytes from lines: each ended by CR LF, then the end-of-file byte.
inline std::string FileOf(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += line + "\r\n";
  return bytes + '\x1a';
}

// Every page given a text of its own, so that a save writes each one from
// its values, not from the card lines it keeps.
inline void GiveEveryPageItsText(data::InputData& d) {
  for (auto& screen : d.screens)
    for (auto& alternative : screen.alternatives)
      for (auto& page : alternative.pages) page.SetText(std::string(page.Text()));
}

}  // namespace datafile_test
