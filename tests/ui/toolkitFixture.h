// A toolkit on the headless test machine, driven by a step-by-step input
// source, with screen rows as text and as attribute maps for readable
// comparisons.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/stepInput.h"
#include "support/testMachine.h"
#include "ui/screenOutput.h"
#include "ui/toolkit.h"

namespace testing_support {

struct ToolkitTest : ::testing::Test {
  TestMachine test;
  ui::Toolkit tk{test.machine};
  StepInput* input = nullptr;  // owned by the machine

  void SetUp() override {
    auto source = std::make_unique<StepInput>();
    input = source.get();
    test.machine.input = std::move(source);
    test.machine.video.SetMode(3);
    ui::InitToolkit(tk);
  }
  void WithMouse() {
    test.machine.mouse.SetInstalled(true);
    ui::InitToolkit(tk);
  }

  // Characters from column `from` to `to` of a row; control characters and
  // the high half are shown as they are (compare against "\x18" etc.).
  std::string Text(int row, int from = 1, int to = 80) const {
    return test.RowText(row).substr(static_cast<size_t>(from - 1), static_cast<size_t>(to - from + 1));
  }
  // One letter a cell: B bright, D dim, R reverse, A bar, r reverse
  // blinking, ? anything else.
  std::string Attrs(int row, int from = 1, int to = 80) const {
    std::string map;
    for (int column = from; column <= to; ++column) {
      const uint8_t a = test.machine.video.AttrAt(column, row);
      const auto& d = tk.display;
      map += a == d.brightAttr ? 'B'
           : a == d.dimAttr ? 'D'
           : a == d.reverseAttr ? 'R'
           : a == d.barAttr ? 'A'
           : a == static_cast<uint8_t>(d.reverseAttr + 128) ? 'r'
           : '?';
    }
    return map;
  }
  char Char(int column, int row) const { return static_cast<char>(test.machine.video.CharAt(column, row)); }
  uint8_t Attr(int column, int row) const { return test.machine.video.AttrAt(column, row); }
  // The whole screen's bytes, for "restored exactly".
  std::string Screen() const {
    const auto bytes = test.machine.video.Bytes();
    return std::string(bytes.begin(), bytes.end());
  }
};

}  // namespace testing_support
