// Packing a page's values into one text and unpacking it: empty values,
// blanks, separators, the heap the text takes.
#include "data/pagePacking.h"

#include <gtest/gtest.h>

#include "dataFixture.h"

namespace data_test {
namespace {

using data::PageAt;
using data::ValueBuffer;

// Checks the two directions between a buffer of values and a page's single text, and what that
// text costs on the heap. PackPage trims entries 1 to count, drops empty ones at the end and joins
// the rest with slashes; UnpackPage clears the buffer and splits the text again. Inner empty
// values keep their slot, because a value's position is its only link to its field. Entry 0 is
// unused in both directions.
TEST_F(DataTest, PackingDropsTrailingEmptiesAndKeepsInnerSlots) {
  struct Case {
    std::vector<std::string> values;  // entries 1, 2, ...
    int count;
    std::string want;
  };
  const Case cases[] = {
      {{" 12 ", "", "ABC", "", ""}, 5, "12//ABC"},
      {{"   ", " ", ""}, 3, ""},  // all blank: no text
      {{}, 0, ""},
      {{"", "", "X"}, 3, "//X"},
      {{"", "  ", "X", "   "}, 4, "//X"},
      {{"A B", "C"}, 2, "A B/C"},  // inner blanks stay
      {{"A", "B", "C"}, 2, "A/B"},  // entries past the count are not packed
  };
  Start({Shape(1, 1, {"", "", "", "", ""})});
  data::Page& page = *PageAt(Alt(1, 1), 1);
  for (const auto& c : cases) {
    ValueBuffer buffer;
    for (size_t i = 0; i < c.values.size(); ++i) buffer[i + 1] = data::Value(c.values[i]);
    const ValueBuffer before = buffer;
    // Cleared for each row, so that even a row packing to no text has to set it again.
    data->dataChanged = false;
    data::PackPage(*data, c.count, page, buffer);
    EXPECT_EQ(page.Text(), c.want) << c.values.size() << " values, count " << c.count;
    EXPECT_EQ(page.TextLength(), c.want.size());
    EXPECT_TRUE(data->dataChanged);
    // Trimming must not reach the caller's buffer: " 12 " keeps its blanks there.
    EXPECT_EQ(buffer, before);  // packed from a copy
  }
}

TEST_F(DataTest, UnpackingSplitsAtSlashesIntoAClearedBuffer) {
  struct Case {
    std::string text;
    std::vector<std::string> want;  // entries 1, 2, ...; the rest empty
  };
  // A text with n slashes gives n + 1 values, so "//" stands for three empty ones.
  const Case cases[] = {
      {"12//ABC", {"12", "", "ABC"}},
      {"", {}},
      {"//", {"", "", ""}},
      {"A/", {"A", ""}},
      {"/B", {"", "B"}},
  };
  Start({Shape(1, 1, {"", "", ""})});
  data::Page& page = *PageAt(Alt(1, 1), 1);
  for (const auto& c : cases) {
    // Set directly, since PackPage would not leave a trailing slash as in "A/".
    page.SetText(c.text);
    ValueBuffer buffer;
    for (auto& entry : buffer) entry = "stale";
    data::UnpackPage(page, buffer);
    for (size_t i = 0; i < buffer.size(); ++i) {
      const std::string want = i >= 1 && i <= c.want.size() ? c.want[i - 1] : "";
      EXPECT_EQ(buffer[i].Str(), want) << c.text << " entry " << i;
    }
  }
}

TEST_F(DataTest, UnpackingKeepsWithinTheBufferAndTheEntries) {
  Start({Shape(1, 1, {""})});
  data::Page& page = *PageAt(Alt(1, 1), 1);
  std::string text = std::string(90, 'L');  // longer than an entry
  for (int i = 2; i <= 130; ++i) text += "/" + std::to_string(i);  // more parts than entries
  page.SetText(text);
  ValueBuffer buffer;
  data::UnpackPage(page, buffer);
  // The value is cut to 80 characters and the ten left over are skipped up to the next slash. They
  // do not spill into entry 2, or part 125 would not be in entry 125.
  EXPECT_EQ(buffer[1].Str(), std::string(80, 'L'));
  EXPECT_EQ(buffer[125].Str(), "125");
  EXPECT_EQ(buffer[0].Str(), "");
}

TEST_F(DataTest, LongPagesKeepEveryValue) {
  // Ten full-width values pack to 809 characters, past what a length byte
  // would count; nothing is cut.
  Start({Shape(1, 1, std::vector<std::string>(10, ""))});
  ValueBuffer buffer;
  // Each value gets its own letter, B to K, so swapped or shifted values would show up.
  for (size_t i = 1; i <= 10; ++i) buffer[i] = data::Value(std::string(80, static_cast<char>('A' + i)));
  data::Page& page = *PageAt(Alt(1, 1), 1);
  data::PackPage(*data, 10, page, buffer);
  // Ten values of 80 characters and nine slashes: 800 + 9.
  EXPECT_EQ(page.TextLength(), 809u);
  ValueBuffer back;
  data::UnpackPage(page, back);
  EXPECT_EQ(back, buffer);
}

TEST_F(DataTest, APageTextTakesItsLengthOnTheHeap) {
  Start({Shape(1, 1, {"", ""})});
  data::Page& page = *PageAt(Alt(1, 1), 1);
  const size_t empty = test.machine.heap.TotalFree();
  Fill(1, 1, 1, {"ABC", "DE"});
  // "ABC/DE" is six characters, the slash included; the page's record was already counted before
  // the measurement.
  EXPECT_EQ(test.machine.heap.TotalFree(), empty - 6);
  Fill(1, 1, 1, {"X"});  // replacing gives the old text back
  EXPECT_EQ(test.machine.heap.TotalFree(), empty - 1);
  Fill(1, 1, 1, {" "});
  EXPECT_EQ(test.machine.heap.TotalFree(), empty);
  EXPECT_EQ(page.TextLength(), 0u);
}

TEST_F(DataTest, CopyingAPageTextCopiesItsLength) {
  Start({Shape(3, 1, {"", ""})});
  int page = 1;
  ASSERT_TRUE(data::AddPage(*data, 1, Alt(1, 1), page, false, false));
  Fill(1, 1, 1, {"A", "B"});
  data::CopyPageText(*data, *PageAt(Alt(1, 1), 1), *PageAt(Alt(1, 1), 2));
  EXPECT_EQ(Texts(1, 1), (std::vector<std::string>{"A/B", "A/B"}));
  // Copying an empty text has to clear the target, which still holds "A/B".
  Fill(1, 1, 1, {""});
  data::CopyPageText(*data, *PageAt(Alt(1, 1), 1), *PageAt(Alt(1, 1), 2));
  EXPECT_EQ(Texts(1, 1), (std::vector<std::string>{"", ""}));
}

}  // namespace
}  // namespace data_test
