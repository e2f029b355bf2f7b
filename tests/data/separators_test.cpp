// The eight-bytes-at-a-time search for "/" against a plain one, on texts
// whose separators stand on either side of word boundaries.
#include "data/separators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace data_test {
namespace {

TEST(Separators, CountAndNthAgreeWithAPlainSearch) {
  const std::string texts[] = {
      "", "/", "abc", "a/b", "////////", "////////////////////", "1234567/89/1234567/",
      "0123456/01234567/0123456789012345678/x", "/x//y///z////w/////v", std::string(40, 'q') + "/",
      "\xaf\x2f\xff/\x80//\x7f\xaf/\x2e\x30/",  // bytes next to "/" and with the top bit set
  };
  for (const std::string& text : texts) {
    int64_t all = 0;
    for (const char c : text) all += c == '/';
    EXPECT_EQ(data::CountSeparators(text), all) << text;
    for (size_t from = 0; from <= text.size(); ++from) {
      const std::string_view rest = std::string_view(text).substr(from);
      EXPECT_EQ(data::CountSeparators(rest), std::count(rest.begin(), rest.end(), '/')) << rest;
      size_t seen = 0;
      for (size_t n = 1; n <= text.size() + 2; ++n) {
        size_t want = std::string::npos;
        for (size_t i = from, k = 0; i < text.size(); ++i)
          if (text[i] == '/' && ++k == n) {
            want = i;
            break;
          }
        const data::SeparatorFound got = data::NthSeparator(text, from, n);
        EXPECT_EQ(got.at, want) << text << " from " << from << " n " << n;
        if (want != std::string::npos) {
          seen = n;
        } else {
          EXPECT_EQ(got.fewer, seen) << text << " from " << from << " n " << n;
        }
      }
    }
  }
}

}  // namespace
}  // namespace data_test
