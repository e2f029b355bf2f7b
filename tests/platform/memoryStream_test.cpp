/*
 * Walks one stream over five bytes through short reads, seeks and a refused write, each step
 * starting where the last one left the position.
 */
#include "platform/memoryStream.h"

#include <gtest/gtest.h>

#include <array>

namespace platform {
namespace {

TEST(MemoryStreamTest, ReadsItsBytesSeeksWithinThemAndRefusesWrites) {
  MemoryStream stream("ABCDE");
  std::array<uint8_t, 3> buffer{};
  ASSERT_EQ(stream.Read(buffer).Value(), 3u);
  EXPECT_EQ(buffer[2], 'C');
  ASSERT_EQ(stream.Read(buffer).Value(), 2u);
  EXPECT_EQ(stream.Read(buffer).Value(), 0u);

  // Two back from the end of five bytes is position 3, leaving D and E to read.
  EXPECT_EQ(stream.Seek(-2, SeekOrigin::kEnd).Value(), 3u);
  ASSERT_EQ(stream.Read(buffer).Value(), 2u);
  EXPECT_EQ(buffer[0], 'D');
  EXPECT_EQ(stream.Seek(-1, SeekOrigin::kStart).Error(), DosError::kInvalidFunction);
  ASSERT_TRUE(stream.Seek(10, SeekOrigin::kStart).Ok());
  EXPECT_EQ(stream.Read(buffer).Value(), 0u);

  const std::array<uint8_t, 1> byte{'x'};
  EXPECT_EQ(stream.Write(byte).Error(), DosError::kAccessDenied);
}

}  // namespace
}  // namespace platform
