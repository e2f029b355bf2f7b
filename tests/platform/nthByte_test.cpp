// The sixteen-bytes-at-a-time count and search for a byte against a plain
// one, on texts whose "/" stand on either side of word boundaries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/byteSearch.h"

namespace platform_test {
namespace {

TEST(NthByte, CountAndNthAgreeWithAPlainSearch) {
  const std::string texts[] = {
      "", "/", "abc", "a/b", "////////", "////////////////////", "1234567/89/1234567/",
      "0123456/01234567/0123456789012345678/x", "/x//y///z////w/////v", std::string(40, 'q') + "/",
      "\xaf\x2f\xff/\x80//\x7f\xaf/\x2e\x30/",  // bytes next to "/" and with the top bit set
      std::string(70, '/') + "a/b" + std::string(33, 'c') + "/",  // past the 64 bytes counted at a time
  };
  for (const std::string& text : texts) {
    int64_t all = 0;
    for (const char c : text) all += c == '/';
    EXPECT_EQ(platform::CountByte(text.data(), text.size(), '/'), static_cast<size_t>(all)) << text;
    for (size_t from = 0; from <= text.size(); ++from) {
      const std::string_view rest = std::string_view(text).substr(from);
      EXPECT_EQ(platform::CountByte(rest.data(), rest.size(), '/'),
                static_cast<size_t>(std::count(rest.begin(), rest.end(), '/')))
          << rest;
      size_t seen = 0;
      for (size_t n = 1; n <= text.size() + 2; ++n) {
        size_t want = std::string::npos;
        for (size_t i = from, k = 0; i < text.size(); ++i)
          if (text[i] == '/' && ++k == n) {
            want = i;
            break;
          }
        const platform::NthByteFound got = platform::FindNthByte(rest.data(), rest.size(), '/', n);
        EXPECT_EQ(got.at == rest.size() ? std::string::npos : from + got.at, want)
            << text << " from " << from << " n " << n;
        if (want != std::string::npos) {
          seen = n;
          EXPECT_EQ(got.count, n);
        } else {
          EXPECT_EQ(got.count, seen) << text << " from " << from << " n " << n;
        }
      }
    }
  }
}

}  // namespace
}  // namespace platform_test
