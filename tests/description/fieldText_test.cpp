// A field's texts: kept whole up to the longest a field text may be, within
// the object or in a block of their own, through copies, moves and texts
// assigned from themselves.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "description/programDescription.h"

namespace description {
namespace {

TEST(FieldTextTest, KeepsEveryLengthThroughCopiesAndMoves) {
  for (const size_t length : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{100}, kLongTextCapacity}) {
    std::string text;
    for (size_t i = 0; i < length; ++i) text += static_cast<char>('A' + i % 26);
    const FieldText held(text);
    EXPECT_EQ(held.View(), text) << length;
    FieldText copy = held;
    EXPECT_EQ(copy.View(), text) << length;
    FieldText moved = std::move(copy);
    EXPECT_EQ(moved.View(), text) << length;
    FieldText target("an earlier text, longer than the ones within");
    target = moved;
    EXPECT_EQ(target.View(), text) << length;
    target = FieldText("short");
    EXPECT_EQ(target.View(), "short") << length;
    target = std::move(moved);
    EXPECT_EQ(target.View(), text) << length;
    EXPECT_EQ(target.At(length), 0) << length;
  }
  EXPECT_EQ(FieldText(std::string(kLongTextCapacity + 10, 'x')).Length(), kLongTextCapacity);
}

TEST(FieldTextTest, TakesAPartOfItself) {
  struct Case {
    const char* text;
    size_t from, count;
  } const cases[] = {
      {"short one", 2, 4},                                  // within to within
      {"a text longer than what fits within", 2, 30},       // block to block
      {"a text longer than what fits within", 5, 10},       // block to within
  };
  for (const Case& c : cases) {
    FieldText text(c.text);
    text.Assign(text.View().substr(c.from, c.count));
    EXPECT_EQ(text.View(), std::string(c.text).substr(c.from, c.count)) << c.text;
  }
}

}  // namespace
}  // namespace description
