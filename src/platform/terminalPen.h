// How a text-mode attribute byte looks on a terminal: the pen (colours and
// renditions) of each attribute in the colour modes and on the monochrome
// adapter, and the shortest SGR sequence that switches from one pen to another.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace platform {

struct TerminalPen {
  static constexpr int8_t kDefault = -1;  // the terminal's own colour
  int8_t foreground = kDefault;           // ANSI index 0-15
  int8_t background = kDefault;           // ANSI index 0-7
  bool bold = false;
  bool underline = false;
  bool reverse = false;
  bool blink = false;
  bool invisible = false;  // shown as a blank in the plain pen
  friend bool operator==(const TerminalPen&, const TerminalPen&) = default;
};

// CGA colour number (blue 1, red 4) to ANSI colour number (red 1, blue 4).
constexpr int8_t CgaToAnsi(int cga) noexcept {
  constexpr int8_t kLow[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return static_cast<int8_t>(kLow[cga & 7] + (cga & 8));
}

// Colour modes (2 and 3): foreground bits 0-3 and background bits 4-6 on the
// CGA palette, bit 7 blink.
constexpr TerminalPen ColourPen(uint8_t attr) noexcept {
  TerminalPen pen;
  pen.foreground = CgaToAnsi(attr & 0x0F);
  pen.background = CgaToAnsi((attr >> 4) & 0x07);
  pen.blink = (attr & 0x80) != 0;
  return pen;
}

// Mode 7, the monochrome adapter, drawn in the terminal's own colours so that
// it works without colour at all: foreground and background 0 is invisible,
// background 7 on foreground 0 reverse, foreground 1 on background 0
// underlined, bit 3 bright (bold), bit 7 blink, anything else normal.
constexpr TerminalPen MonoPen(uint8_t attr) noexcept {
  TerminalPen pen;
  const int foreground = attr & 0x07;
  const int background = (attr >> 4) & 0x07;
  if (foreground == 0 && background == 0) {
    pen.invisible = true;
    return pen;
  }
  pen.bold = (attr & 0x08) != 0;
  pen.blink = (attr & 0x80) != 0;
  pen.reverse = background == 7 && foreground == 0;
  pen.underline = foreground == 1 && background == 0;
  return pen;
}

constexpr TerminalPen PenFor(int mode, uint8_t attr) noexcept {
  return mode == 7 ? MonoPen(attr) : ColourPen(attr);
}

// The SGR sequence from `from` to `to`: nothing when they are equal, else the
// shorter of the changed renditions alone and a reset followed by all of
// `to`'s. Without a known `from` (fromKnown false) always the reset form.
// The result lives in `out` (long enough for any pair).
struct SgrBuffer {
  std::array<char, 40> bytes{};
  size_t length = 0;
  std::string_view View() const noexcept { return {bytes.data(), length}; }
};
void SgrTransition(const TerminalPen& from, bool fromKnown, const TerminalPen& to, SgrBuffer& out) noexcept;

}  // namespace platform
