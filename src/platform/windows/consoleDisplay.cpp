#include "consoleDisplay.h"

#include <algorithm>
#include <string_view>

#include "../cp437.h"
#include "consoleSession.h"

namespace platform {
namespace {

constexpr int kColumns = VideoMemory::kColumns;
constexpr int kMinimumRows = 25;

// Mode 7's attributes as the monochrome adapter shows them: reverse, bright,
// underline; the console has the underline where the adapter does.
WORD ConsoleAttribute(int mode, uint8_t attribute) {
  if (mode != 7) return attribute;
  const WORD bright = attribute & 0x08;
  if ((attribute & 0x77) == 0) return 0;
  if ((attribute & 0x70) == 0x70) return 0x70 | bright;
  if ((attribute & 0x07) == 0x01) return 0x07 | bright | COMMON_LVB_UNDERSCORE;
  return 0x07 | bright;
}

bool SameCell(const CHAR_INFO& a, const CHAR_INFO& b) {
  return a.Char.UnicodeChar == b.Char.UnicodeChar && a.Attributes == b.Attributes;
}

}  // namespace

int ConsoleDisplay::AvailableRows() const {
  HANDLE screen = ActiveConsoleScreen();
  const COORD largest = screen != nullptr ? ::GetLargestConsoleWindowSize(screen) : COORD{0, 0};
  const int rows = std::max<int>(largest.Y, session_->Size().rows);
  return rows > 0 ? std::min(rows, VideoMemory::kMaxRows) : kMinimumRows;
}

void ConsoleDisplay::FitRows(int rows) noexcept {
  HANDLE screen = ActiveConsoleScreen();
  CONSOLE_SCREEN_BUFFER_INFO info{};
  if (screen == nullptr || !::GetConsoleScreenBufferInfo(screen, &info)) return;
  const int windowRows = info.srWindow.Bottom - info.srWindow.Top + 1;
  const SHORT columns = std::max<SHORT>(info.dwSize.X, kColumns);
  // A window made taller for the tall screens gets its own height back after them.
  int wanted = windowRows;
  if (rows > windowRows) {
    if (grownFrom_ == 0) grownFrom_ = windowRows;
    wanted = rows;
  } else if (grownFrom_ != 0 && rows <= grownFrom_) {
    wanted = grownFrom_;
    grownFrom_ = 0;
  }
  SMALL_RECT window{0, 0, static_cast<SHORT>(info.srWindow.Right - info.srWindow.Left), static_cast<SHORT>(wanted - 1)};
  const COORD buffer{columns, static_cast<SHORT>(wanted)};
  if (wanted > windowRows) {
    // The buffer first, then the window within it.
    ::SetConsoleScreenBufferSize(screen, buffer);
    ::SetConsoleWindowInfo(screen, TRUE, &window);
  } else if (wanted < windowRows) {
    ::SetConsoleWindowInfo(screen, TRUE, &window);
    ::SetConsoleScreenBufferSize(screen, buffer);
  }
  // What the other screen left below this one goes.
  DWORD written = 0;
  const DWORD cells = static_cast<DWORD>(columns) * static_cast<DWORD>(std::max<int>(wanted, info.dwSize.Y));
  ::FillConsoleOutputCharacterW(screen, L' ', cells, COORD{0, 0}, &written);
  ::FillConsoleOutputAttribute(screen, 0, cells, COORD{0, 0}, &written);
}

void ConsoleDisplay::ShowTooSmall(TerminalSize size) noexcept {
  HANDLE screen = ActiveConsoleScreen();
  if (screen == nullptr || tooSmallShown_) return;
  tooSmallShown_ = true;
  shadow_.clear();
  constexpr std::wstring_view kNotice = L"Please make the window at least 80 x 25.";
  DWORD written = 0;
  const DWORD cells = static_cast<DWORD>(std::max(size.columns, 1) * std::max(size.rows, 1));
  ::FillConsoleOutputCharacterW(screen, L' ', cells, COORD{0, 0}, &written);
  ::FillConsoleOutputAttribute(screen, 0x07, cells, COORD{0, 0}, &written);
  ::WriteConsoleOutputCharacterW(screen, kNotice.data(),
                                 static_cast<DWORD>(std::min<size_t>(kNotice.size(), std::max(size.columns, 1))),
                                 COORD{0, 0}, &written);
}

void ConsoleDisplay::Present(const VideoMemory& video, const MouseDriver& mouse) {
  HANDLE screen = ActiveConsoleScreen();
  if (screen == nullptr) return;
  const int rows = video.Rows();
  if (rows != shownRows_) {
    FitRows(rows);
    shownRows_ = rows;
    shadow_.clear();
  }
  const TerminalSize size = session_->Size();
  if (size.columns < kColumns || size.rows < std::min(rows, kMinimumRows)) {
    session_->SetPlacement({false, 0, 0});
    ShowTooSmall(size);
    return;
  }
  tooSmallShown_ = false;
  session_->SetPlacement({true, 0, 0});
  const int shown = std::min(rows, size.rows);
  CHAR_INFO unknown{};
  unknown.Attributes = 0xFFFF;  // no attribute the display writes
  shadow_.resize(static_cast<size_t>(shown * kColumns), unknown);

  const bool pointer = mouse.PointerVisible() && mouse.PointerPlaced();
  const auto bytes = video.Bytes();
  std::array<CHAR_INFO, kColumns> wanted{};
  for (int row = 0; row < shown; ++row) {
    for (int c = 0; c < kColumns; ++c) {
      const size_t at = static_cast<size_t>(row) * VideoMemory::kRowBytes + static_cast<size_t>(c) * 2;
      uint16_t word = static_cast<uint16_t>(bytes[at + 1] << 8 | bytes[at]);
      if (pointer && mouse.PointerRow() == row + 1 && mouse.PointerColumn() == c + 1)
        word = static_cast<uint16_t>((word & mouse.ScreenMask()) ^ mouse.CursorMask());
      const char32_t glyph = Cp437ToUnicode(static_cast<uint8_t>(word & 0xFF));
      wanted[static_cast<size_t>(c)].Char.UnicodeChar = static_cast<WCHAR>(glyph <= 0xFFFF ? glyph : U'?');
      wanted[static_cast<size_t>(c)].Attributes = ConsoleAttribute(video.Mode(), static_cast<uint8_t>(word >> 8));
    }
    CHAR_INFO* line = shadow_.data() + static_cast<size_t>(row * kColumns);
    if (std::equal(wanted.begin(), wanted.end(), line, SameCell)) continue;
    SMALL_RECT region{0, static_cast<SHORT>(row), kColumns - 1, static_cast<SHORT>(row)};
    if (::WriteConsoleOutputW(screen, wanted.data(), COORD{kColumns, 1}, COORD{0, 0}, &region))
      std::copy(wanted.begin(), wanted.end(), line);
  }
}

}  // namespace platform
