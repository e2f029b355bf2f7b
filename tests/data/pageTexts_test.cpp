// Page texts, placed in the data file's block or of their own: every page
// keeps its text through sets, placings, clears, moves and deletions in any
// order (the sanitizer run sees storage freed too early or never), and the
// heap counts exactly the live texts.
#include "data/pageTexts.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "data/inputData.h"

namespace {

TEST(PageTexts, PagesKeepTheirTextsWhateverHappensAround) {
  platform::HeapBudget heap(size_t{64} << 20);
  const size_t empty = heap.TotalFree();
  {
    data::PageTexts texts(heap);
    constexpr size_t kFileBytes = 4096;
    char* const file = texts.TakeFile(std::make_unique<char[]>(kFileBytes));
    for (size_t i = 0; i < kFileBytes; ++i) file[i] = static_cast<char>('a' + i % 26);
    std::vector<data::Page> pages;
    std::vector<std::string> want;
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step) {
      const unsigned what = random() % 10;
      if (what < 4 || pages.empty()) {
        pages.emplace_back(texts);
        want.emplace_back();
      }
      const size_t i = random() % pages.size();
      if (what < 2) {
        const size_t at = random() % kFileBytes;
        const std::string_view placed(file + at, random() % (kFileBytes - at));
        pages[i].PlaceLines(placed.data(), placed.size());
        want[i] = placed;
      } else if (what < 7) {
        // Now and then a long one.
        const size_t length = random() % 50 == 0 ? 20000 + random() % 5000 : random() % 200;
        std::string text(length, static_cast<char>('A' + step % 26));
        pages[i].SetText(text);
        want[i] = text;
      } else if (what < 8) {
        pages[i].ClearText();
        want[i].clear();
      } else {
        pages.erase(pages.begin() + static_cast<std::ptrdiff_t>(i));
        want.erase(want.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    size_t counted = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
      ASSERT_EQ(pages[i].Text(), want[i]) << "page " << i;
      counted += data::kPageRecordBytes + want[i].size();
    }
    EXPECT_EQ(empty - heap.TotalFree(), counted);
  }
  EXPECT_EQ(heap.TotalFree(), empty);
}

}  // namespace
