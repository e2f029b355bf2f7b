#include "platform/windowGeometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::CellAt;
using platform::CellPosition;
using platform::FitPicture;
using platform::PictureRect;

TEST(WindowGeometryTest, TheLargestWholeScaleCentred) {
  struct Case {
    int windowWidth, windowHeight, pictureHeight;
    PictureRect rect;
  };
  const Case cases[] = {
      {640, 400, 400, {0, 0, 640, 400, 1}},
      {1280, 800, 400, {0, 0, 1280, 800, 2}},
      {1279, 800, 400, {319, 200, 640, 400, 1}},   // one dot short of twice: once
      {1300, 850, 400, {10, 25, 1280, 800, 2}},    // letterboxed on all sides
      {2560, 900, 400, {640, 50, 1280, 800, 2}},   // the height decides
      {1920, 1080, 344, {0, 24, 1920, 1032, 3}},   // 43 rows of 8 dots
      {600, 300, 400, {-20, -50, 640, 400, 1}},    // never below once
  };
  for (const Case& c : cases)
    EXPECT_EQ(FitPicture(c.windowWidth, c.windowHeight, 640, c.pictureHeight), c.rect)
        << c.windowWidth << " x " << c.windowHeight << ", picture " << c.pictureHeight;
}

TEST(WindowGeometryTest, DotsScaledIntoRowsWiderThanThePicture) {
  const std::vector<uint32_t> dots = {1, 2, 3, 4, 5, 6};  // two rows of three
  for (int scale : {1, 2, 3}) {
    const size_t pitch = 3 * static_cast<size_t>(scale) + 2;  // two dots past each row stay as they were
    std::vector<uint32_t> to(pitch * 2 * static_cast<size_t>(scale), 0);
    platform::ScaleDots(dots.data(), 3, 2, scale, to.data(), pitch);
    for (size_t y = 0; y < 2 * static_cast<size_t>(scale); ++y)
      for (size_t x = 0; x < pitch; ++x) {
        const uint32_t want = x < 3 * static_cast<size_t>(scale) ? dots[y / scale * 3 + x / scale] : 0;
        EXPECT_EQ(to[y * pitch + x], want) << "scale " << scale << " at " << x << "," << y;
      }
  }
}

TEST(WindowGeometryTest, PointsToCells) {
  const PictureRect twice{10, 25, 1280, 800, 2};
  struct Case {
    PictureRect rect;
    int rows, cellHeight, x, y;
    CellPosition cell;
  };
  const Case cases[] = {
      {twice, 25, 16, 10, 25, {1, 1}},
      {twice, 25, 16, 25, 56, {1, 1}},      // the last dot of cell 1,1 at scale 2
      {twice, 25, 16, 26, 57, {2, 2}},
      {twice, 25, 16, 1289, 824, {80, 25}},
      {twice, 25, 16, 0, 0, {1, 1}},        // the border: the nearest cell
      {twice, 25, 16, 1299, 849, {80, 25}},
      {twice, 50, 8, 26, 41, {2, 2}},       // 50 rows of 8 dots
      {{0, 0, 640, 344, 1}, 43, 8, 639, 343, {80, 43}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CellAt(c.rect, c.rows, c.cellHeight, c.x, c.y), c.cell) << c.x << "," << c.y << " scale " << c.rect.scale;
}

TEST(WindowGeometryTest, ThePlaceKeptBetweenStarts) {
  using platform::ParseWindowPlace;
  using platform::WindowPlace;
  const WindowPlace place{-20, 35, 1300, 850, true};
  EXPECT_EQ(platform::WindowPlaceText(place), "-20 35 1300 850 1\n");
  EXPECT_EQ(ParseWindowPlace(platform::WindowPlaceText(place)), place);
  EXPECT_EQ(ParseWindowPlace("10 20 640 400 0"), (WindowPlace{10, 20, 640, 400, false}));
  for (const char* wrong : {"", "10 20 640 400", "10 20 0 400 0", "10 20 640 400 2", "10 20 640 400 0 9", "a b c d e"})
    EXPECT_EQ(ParseWindowPlace(wrong), std::nullopt) << wrong;
}

}  // namespace
