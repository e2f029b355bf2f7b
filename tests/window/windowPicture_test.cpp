#include "platform/windowPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "expectedPicture.h"
#include "platform/windowFont.h"

namespace {

using platform::CellLook;
using platform::GlyphRows;
using platform::kTextColours;
using platform::LookOf;
using platform::MouseDriver;
using platform::VideoMemory;
using platform::WindowPicture;

// The colour schemes' attributes: bright, dim, reverse, bar, and a blinking one.
struct Scheme {
  int mode;
  std::array<uint8_t, 5> attrs;
};
constexpr Scheme kMono{7, {15, 7, 0x70, 0x70, 0xF0}};
constexpr Scheme kColour{3, {14, 11, 0x60, 0x1F, 0xE0}};

// A known screen: every byte of the code page on it, in the scheme's
// attributes in turn, so that each glyph and each colour is looked at.
void FillKnownScreen(VideoMemory& video, const Scheme& scheme, int rows) {
  video.SetMode(scheme.mode);
  video.SetRows(rows);
  int n = 0;
  for (int row = 1; row <= rows; ++row)
    for (int column = 1; column <= VideoMemory::kColumns; ++column, ++n)
      video.Put(column, row, static_cast<uint8_t>(n * 7), scheme.attrs[static_cast<size_t>(n % 5)]);
}

// Every dot of the picture against the font table and the look of its cell.
void ExpectPictureOf(const VideoMemory& video, const WindowPicture& picture, bool blinkOff, const std::string& what) {
  const int cellHeight = picture.CellHeightDots();
  ASSERT_EQ(picture.Height(), video.Rows() * cellHeight) << what;
  int wrong = 0;
  for (int row = 1; row <= video.Rows(); ++row) {
    for (int column = 1; column <= VideoMemory::kColumns; ++column) {
      for (int y = 0; y < cellHeight; ++y) {
        for (int x = 0; x < 8; ++x) {
          const uint32_t want = window_test::ExpectedDot(video, column, row, x, y, blinkOff);
          const uint32_t got = picture.Pixels()[static_cast<size_t>(((row - 1) * cellHeight + y) * 640 + (column - 1) * 8 + x)];
          if (got != want && ++wrong <= 3)
            ADD_FAILURE() << what << ": cell " << column << "," << row << " dot " << x << "," << y << std::hex
                          << " is " << got << ", not " << want;
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0) << what;
}

TEST(WindowPictureTest, KnownScreensDotForDotInBothSchemesAndEveryHeight) {
  for (const Scheme& scheme : {kMono, kColour}) {
    for (int rows : {25, 43, 50}) {
      for (bool blinkOff : {false, true}) {
        const std::string what = "mode " + std::to_string(scheme.mode) + ", " + std::to_string(rows) + " rows" +
                                 (blinkOff ? ", blink off" : "");
        VideoMemory video;
        FillKnownScreen(video, scheme, rows);
        WindowPicture picture;
        EXPECT_TRUE(picture.Update(video, MouseDriver{}, blinkOff)) << what;
        EXPECT_EQ(picture.Height(), rows == 25 ? 400 : rows * 8) << what;
        EXPECT_TRUE(picture.AnyBlinking()) << what;
        ExpectPictureOf(video, picture, blinkOff, what);
      }
    }
  }
}

TEST(WindowPictureTest, LooksOfTheSchemesAttributes) {
  const auto grey = kTextColours[7], white = kTextColours[15], black = kTextColours[0];
  struct Case {
    int mode;
    uint8_t attr;
    bool blinkOff;
    CellLook look;
  };
  const Case cases[] = {
      {3, 14, false, {kTextColours[14], black, false, false}},           // bright: yellow on black
      {3, 11, false, {kTextColours[11], black, false, false}},           // dim: light cyan
      {3, 0x60, false, {black, kTextColours[6], false, false}},          // reverse: black on brown
      {3, 0x1F, false, {white, kTextColours[1], false, false}},          // bar: bright white on blue
      {3, 0xE0, false, {black, kTextColours[6], false, false}},          // blinking, on: background 6, bit 7 blink
      {3, 0xE0, true, {black, kTextColours[6], false, true}},            // and off: the glyph goes
      {3, 0x8E, true, {kTextColours[14], black, false, true}},           //
      {7, 15, false, {white, black, false, false}},                      // bright
      {7, 7, false, {grey, black, false, false}},                        // normal
      {7, 0x70, false, {black, grey, false, false}},                     // reverse
      {7, 0xF0, true, {black, grey, false, true}},                       // reverse blinking, off
      {7, 0x01, false, {grey, black, true, false}},                      // underlined
      {7, 0x09, false, {white, black, true, false}},                     // bright underlined
      {7, 0x00, false, {black, black, false, true}},                     // invisible
      {7, 0x88, false, {black, black, false, true}},                     //
      {2, 0x1F, false, {white, kTextColours[1], false, false}},          // mode 2 keeps the colours
  };
  for (const Case& c : cases)
    EXPECT_EQ(LookOf(c.mode, c.attr, c.blinkOff), c.look) << "mode " << c.mode << ", attribute " << int(c.attr);
}

TEST(WindowPictureTest, TheFontTableHasTheCodePagesShapes) {
  for (int height : {16, 8}) {
    for (uint8_t blank : {uint8_t{0}, uint8_t{32}, uint8_t{255}})
      for (uint8_t dots : GlyphRows(blank, height)) EXPECT_EQ(dots, 0) << int(blank) << " at " << height;
    for (uint8_t dots : GlyphRows(219, height)) EXPECT_EQ(dots, 0xFF) << "full block at " << height;
    // The single horizontal line runs the whole cell, once.
    int full = 0;
    for (uint8_t dots : GlyphRows(196, height)) full += dots == 0xFF;
    EXPECT_EQ(full, 1) << height;
    // The lower half block: the upper half empty, the lower full.
    const auto half = GlyphRows(220, height);
    for (int y = 0; y < height; ++y) EXPECT_EQ(half[static_cast<size_t>(y)], y < height / 2 ? 0 : 0xFF) << y;
    // Glyphs 16 and 17 are mirror images (the left-pointing one a dot in from
    // the edge, the eighth column being the gap), and every byte but the
    // blanks draws something.
    const auto right = GlyphRows(16, height), left = GlyphRows(17, height);
    for (int y = 0; y < height; ++y) {
      uint8_t mirrored = 0;
      for (int x = 0; x < 8; ++x)
        if (right[static_cast<size_t>(y)] & (0x80 >> x)) mirrored |= static_cast<uint8_t>(0x01 << x);
      EXPECT_EQ(mirrored, left[static_cast<size_t>(y)] >> 1) << "row " << y << " at " << height;
    }
    for (int byte = 1; byte < 255; ++byte) {
      if (byte == 32) continue;
      int dots = 0;
      for (uint8_t row : GlyphRows(static_cast<uint8_t>(byte), height)) dots += row != 0;
      EXPECT_GT(dots, 0) << "byte " << byte << " at " << height;
    }
  }
}

TEST(WindowPictureTest, OnlyWhatChangedIsDrawnAgain) {
  VideoMemory video;
  FillKnownScreen(video, kColour, 25);
  WindowPicture picture;
  MouseDriver mouse;
  EXPECT_TRUE(picture.Update(video, mouse, false));
  EXPECT_FALSE(picture.Update(video, mouse, false));
  EXPECT_EQ(picture.ChangedTo(), picture.ChangedFrom());
  video.Put(5, 3, 'A', 0x1F);
  video.Put(9, 4, 'B', 0x1F);
  EXPECT_TRUE(picture.Update(video, mouse, false));
  EXPECT_EQ(picture.ChangedFrom(), 2 * 16);  // rows 3 and 4 of cells
  EXPECT_EQ(picture.ChangedTo(), 4 * 16);
  EXPECT_TRUE(picture.Update(video, mouse, true));  // blinking cells turn
  ExpectPictureOf(video, picture, true, "after a change");
  picture.Invalidate();
  EXPECT_TRUE(picture.Update(video, mouse, true));

  VideoMemory still;  // nothing blinks on a cleared screen
  WindowPicture plain;
  EXPECT_TRUE(plain.Update(still, mouse, false));
  EXPECT_FALSE(plain.AnyBlinking());
  EXPECT_FALSE(plain.Update(still, mouse, true));
}

// The dots of one line of a cell, as the colours they have.
std::array<uint32_t, 8> LineOfCell(const WindowPicture& picture, int column, int row, int y) {
  std::array<uint32_t, 8> dots{};
  const int cellHeight = picture.CellHeightDots();
  for (int x = 0; x < 8; ++x)
    dots[static_cast<size_t>(x)] = picture.Pixels()[static_cast<size_t>(((row - 1) * cellHeight + y) * 640 + (column - 1) * 8 + x)];
  return dots;
}

TEST(WindowPictureTest, TheTextCursorIsABlinkingUnderlineInTheCellsForeground) {
  for (const Scheme& scheme : {kMono, kColour}) {
    for (int rows : {25, 50}) {
      const std::string what = "mode " + std::to_string(scheme.mode) + ", " + std::to_string(rows) + " rows";
      const uint8_t reverse = scheme.attrs[2];
      // The adapter's cursor lines: 13 and 14 of the tall cell, 6 and 7 of the short.
      const int first = rows == 25 ? 13 : 6;
      VideoMemory video;
      FillKnownScreen(video, scheme, rows);
      video.Put(3, rows, 'A', reverse);  // no dots of its own on the cursor lines
      VideoMemory hidden = video;
      video.SetCursor({3, rows, true});
      hidden.SetCursor({3, rows, false});

      WindowPicture picture;
      EXPECT_TRUE(picture.Update(video, MouseDriver{}, false, false)) << what;
      ExpectPictureOf(video, picture, false, what + ", cursor on");
      const uint32_t ink = LookOf(scheme.mode, reverse, false).foreground;
      const uint32_t paper = LookOf(scheme.mode, reverse, false).background;
      for (int y = 0; y < picture.CellHeightDots(); ++y) {
        const bool underline = y == first || y == first + 1;
        int inked = 0;
        for (uint32_t dot : LineOfCell(picture, 3, rows, y)) inked += dot == ink;
        if (underline) {
          EXPECT_EQ(inked, 8) << what << ", line " << y;
        } else if (y > first + 1) {
          EXPECT_EQ(LineOfCell(picture, 3, rows, y), (std::array<uint32_t, 8>{paper, paper, paper, paper, paper, paper, paper, paper})) << what;
        }
      }

      // Its off phase, and a hidden cursor, show the cell as it is.
      EXPECT_TRUE(picture.Update(video, MouseDriver{}, false, true)) << what;
      ExpectPictureOf(hidden, picture, false, what + ", cursor in its off phase");
      EXPECT_TRUE(picture.Update(video, MouseDriver{}, false, false)) << what;
      EXPECT_TRUE(picture.Update(hidden, MouseDriver{}, false, false)) << what;
      ExpectPictureOf(hidden, picture, false, what + ", cursor hidden");
      WindowPicture fresh;
      fresh.Update(hidden, MouseDriver{}, false, false);
      ExpectPictureOf(hidden, fresh, false, what + ", never shown");

      // Moved, it leaves its old cell.
      video.SetCursor({4, 1, true});
      EXPECT_TRUE(picture.Update(video, MouseDriver{}, false, false)) << what;
      ExpectPictureOf(video, picture, false, what + ", cursor moved");
      EXPECT_EQ(LineOfCell(picture, 3, rows, first), LineOfCell(fresh, 3, rows, first)) << what;
      EXPECT_NE(LineOfCell(fresh, 3, rows, first), (std::array<uint32_t, 8>{ink, ink, ink, ink, ink, ink, ink, ink})) << what;
    }
  }
}

TEST(WindowPictureTest, ThePointerIsTheDriversTextCursor) {
  VideoMemory video;
  video.Put(10, 4, 'X', 14);
  MouseDriver mouse;
  mouse.SetInstalled(true);
  mouse.ShowPointer();
  mouse.SetTextCursor(0x00FF, 0x4000);  // the colour scheme's: black on red
  mouse.Report(0, 10, 4);
  WindowPicture picture;
  picture.Update(video, mouse, false);
  VideoMemory expected;
  expected.Put(10, 4, 'X', 0x40);
  ExpectPictureOf(expected, picture, false, "pointer on 10,4");
  mouse.HidePointer();
  EXPECT_TRUE(picture.Update(video, mouse, false));
  ExpectPictureOf(video, picture, false, "pointer hidden");
}

}  // namespace
