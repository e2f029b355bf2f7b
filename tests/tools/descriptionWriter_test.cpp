// The writer as the inverse of the reader: generated images of both layouts
// come back member for member, and images that are no valid description are
// refused with the place named.
#include "inpc/descriptionWriter.h"

#include <gtest/gtest.h>

#include <random>

#include "description/cardSectionClash.h"
#include "description/descriptionFixtures.h"
#include "description/packedBlanks.h"
#include "description/screenDefinitions.h"
#include "inpc/descriptionImageReader.h"

namespace description_test {
namespace {

class ImageGenerator {
 public:
  explicit ImageGenerator(unsigned seed) : rng_(seed) {}

  DescriptionImage Generate(bool current) {
    DescriptionImage image;
    HeaderImage& h = image.header;
    h.firstText = current ? (Chance(2) ? "1988" : "2001") : Text(kTitleCapacity, true);
    if (IsCurrentLayout(h) != current) h.firstText = current ? "1988" : "EARLY";
    if (current) {
      h.offsetBase = Number(-5000, 5000);
      h.title = Text(kTitleCapacity);
      h.unitsNames = {Text(kLabelCapacity), Text(kLabelCapacity)};
      h.copyDefaultData = Byte();
    }
    h.versionText = Text(kTitleCapacity);
    h.freeFormatKind = Chance(2) ? 'V' : Byte();
    h.hasMetricValues = Chance(2) ? 0 : Byte();
    h.hasWarningLimits = Chance(2) ? 0 : Byte();
    h.firstFieldLetterM = Byte();
    h.writeEmptyCards = Byte();
    h.dataExtension = Text(kExtensionCapacity);
    h.runProgram = Text(kRunProgramCapacity);
    h.pauseAfterRun = Byte();
    for (auto& line : h.descriptionLines) line = Text(kLineCapacity);
    const int screens = Number(1, 7);
    for (int s = 0; s < screens; ++s) image.screens.push_back(Screen(h, current, s));
    DropClashingSectionNames(image);
    if (current) {
      h.screenCountWord = static_cast<int16_t>(screens + 256 * Number(0, 3));
    } else {
      inpc::FitEarlyTrailer(image);
      // Up to 128 bytes may follow the last screen in all.
      DescriptionImage bare = image;
      bare.trailer.clear();
      const auto withTrailer = inpc::EncodeDescription(image).size();
      const auto lastScreenEnd = inpc::EncodeDescription(bare).size();
      const int room = 128 - static_cast<int>(withTrailer - lastScreenEnd);
      for (int i = Number(0, room); i > 0; --i) image.trailer.push_back(Byte());
    }
    return image;
  }

