// Screen data over a description built in code: screens with their page and
// alternative limits, field defaults and sections, the user's options, the
// root's two names, and a toolkit on the test machine for the questions.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/inputData.h"
#include "data/pagePacking.h"
#include "data/pagesAndAlternatives.h"
#include "root/rootBlock.h"
#include "support/rootBlockFixture.h"
#include "ui/toolkitFixture.h"

namespace data_test {

struct ScreenShape {
  int maxPages = 1;
  int maxAlternatives = 1;
  std::vector<std::string> defaults;  // one per field
  std::string sectionName;            // non-empty starts a section (not on screen 1)
  std::string pageLabel = "page  ";
  std::string alternativeLabel = "alt   ";
};

inline ScreenShape Shape(int maxPages, int maxAlternatives, std::vector<std::string> defaults,
                       std::string sectionName = "") {
  ScreenShape shape;
  shape.maxPages = maxPages;
  shape.maxAlternatives = maxAlternatives;
  shape.defaults = std::move(defaults);
  shape.sectionName = std::move(sectionName);
  return shape;
}

inline description::ProgramDescription MakeDescription(const std::vector<ScreenShape>& shapes) {
  description::ProgramDescription d;
  d.screenCount = static_cast<uint8_t>(shapes.size());
  d.sectionCount = 1;
  d.sections[0] = {1, d.screenCount};
  for (size_t i = 0; i < shapes.size(); ++i) {
    const ScreenShape& shape = shapes[i];
    description::ScreenDef screen;
    screen.screenNumber = static_cast<uint8_t>(i + 1);
    screen.maxPages = static_cast<int16_t>(shape.maxPages);
    screen.maxAlternatives = static_cast<int16_t>(shape.maxAlternatives);
    screen.fieldCount = static_cast<uint8_t>(shape.defaults.size());
    for (const auto& value : shape.defaults) {
      description::FieldDef field;
      field.defaultValue = description::LongText(value);
      field.widthAndRequired = 10;
      screen.fields.push_back(field);
    }
    screen.sectionName = description::LabelText(shape.sectionName);
    screen.pageLabel = description::LabelText(shape.pageLabel);
    screen.alternativeLabel = description::LabelText(shape.alternativeLabel);
    if (i > 0 && !shape.sectionName.empty()) {
      d.sections[d.sectionCount - 1].lastScreen = static_cast<uint8_t>(i);
      d.sections[d.sectionCount++] = {static_cast<uint8_t>(i + 1), d.screenCount};
    }
    d.maxAlternativeLimit = std::max<int16_t>(d.maxAlternativeLimit, screen.maxAlternatives);
    d.screens.push_back(std::move(screen));
  }
  return d;
}

struct DataTest : testing_support::ToolkitTest {
  description::ProgramDescription description;
  options::ProgramOptions options;
  // The root's block: no data file name, the data directory C:\DATA.
  root::RootBlock root = testing_support::RootBlockIn(test.machine.rootMemory);
  std::unique_ptr<data::InputData> data;

  DataTest() { root.Set(root::RootBlock::dataDirectory, "C:\\DATA"); }

  // The data of these screens, empty (no alternative yet).
  data::InputData& Use(const std::vector<ScreenShape>& shapes) {
    data.reset();
    description = MakeDescription(shapes);
    data = std::make_unique<data::InputData>(description, test.machine.heap, options, root);
    return *data;
  }
  // As at start-up: the first alternative, without defaults unless asked.
  data::InputData& Start(const std::vector<ScreenShape>& shapes, bool defaults = false) {
    Use(shapes);
    EXPECT_TRUE(data::AddAlternative(*data, defaults, false));
    return *data;
  }

  data::Alternative& Alt(int screen, int n) {
    data::Alternative* a = data::AlternativeAt(*data, screen, n);
    EXPECT_NE(a, nullptr) << "screen " << screen << " alternative " << n;
    return *a;
  }
  // The packed texts of the alternative's pages, page 1 first.
  std::vector<std::string> Texts(int screen, int n) {
    std::vector<std::string> texts;
    for (const auto& page : Alt(screen, n).pages) texts.emplace_back(page.Text());
    return texts;
  }
  // Packs "/"-free values 1, 2, ... into page p of alternative n.
  void Fill(int screen, int n, int p, const std::vector<std::string>& values) {
    data::ValueBuffer buffer;
    for (size_t i = 0; i < values.size(); ++i) buffer[i + 1] = data::Value(values[i]);
    data::PackPage(*data, static_cast<int>(values.size()), *data::PageAt(Alt(screen, n), p), buffer);
  }
  std::vector<int> AlternativeCounts() {
    std::vector<int> counts;
    for (const auto& s : data->screens) counts.push_back(s.AlternativeCount());
    return counts;
  }
};

}  // namespace data_test
