#include "text/textRoutines.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextRoutines, CaseChangesOnlyAsciiLetters) {
  // 0x81 and 0x9A are u and U with diaeresis in code page 437: left alone.
  const std::string mixed = "aZ09 _-{}@[`\x81\x9A";
  EXPECT_EQ(text::UpperCase(mixed).Str(), "AZ09 _-{}@[`\x81\x9A");
  EXPECT_EQ(text::LowerCase(mixed).Str(), "az09 _-{}@[`\x81\x9A");
  struct Case {
    const char* text;
    const char* capitalised;
  };
  for (const Case& c : {Case{"SCREEN TITLE", "Screen title"}, Case{"page", "Page"}, Case{"", ""},
                        Case{"1ST PAGE", "1st page"}, Case{"x", "X"}}) {
    EXPECT_EQ(text::Capitalise(c.text).Str(), c.capitalised) << c.text;
  }
}

TEST(TextRoutines, Trims) {
  struct Case {
    const char* text;
    char character;
    const char* right;
    const char* left;
  };
  for (const Case& c : {Case{"1.500", '0', "1.5", "1.500"}, Case{"  7", ' ', "  7", "7"},
                        Case{"0000", '0', "", ""}, Case{"", ' ', "", ""}, Case{" a b ", ' ', " a b", "a b "},
                        Case{"xxaxx", 'x', "xxa", "axx"}}) {
    SCOPED_TRACE(std::string("\"") + c.text + "\" '" + c.character + "'");
    EXPECT_EQ(text::TrimRight(c.text, c.character).Str(), c.right);
    EXPECT_EQ(text::TrimLeft(c.text, c.character).Str(), c.left);
  }
}

TEST(TextRoutines, RepeatChar) {
  EXPECT_EQ(text::RepeatChar('-', 3).Str(), "---");
  EXPECT_EQ(text::RepeatChar('-', 0).Str(), "");
  EXPECT_EQ(text::RepeatChar('-', -4).Str(), "");
  EXPECT_EQ(text::RepeatChar('\xC4', 300).Str(), std::string(255, '\xC4'));
}

}  // namespace
