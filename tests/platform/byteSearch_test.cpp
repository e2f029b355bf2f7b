// The bytes searched for are found wherever they stand in the blocks of
// sixteen bytes the search takes, and no other byte is taken for them.
#include "platform/byteSearch.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace platform