 private:
  bool Chance(int oneIn) { return Number(1, oneIn) == 1; }
  int Number(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  uint8_t Byte() { return static_cast<uint8_t>(Number(0, 255)); }

  // A text as it shows, within its capacity, stored packed or not. High
  // characters stand only at the end, the one place the format keeps them.
  StoredText Text(size_t capacity, bool noDigitsFirst = false) {
    const int length = Chance(4) ? 0 : Number(1, static_cast<int>(capacity));
    std::string text;
    for (int i = 0; i < length; ++i) text.push_back(Chance(4) ? ' ' : static_cast<char>(Number('A', 'z')));
    if (noDigitsFirst && !text.empty()) text[0] = 'T';
    if (!text.empty() && Chance(5)) text.back() = static_cast<char>(Number(128, 255));
    const auto stored = StoreText(text, Chance(2));
    EXPECT_TRUE(stored.has_value()) << text;
    return stored.value_or(StoredText{});
  }

  text::Real6 Real() { return Chance(3) ? text::Real6{} : text::Real6::Of(Number(-100000, 100000) / 7.0); }

  FieldImage Field(const HeaderImage& h, bool current, int number) {
    FieldImage f;
    f.name = Text(kLongTextCapacity);
    f.widthAndRequired = Byte();
    f.highLimit = Real();
    f.lowLimit = Real();
    if (h.hasMetricValues) {
      f.highLimitMetric = Real();
      f.lowLimitMetric = Real();
    }
    if (h.hasWarningLimits) {
      f.warningHigh = Real();
      f.warningLow = Real();
      if (h.hasMetricValues) {
        f.warningHighMetric = Real();
        f.warningLowMetric = Real();
      }
    }
    if (current) {
      f.unitsName = Text(kLabelCapacity);
      f.unitsNameMetric = Text(kLabelCapacity);
    }
    f.defaultValue = Text(kLongTextCapacity);
    for (int c = Chance(2) ? 0 : Number(1, 5); c > 0; --c) {
      f.choices.push_back(ChoiceImage{Text(kChoiceCodeCapacity), Text(kLineCapacity)});
    }
    f.column = Byte();
    f.row = Byte();
    f.prompt = Text(kLongTextCapacity);
    for (auto& line : f.help) line = Text(kLineCapacity);
    if (!current && number > 1 && Chance(3)) f.help[5] = std::string_view("_" + std::to_string(Number(0, number + 1)));
    return f;
  }

  ScreenImage Screen(const HeaderImage& h, bool current, int index) {
    ScreenImage s;
    s.maxPages = static_cast<int16_t>(Number(-3, 500));
    s.maxAlternatives = static_cast<int16_t>(Number(-3, 50));
    if (index == 0 || index < 5) s.sectionName = Chance(2) ? StoredText{} : Text(kLabelCapacity);
    s.interleavePages = Byte();
    for (auto& card : s.cards) card = CardSlot{Text(kCardIdCapacity), Byte()};
    s.alternativeLabel = Text(kLabelCapacity);
    s.pageLabel = Text(kLabelCapacity);
    for (auto& slot : s.texts) slot = TextSlot{Text(kLineCapacity), Byte(), Byte()};
    for (int r = Number(0, 3); r > 0; --r) {
      RuleBytes rule;
      for (auto& b : rule) b = Byte();
      s.rules.push_back(rule);
    }
    if (current) s.shortInputCount = static_cast<int16_t>(Number(-2, 32767));
    for (int f = 1, n = Number(0, 9); f <= n; ++f) s.fields.push_back(Field(h, current, f));
    return s;
  }

  // A card that reads as a section header makes the loader refuse the file
  // (cardSectionClash_test.cpp); the images here are to load.
  static void DropClashingSectionNames(DescriptionImage& image) {
    for (auto& named : image.screens) {
      const std::string name = ExpandedText(named.sectionName.View()).Str();
      for (const auto& screen : image.screens)
        for (const auto& card : screen.cards)
          if (CardReadsAsSection(ExpandedText(card.id.View()).Str(), name)) named.sectionName = StoredText{};
    }
  }

  std::mt19937 rng_;
};

TEST(DescriptionWriter, GeneratedImagesComeBackMemberForMember) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    const bool current = seed % 2 == 0;
    const DescriptionImage image = ImageGenerator(seed).Generate(current);
    const auto problems = inpc::ImageProblems(image);
    ASSERT_TRUE(problems.empty()) << "seed " << seed << ": " << problems.front();
    const std::vector<uint8_t> bytes = Bytes(image);
    auto reader = ReaderOn(bytes);
    auto back = inpc::ReadDescriptionImage(*reader);
    ASSERT_TRUE(back.Ok()) << "seed " << seed << ": " << back.Error().message;
    ASSERT_TRUE(back.Value() == image) << "seed " << seed;
    EXPECT_EQ(Bytes(back.Value()), bytes) << "seed " << seed;
    // And the loader takes every screen of it.
    platform::HeapBudget heap;
    auto loaded = LoadDescription(*reader, heap);
    ASSERT_TRUE(loaded.Ok()) << "seed " << seed << ": " << loaded.Error().message;
    EXPECT_EQ(loaded.Value().screens.size(), image.screens.size()) << "seed " << seed;
  }
}

TEST(DescriptionWriter, InvalidImagesAreRefusedWithThePlaceNamed) {
  struct Case {
    const char* name;
    void (*change)(DescriptionImage&);
    bool early;
    std::string want;
  };
  const Case cases[] = {
      {"long name", [](DescriptionImage& i) { i.screens[0].fields[0].name = std::string_view(std::string(255, 'N')); }, false,
       "screen 1, field 1: the name holds 255 characters; it has room for 254"},
      {"packed label",
       [](DescriptionImage& i) { i.screens[1].pageLabel = std::string_view(std::string(11, '\xC1')); }, false,
       "screen 2: the page label holds 21 characters; it has room for 20"},
      {"metric limit without the flag",
       [](DescriptionImage& i) { i.screens[0].fields[1].lowLimitMetric = text::Real6::Of(1); }, false,
       "screen 1, field 2: a metric limit is set, but the header says there are none"},
      {"metric warning without metric values",
       [](DescriptionImage& i) {
         i.header.hasWarningLimits = 1;
         i.screens[0].fields[0].warningHighMetric = text::Real6::Of(1);
       },
       false, "screen 1, field 1: a metric warning limit is set, but the header does not have both"},
      {"units in the early layout", [](DescriptionImage& i) { i.screens[0].fields[0].unitsName = "m"; }, true,
       "screen 1, field 1: a units name is set, but the early layout has no such member"},
      {"short input count in the early layout", [](DescriptionImage& i) { i.screens[1].shortInputCount = 3; }, true,
       "screen 2: shortInputCount is set, but the early layout has no such member"},
      {"screen count", [](DescriptionImage& i) { i.header.screenCountWord = 5; }, false,
       "header: the screen count's low byte is 5, but there are 2 screens"},
      {"trailer in the current layout", [](DescriptionImage& i) { i.trailer = {0}; }, false,
       "only the early layout has bytes after its screens"},
      {"early trailer too short",
       [](DescriptionImage& i) {
         i.screens[1].fields.clear();
         i.trailer.clear();
       },
       true, "the last screen is read only when more than 128 bytes follow its start; "},
      {"early trailer too long", [](DescriptionImage& i) { i.trailer.assign(129, 0); }, true,
       "more than 128 bytes after the last screen would be read as another screen"},
      {"126 fields", [](DescriptionImage& i) { i.screens[0].fields.resize(126); }, false,
       "screen 1: a screen holds at most 125 fields"},
      {"seventh section",
       [](DescriptionImage& i) {
         i.screens.resize(7, i.screens[0]);
         i.header.screenCountWord = 7;
         for (auto& s : i.screens) s.sectionName = "S";
       },
       false, "screen 7: it begins a section beyond the 6 a description may have"},
  };
  for (const auto& c : cases) {
    DescriptionImage image = c.early ? EarlyImage(2, 2) : CurrentImage(2, 2);
    c.change(image);
    const auto problems = inpc::ImageProblems(image);
    ASSERT_FALSE(problems.empty()) << c.name;
    EXPECT_EQ(problems.front().substr(0, c.want.size()), c.want) << c.name;
    auto written = inpc::WriteDescription(image);
    ASSERT_FALSE(written.Ok()) << c.name;
    EXPECT_EQ(written.Error().message, problems.front()) << c.name;
  }
}

TEST(DescriptionWriter, EarlyTrailerIsFittedToTheLastScreen) {
  DescriptionImage image = EarlyImage(2, 0);  // screens far shorter than 128 bytes
  ASSERT_FALSE(image.trailer.empty());
  EXPECT_TRUE(inpc::ImageProblems(image).empty());
  image.trailer.pop_back();
  EXPECT_FALSE(inpc::ImageProblems(image).empty());
  DescriptionImage big = EarlyImage(1, 5);
  EXPECT_TRUE(big.trailer.empty());
}

}  // namespace
}  // namespace description_test
