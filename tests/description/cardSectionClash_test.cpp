// Cards whose lines the data file reader would take for section headers: the
// loader refuses such a description, naming the card and the section, rather
// than let a data file lose the card's pages on reload.
#include "description/cardSectionClash.h"

#include <gtest/gtest.h>

#include "description/screenDefinitions.h"
#include "descriptionFixtures.h"

namespace description_test {
namespace {

TEST(CardSectionClash, CardLinesThatBeginWithASectionName) {
  struct Case {
    const char* card;
    const char* section;
    bool clash;
  };
  const Case cases[] = {
      {"WALLS", "WALLS", true},  {"WALL1", "WALL", true},   {"B1", "B", true},     {"B1", "B1/", true},
      {"B1", "B1/X", true},      {"B", "B1", false},        {"WALL", "WALLS", false}, {"C1", "ZONES", false},
      {"", "B", false},          {"B1", "", false},         {"b1", "B", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CardReadsAsSection(c.card, c.section), c.clash) << c.card << " / " << c.section;
  }
}

TEST(CardSectionClash, LoaderRefusesTheDescriptionNamingBoth) {
  for (bool current : {true, false}) {
    DescriptionImage image = current ? CurrentImage(3, 2) : EarlyImage(3, 2);
    image.screens[1].sectionName = "ZONES";
    image.screens[2].sectionName = "C";  // card C1 of every screen begins with it
    auto reader = ReaderOn(Bytes(image));
    platform::HeapBudget heap;
    const auto loaded = LoadDescription(*reader, heap);
    ASSERT_FALSE(loaded.Ok());
    const std::string& message = loaded.Error().message;
    EXPECT_NE(message.find("cannot be used safely"), std::string::npos) << message;
    EXPECT_NE(message.find("card \"C1\" on screen 1"), std::string::npos) << message;
    EXPECT_NE(message.find("section name \"C\" of screen 3"), std::string::npos) << message;

    image.screens[2].sectionName = "CASES";
    auto safe = ReaderOn(Bytes(image));
    EXPECT_TRUE(LoadDescription(*safe, heap).Ok());
  }
}

}  // namespace
}  // namespace description_test
