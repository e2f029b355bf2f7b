// Packed blanks: how stored texts expand, and the stored forms the writer is
// given for a text as it shows.
#include "description/packedBlanks.h"

#include <gtest/gtest.h>

namespace description_test {
namespace {

using description::ExpandedText;
using description::StoreText;

TEST(PackedBlanks, ExpandAsTheFormatSays) {
  struct Case {
    std::string stored;
    std::string want;
  };
  const Case cases[] = {
      {"\xC1\xC2" "C", "A B C"},
      {"A\xC2", "A\xC2"},          // the last character is never unpacked
      {"\xC1", "\xC1"},            // nor a lone one
      {"\xA0" "x", "  x"},         // a packed blank is two blanks
      {"", ""},
      {"plain text", "plain text"},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandedText(c.stored).Str(), c.want) << c.stored;
}

TEST(PackedBlanks, ExpansionStopsAt255Characters) {
  // 200 characters, every other one packed: 300 would result, 255 are kept.
  std::string stored;
  for (int i = 0; i < 100; ++i) stored += std::string("\xC1") + "b";
  const text::Text text = ExpandedText(stored);
  ASSERT_EQ(text.Length(), 255u);
  EXPECT_EQ(text.View().substr(0, 6), "A bA b");
  EXPECT_EQ(text.At(254), 'b');  // 85 x "A b"
  // In a text already 255 long the blank that goes in pushes the last
  // character out.
  const text::Text full = ExpandedText(std::string(253, 'x') + "\xC1" "y");
  EXPECT_EQ(full.Length(), 255u);
  EXPECT_EQ(full.View().substr(252), "xA ");
}

TEST(PackedBlanks, StoredFormsGiveTheTextBack) {
  struct Case {
    std::string text;
    bool pack;
    std::optional<std::string> want;
  };
  const Case cases[] = {
      {"A B C", true, "\xC1\xC2" "C"},
      {"A B C", false, "A B C"},
      {"AB ", true, "AB "},           // the pair at the end cannot be packed
      {"A  B", true, "\xC1 B"},
      {"box \xC4", true, "bo\xF8\xC4"},  // a high character may end the text
      {"\xC4 box", true, std::nullopt},  // but nowhere else
      {"", true, ""},
  };
  for (const auto& c : cases) {
    const auto stored = StoreText(c.text, c.pack);
    ASSERT_EQ(stored.has_value(), c.want.has_value()) << c.text;
    if (!stored) continue;
    EXPECT_EQ(stored->Str(), *c.want) << c.text;
    EXPECT_EQ(ExpandedText(stored->View()).Str(), c.text) << c.text;
  }
}

}  // namespace
}  // namespace description_test
