// The line stops are found wherever they stand in the blocks of sixteen
// bytes the search takes, and nothing else stops a line.
#include "platform/lineStops.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(LineStopsTest, TheFirstStopAtEveryPlace) {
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

TEST(LineStopsTest, MaskOfSixtyFourBytes) {
  std::string bytes(64, '\0');
  bytes[0] = '\r';
  bytes[1] = '\n';
  bytes[17] = '\x1a';
  bytes[40] = '\x0c';  // a form feed is no stop
  bytes[63] = '\n';
  EXPECT_EQ(LineStopMask64(bytes.data()), (uint64_t{1} << 0) | (uint64_t{1} << 1) | (uint64_t{1} << 17) | (uint64_t{1} << 63));
  EXPECT_EQ(LineStopMask64(std::string(64, 'a').data()), 0u);
}

}  // namespace
}  // namespace platform
