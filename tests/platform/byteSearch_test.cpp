// The bytes searched for are found (and counted) wherever they stand in the
// blocks of sixteen bytes the search takes, and no other byte is taken for them.
#include "platform/byteSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace platform {
namespace {

TEST(ByteSearchTest, TheFirstStopAtEveryPlace) {
  for (const char stop : {'\n', '\r', '\x1a'}) {
    for (size_t size : {0, 1, 15, 16, 17, 63, 64, 100}) {
      // Every byte but the stops, over and over, so no other byte is taken for one.
      std::string bytes;
      for (size_t i = 0; i < size; ++i) {
        const char c = static_cast<char>(i * 7 % 256);
        bytes += c == '\n' || c == '\r' || c == '\x1a' ? 'x' : c;
      }
      EXPECT_EQ(FindLineStop(bytes.data(), bytes.size()), size) << "none in " << size;
      for (size_t at = 0; at < size; ++at) {
        std::string with = bytes;
        with[at] = stop;
        if (at + 1 < size) with[size - 1] = '\n';  // a later stop does not count
        EXPECT_EQ(FindLineStop(with.data(), with.size()), at) << int{stop} << " at " << at << " of " << size;
      }
    }
  }
}

TEST(ByteSearchTest, OnlyTheThreeStopsOfAllByteValues) {
  for (int value = 0; value < 256; ++value) {
    const char c = static_cast<char>(value);
    const bool stop = c == '\n' || c == '\r' || c == '\x1a';
    const std::string bytes = std::string(20, 'a') + c + std::string(43, 'a');
    EXPECT_EQ(FindLineStop(bytes.data(), bytes.size()), stop ? 20u : bytes.size()) << value;
    EXPECT_EQ(LineStopMask64(bytes.data()), stop ? uint64_t{1} << 20 : 0u) << value;
  }
}

TEST(ByteSearchTest, MaskOfSixtyFourBytes) {
  std::string bytes(64, '\0');
  bytes[0] = '\r';
  bytes[1] = '\n';
  bytes[17] = '\x1a';
  bytes[40] = '\x0c';  // a form feed is no stop
  bytes[63] = '\n';
  EXPECT_EQ(LineStopMask64(bytes.data()), (uint64_t{1} << 0) | (uint64_t{1} << 1) | (uint64_t{1} << 17) | (uint64_t{1} << 63));
  EXPECT_EQ(LineStopMask64(std::string(64, 'a').data()), 0u);
}

TEST(ByteSearchTest, CountsTheLineEndBytes) {
  // Beyond the 255 rounds of sixteen bytes a sum of the search holds.
  const size_t past = 255 * 16 * 2 + 7;
  const struct {
    std::string bytes;
    size_t count;
  } cases[] = {
      {"", 0}, {"A\r\nB\nC\r\x1a\x0c", 4}, {std::string(past, '\n'), past}, {std::string(past, '\r'), past},
      {std::string(past, 'a') + "\r\n", 2}, {std::string(past, '\x0a' + 0x10), 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CountLineEndBytes(c.bytes.data(), c.bytes.size()), c.count) << testing::PrintToString(c.bytes.substr(0, 20));
}

TEST(ByteSearchTest, EitherOfTwoBytes) {
  for (size_t size : {0, 1, 15, 16, 17, 40, 100}) {
    const std::string bytes(size, 'a');
    EXPECT_EQ(FindEitherByte(bytes.data(), size, '\f', '*'), size) << "none in " << size;
    for (size_t at = 0; at < size; ++at) {
      for (const char c : {'\f', '*'}) {
        std::string with = bytes;
        with[at] = c;
        if (at + 1 < size) with[size - 1] = c == '*' ? '\f' : '*';  // a later one does not count
        EXPECT_EQ(FindEitherByte(with.data(), size, '\f', '*'), at) << c << " at " << at << " of " << size;
      }
    }
  }
}

// The count and the n-th of a byte, here the separator between values, on
// texts whose "/" stand on either side of block boundaries.
TEST(ByteSearchTest, CountAndNthByteAgreeWithAPlainSearch) {
  const std::string texts[] = {
      "", "/", "abc", "a/b", "////////", "////////////////////", "1234567/89/1234567/",
      "0123456/01234567/0123456789012345678/x", "/x//y///z////w/////v", std::string(40, 'q') + "/",
      "\xaf\x2f\xff/\x80//\x7f\xaf/\x2e\x30/",  // bytes next to "/" and with the top bit set
      std::string(70, '/') + "a/b" + std::string(33, 'c') + "/",  // past the 64 bytes counted at a time
  };
  for (const std::string& text : texts) {
    int64_t all = 0;
    for (const char c : text) all += c == '/';
    EXPECT_EQ(CountByte(text.data(), text.size(), '/'), static_cast<size_t>(all)) << text;
    for (size_t from = 0; from <= text.size(); ++from) {
      const std::string_view rest = std::string_view(text).substr(from);
      EXPECT_EQ(CountByte(rest.data(), rest.size(), '/'),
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
        const NthByteFound got = FindNthByte(rest.data(), rest.size(), '/', n);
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
}  // namespace platform
