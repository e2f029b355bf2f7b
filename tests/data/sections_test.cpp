// Finding the section of a screen and marking a section's data in use.
#include "data/sections.h"

#include <gtest/gtest.h>

#include "dataFixture.h"

namespace data_test {
namespace {

// Sections: screens 1-2, 3, 4-5.
std::vector<ScreenShape> ThreeSections(int maxAlternativesOfScreen2 = 3) {
  return {Shape(1, 3, {""}), Shape(1, maxAlternativesOfScreen2, {""}), Shape(1, 3, {""}, "B"), Shape(1, 3, {""}, "C"),
          Shape(1, 3, {""})};
}

TEST_F(DataTest, TheSectionOfAScreenIsTheOneThatHoldsIt) {
  Use(ThreeSections());
  const std::pair<int, int> cases[] = {{1, 1}, {2, 1}, {3, 2}, {4, 3}, {5, 3}, {9, 3}, {0, 3}};
  for (const auto& [screen, section] : cases) {
    data->currentSection = 2;
    data::FindSectionOfScreen(*data, screen);
    EXPECT_EQ(data->currentSection, section) << "screen " << screen;
  }
  data->currentSection = 3;
  EXPECT_EQ(data::CurrentSection(*data), (description::Section{4, 5}));
  data->currentSection = 7;  // out of the table: its last section
  EXPECT_EQ(data::CurrentSection(*data), (description::Section{4, 5}));
}

TEST_F(DataTest, MarkingInUseCoversTheCurrentSectionOnly) {
  Start(ThreeSections(1));
  ASSERT_TRUE(data::AddAlternative(*data, false, false));
  ASSERT_TRUE(data::AddAlternative(*data, false, false));
  auto inUse = [&] {
    std::string marks;
    for (const auto& screen : data->screens) {
      for (const auto& a : screen.alternatives) marks += a.inUse != 0 ? '1' : '0';
      marks += ' ';
    }
    return marks;
  };
  data->currentSection = 1;
  data::MarkSectionInUse(*data, 2);
  EXPECT_EQ(inUse(), "010 0 000 000 000 ");  // screen 2 has no alternative 2
  data::MarkSectionInUse(*data, 1);
  EXPECT_EQ(inUse(), "110 1 000 000 000 ");
  data->currentSection = 3;
  data::MarkSectionInUse(*data, 0);  // each screen's last alternative
  EXPECT_EQ(inUse(), "110 1 000 001 001 ");
  data::MarkSectionInUse(*data, 4);  // no such alternative
  EXPECT_EQ(inUse(), "110 1 000 001 001 ");
}

}  // namespace
}  // namespace data_test
