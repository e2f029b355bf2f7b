// Generated descriptions and data, saved and loaded back: the same
// alternatives, pages and values come back.
#include <gtest/gtest.h>

#include <random>

#include "data/cardLines.h"
#include "data/writeDataFile.h"
#include "fileDialogues/loadDataFile.h"
#include "fileDialogues/saveDataFile.h"
#include "dataFileFixture.h"

namespace datafile_test {
namespace {

using root::RootBlock;

constexpr int kAlternatives = 3;

struct RoundTripTest : DataFileTest {
  std::mt19937 random;
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

  // A value without blanks around it (packing drops them), sometimes empty.
  std::string Value() {
    static constexpr std::string_view kCharacters = "AB7.- x";
    std::string value;
    for (int n = Between(0, 6); n > 0; --n) value += kCharacters[static_cast<size_t>(Between(0, 6))];
    while (!value.empty() && value.back() == ' ') value.pop_back();
    while (!value.empty() && value.front() == ' ') value.erase(0, 1);
    return value;
  }

  // Section names of one length are never the start of one another, nor of
  // a card identifier.
  std::vector<ScreenShape> Screens() {
    std::vector<ScreenShape> screens;
    const bool screenOneNamed = Between(0, 1) == 1;
    screens.push_back({screenOneNamed ? "SECZ" : "", Between(3, 5), {{"P", 1}}, 1, 1});
    // Screen 1 shares its section only when the section has a header to
    // tell its alternatives apart.
    const int withScreenOne = screenOneNamed ? Between(0, 1) : 0;
    const int sections = Between(2, 4);
    for (int k = 0; k <= sections; ++k) {
      if (k == 0 && withScreenOne == 0) continue;
      const int count = Between(1, 3);
      const int pattern = Between(0, 2);  // screen by screen, page by page, mixed
      for (int i = 0; i < count; ++i) {
        ScreenShape screen;
        if (i == 0 && k > 0) screen.section = std::string("SEC") + static_cast<char>('A' + k);
        screen.fields = Between(1, 8);
        const int number = static_cast<int>(screens.size()) + 1;
        for (int c = 0, cards = Between(1, 3); c < cards; ++c)
          screen.cards.push_back({"K" + std::to_string(number) + static_cast<char>('A' + c), Between(0, 4)});
        screen.maxPages = Between(1, 4);
        // The last section is in every alternative.
        screen.maxAlternatives = k == sections ? kAlternatives : (Between(0, 3) == 0 ? 1 : kAlternatives);
        screen.interleave = pattern == 1 || (pattern == 2 && i < count - 1);
        screens.push_back(screen);
      }
    }
    return screens;
  }

  // Every page holds a value, and the screens a section writes page by
  // page have as many pages as one another, since the reader keeps their
  // page numbers aligned.
  void Fill(data::InputData& d) {
    std::vector<std::string> first = {root.Get(RootBlock::dataFileName).Str()};
    for (int f = 2; f <= description.screens[0].fieldCount; ++f) first.push_back(Value());
    SetValues(d, 1, PageOf(d, 1, 1, 1), first);
    const int alternatives = Between(1, kAlternatives);
    for (int a = 1; a <= alternatives; ++a) {
      for (int k = 1; k <= description.sectionCount; ++k) {
        const auto& section = description.sections[static_cast<size_t>(k - 1)];
        // The last alternative writes something, or it would not be in the
        // file; screen 1's section is always in alternative 1.
        const bool inUse =
            (k == description.sectionCount && a == alternatives) || (k == 1 && a == 1) || Between(0, 2) > 0;
        const int groupPages = Between(1, 4);
        for (int s = std::max<int>(section.firstScreen, 2); s <= section.lastScreen; ++s) {
          const auto& screen = description.screens[static_cast<size_t>(s - 1)];
          if (screen.maxAlternatives < a) continue;
          const bool grouped = data::WrittenPageByPage(d, section, s);
          const int pages = std::min<int>(grouped ? groupPages : Between(1, 4), screen.maxPages);
          for (int p = 1; p <= pages; ++p) {
            std::vector<std::string> values;
            for (int f = 0; f < screen.fieldCount; ++f) values.push_back(Value());
            values[static_cast<size_t>(Between(0, screen.fieldCount - 1))] = "v" + std::to_string(p);
            SetValues(d, s, PageOf(d, s, a, p), values);
          }
          data::AlternativeAt(d, s, a)->inUse = inUse ? 1 : 0;
        }
      }
    }
  }
};

TEST_F(RoundTripTest, SavedDataLoadsBackTheSame) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    random.seed(seed);
    description = Description(Screens(), Between(0, 1) == 1, kAlternatives);
    auto saved = NewData();
    Fill(*saved);
    root.Set(RootBlock::metricUnits, static_cast<uint8_t>(Between(0, 1)));
    const uint8_t metric = root.Get(RootBlock::metricUnits);
    ASSERT_TRUE(fileDialogues::SaveDataFile(tk, test.machine.files, *saved));

    auto loaded = NewData();
    root.Set(RootBlock::metricUnits, 1 - metric);
    fileDialogues::LoadDataFile(tk, test.machine.files, *loaded, root);
    ASSERT_EQ(Text(tk, 1), "") << "a load error: " << HostFile("DATA/HOUSE.DAT");
    EXPECT_EQ(root.Get(RootBlock::metricUnits), metric);
    // The pages that keep their card lines save as they would from their values.
    const std::string fromLines = data::DataFileBytes(*loaded, metric != 0);
    EXPECT_EQ(fromLines, HostFile("DATA/HOUSE.DAT"));
    ASSERT_EQ(loaded->alternativeCount, saved->alternativeCount) << HostFile("DATA/HOUSE.DAT");
    for (int s = 1; s <= static_cast<int>(description.screens.size()); ++s) {
      const auto& before = data::ScreenDataOf(*saved, s).alternatives;
      const auto& after = data::ScreenDataOf(*loaded, s).alternatives;
      ASSERT_EQ(after.size(), before.size()) << "screen " << s;
      for (size_t a = 0; a < before.size(); ++a) {
        const bool inUse = before[a].inUse != 0 || (s == 1 && a == 0);
        ASSERT_EQ(after[a].inUse != 0, inUse) << "screen " << s << " alternative " << a + 1 << "\n" << HostFile("DATA/HOUSE.DAT");
        if (!inUse) continue;
        const int pages = s == 1 ? 1 : before[a].PageCount();
        ASSERT_EQ(after[a].PageCount(), pages) << "screen " << s << " alternative " << a + 1 << "\n"
                                               << HostFile("DATA/HOUSE.DAT");
        for (int p = 0; p < pages; ++p)
          EXPECT_EQ(after[a].pages[static_cast<size_t>(p)].Text(), before[a].pages[static_cast<size_t>(p)].Text())
              << "screen " << s << " alternative " << a + 1 << " page " << p + 1;
      }
    }
    GiveEveryPageItsText(*loaded);
    EXPECT_EQ(data::DataFileBytes(*loaded, metric != 0), fromLines);
  }
}

}  // namespace
}  // namespace datafile_test
