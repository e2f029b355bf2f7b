// Decompiling files that inpc did not write: odd stored members come back
// byte for byte through their raw forms, and a file laid out another way
// (shared help, another offset base) decompiles into the same screens.
#include <gtest/gtest.h>

#include <algorithm>

#include "description/packedBlanks.h"
#include "inpc/cp437.h"
#include "inpc/descriptionWriter.h"
#include "inpc/inpcCommands.h"
#include "inpc/writeSource.h"
#include "inpcTestFiles.h"

namespace inpc_test {
namespace {

using namespace description;

// Texts stored as inpc stores them, so that only the odd ones need raw forms.
StoredText Packed(const std::string& text) { return *StoreText(text, true); }

FieldImage PlainField(const std::string& name, uint8_t row) {
  FieldImage f;
  f.name = std::string_view(name);
  f.widthAndRequired = 6;
  f.highLimit = text::Real6::Of(50);
  f.column = 30;
  f.row = row;
  f.help[0] = Packed("help of " + name);
  return f;
}

DescriptionImage SmallImage(bool current) {
  DescriptionImage image;
  HeaderImage& h = image.header;
  h.firstText = Packed(current ? "1988" : "OLD TITLE");
  if (current) {
    h.screenCountWord = 2;
    h.title = "TITLE";
    h.unitsNames = {"English", "S\xC9" "Metric"};
    h.copyDefaultData = 1;
  }
  h.dataExtension = "DAT";
  for (int s = 0; s < 2; ++s) {
    ScreenImage screen;
    screen.maxPages = 2;
    screen.maxAlternatives = 1;
    screen.cards[0] = {"C", 3};
    screen.texts[0] = {"SCREEN", 0, 2};
    screen.shortInputCount = current ? kAllFieldsShort : 0;
    for (int f = 1; f <= 3; ++f) screen.fields.push_back(PlainField("F" + std::to_string(f), static_cast<uint8_t>(5 + f)));
    image.screens.push_back(screen);
  }
  return image;
}

std::vector<uint8_t> Written(DescriptionImage image) {
  inpc::FitEarlyTrailer(image);
  auto bytes = inpc::WriteDescription(image);
  EXPECT_TRUE(bytes.Ok()) << bytes.Error().message;
  return bytes.Ok() ? bytes.Value() : std::vector<uint8_t>{};
}

std::vector<uint8_t> Recompiled(const std::vector<uint8_t>& bytes) {
  const auto source = inpc::DecompileBytes(std::string(bytes.begin(), bytes.end()), "OTHER.INP");
  EXPECT_TRUE(source.Ok()) << source.Error().message;
  // The plain members stay plain: raw forms only where they are needed.
  EXPECT_NE(source.Value().find("\"help of F1\""), std::string::npos) << source.Value();
  try {
    return inpc::CompileToBytes(source.Value(), "other.toml");
  } catch (const std::exception& e) {
    ADD_FAILURE() << e.what() << "\n" << source.Value();
    return {};
  }
}

// Members that packing, the plain keys or the shortest decimal cannot say:
// each has a raw form in the source.
TEST(DecompileOtherFiles, OddMembersComeBackByteForByte) {
  for (bool current : {true, false}) {
    SCOPED_TRACE(current ? "current layout" : "early layout");
    DescriptionImage image = SmallImage(current);
    ScreenImage& s = image.screens[1];
    s.fields[0].name = "A B C";                   // stored without packing its blanks
    s.fields[0].defaultValue = "X\xA0";           // a last byte with the top bit: stays as stored
    s.fields[1].highLimit = text::Real6::FromBytes({0, 1, 2, 3, 4, 5});       // a zero with mantissa bits
    s.fields[1].lowLimit = text::Real6::FromBytes({0, 0, 0, 0, 0, 0x80});     // a negative zero
    s.fields[2].lowLimit = text::Real6::FromBytes({0x7F, 0x99, 0x99, 0x99, 0x99, 0x19});  // 0.3 to 40 bits
    s.rules.push_back({0xC0});                     // field 1 both required and excluded
    s.rules.push_back({0x00, 0x80});               // field 5, beyond the screen's three
    s.rules.push_back({});                         // a separator
    s.rules.push_back({0x84});                     // requires 1, excludes 3
    s.alternativeLabel = "CASES   x";              // as stored, before normalising
    s.texts[3] = {"", 7, 9};                       // an unused slot that still holds a place
    s.cards[2] = {"", 4};
    s.interleavePages = 7;
    image.header.pauseAfterRun = 2;
    image.header.freeFormatKind = 'N';
    s.fields[2].choices = {{"[LIB]", ""}, {"\x01\x7F\xFE", "desc"}};
    if (current) {
      image.header.offsetBase = 7000;
      image.header.firstText = "1990.5";
      s.shortInputCount = -3;
    } else {
      s.fields[1].help = {"", "", "", "", "", "_01"};  // a reference not written as sameHelpAs
      s.fields[2].help = {"", "", "", "", "", "_2"};
      s.fields[0].help[5] = "_3";  // a later field: the loader shows it as text, a source may not say it
    }
    const auto bytes = Written(image);
    if (!current) {
      image.trailer.assign(100, 0xAB);  // more than the fewest needed
      auto again = inpc::WriteDescription(image);
      ASSERT_TRUE(again.Ok()) << again.Error().message;
      EXPECT_EQ(Recompiled(again.Value()), again.Value());
    }
    EXPECT_EQ(Recompiled(bytes), bytes);
  }
}

FieldDef WithoutOffsets(FieldDef f) {
  f.helpOffset = 0;
  f.choicesOffset = 0;
  return f;
}

// A current-layout file whose field 2 points at field 1's help, as another
// writer may lay it out: the source repeats the help, the screens are equal.
TEST(DecompileOtherFiles, SharedHelpOffsetLoadsIntoTheSameScreens) {
  DescriptionImage image = SmallImage(true);
  image.screens[0].fields[1].choices = {{"YES", "it is"}, {"NO", "it is not"}};
  std::vector<uint8_t> bytes = Written(image);
  const auto original = Load(bytes);
  ASSERT_TRUE(original->description.Ok());
  const auto& fields = original->description.Value().screens[0].fields;
  const int32_t own = fields[1].helpOffset, shared = fields[0].helpOffset;
  // The stored offset is the absolute one here (offset base 0).
  const uint8_t pattern[4] = {static_cast<uint8_t>(own), static_cast<uint8_t>(own >> 8), static_cast<uint8_t>(own >> 16),
                              static_cast<uint8_t>(own >> 24)};
  const auto at = std::search(bytes.begin(), bytes.end(), std::begin(pattern), std::end(pattern));
  ASSERT_NE(at, bytes.end());
  ASSERT_EQ(std::search(at + 1, bytes.end(), std::begin(pattern), std::end(pattern)), bytes.end());
  for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(shared >> (8 * i));

  const auto patched = Load(bytes);
  const auto recompiled = Load(Recompiled(bytes));
  ASSERT_TRUE(patched->description.Ok() && recompiled->description.Ok());
  const auto& a = patched->description.Value();
  const auto& b = recompiled->description.Value();
  ASSERT_EQ(a.screens.size(), b.screens.size());
  for (size_t s = 0; s < a.screens.size(); ++s) {
    ASSERT_EQ(a.screens[s].fields.size(), b.screens[s].fields.size());
    for (size_t f = 0; f < a.screens[s].fields.size(); ++f) {
      SCOPED_TRACE("screen " + std::to_string(s + 1) + ", field " + std::to_string(f + 1));
      const FieldDef& x = a.screens[s].fields[f];
      const FieldDef& y = b.screens[s].fields[f];
      EXPECT_EQ(WithoutOffsets(x), WithoutOffsets(y));
      const auto helpX = ReadFieldHelp(*patched->reader, x);
      const auto helpY = ReadFieldHelp(*recompiled->reader, y);
      ASSERT_TRUE(helpX.Ok() && helpY.Ok());
      EXPECT_EQ(helpX.Value(), helpY.Value());
      const auto choicesX = ReadChoiceDescriptions(*patched->reader, a, x);
      const auto choicesY = ReadChoiceDescriptions(*recompiled->reader, b, y);
      ASSERT_TRUE(choicesX.Ok() && choicesY.Ok());
      EXPECT_EQ(choicesX.Value(), choicesY.Value());
    }
  }
  EXPECT_EQ(ReadFieldHelp(*recompiled->reader, b.screens[0].fields[1]).Value()[0].View(), "help of F1");
}

// Every byte has one character in the source and comes back.
TEST(DecompileOtherFiles, EveryByteSurvivesTheSourceText) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  const std::string quoted = inpc::QuotedText(all);
  const toml::table t = toml::parse("x = " + quoted + "\n");
  const auto back = inpc::Utf8ToCp437(t["x"].value<std::string>().value_or(""));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, all);
}

TEST(DecompileOtherFiles, DamagedFileIsRefusedWithItsName) {
  auto bytes = Written(SmallImage(true));
  bytes.resize(bytes.size() / 2);
  const auto source = inpc::DecompileBytes(std::string(bytes.begin(), bytes.end()), "HALF.INP");
  ASSERT_FALSE(source.Ok());
  EXPECT_NE(source.Error().message.find("HALF.INP"), std::string::npos) << source.Error().message;
}

}  // namespace
}  // namespace inpc_test
