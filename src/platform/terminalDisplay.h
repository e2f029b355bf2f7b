// The display on a terminal: presents video memory by comparing it with a
// shadow copy of what the terminal shows and writing only the cells that
// changed, in runs, with the cheapest cursor moves and SGR changes. Every byte
// goes through three primitives (move, write cells, flush) and one buffer,
// flushed once per present; a repaint also erases the screen first, so that
// nothing is left outside the 80 columns and the rows of video memory.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "display.h"
#include "terminalPen.h"
#include "terminalSession.h"

namespace platform {

class TerminalDisplay final : public Display {
 public:
  // Presents on the session's terminal, following its size; the session must
  // outlive the display.
  explicit TerminalDisplay(TerminalSession& session);
  // Presents to any descriptor as if it were a terminal of a fixed size
  // (tests, benchmarks); `rawOutput`: as a session's terminal, whose line
  // discipline adds no CR to a LF.
  TerminalDisplay(int fd, TerminalSize size, bool rawOutput = false);

  void Present(const VideoMemory& video, const MouseDriver& mouse) override;
  int AvailableRows() const override;
  // The normal screen, where the programs run between two starts wrote,
  // with video memory laid over it at the bottom row by row as rows change;
  // off, back to the alternate screen and a repaint.
  void ShowOutputScreen(const VideoMemory& video, bool on) override;

  // The next present repaints everything.
  void Invalidate() noexcept { repaint_ = true; }
  uint64_t BytesWritten() const noexcept { return bytesWritten_; }

 private:
  static constexpr int kColumns = VideoMemory::kColumns;
  static constexpr uint32_t kUnknownCell = 0xFFFFFFFF;
  // A cell as shown: attribute << 8 | character, after the mouse pointer and
  // with the invisible and alike monochrome attributes folded together.
  using ShownCell = uint16_t;

  void PresentFrame(const VideoMemory& video, const MouseDriver& mouse) noexcept;
  // A row of video memory as it is to look, the pointer drawn in when given.
  void WantedRow(const VideoMemory& video, int row, const MouseDriver* mouse, ShownCell* wanted) const noexcept;
  // Asks the terminal once a run to grow to what is needed (the xterm window
  // operation, which xterm and kitty honour where allowed) and waits a moment
  // for it; true when the size changed.
  bool AskToResize(int rowsNeeded) noexcept;
  // Where video memory goes: centred on a larger terminal, at its bottom
  // over the output screen; told to the session for the input side.
  void PlaceOnTerminal(int rowsNeeded) noexcept;
  void ShowSizeMessage(TerminalSize size, int rowsNeeded) noexcept;
  void RenderRow(int row, const ShownCell* wanted) noexcept;
  int GapCost(const ShownCell* wanted, int from, int to, int limit) const noexcept;
  int MoveCost(int row, int column) const noexcept;

  // The primitives; rows and columns are those of video memory.
  void MoveTo(int row, int column) noexcept;
  void WriteCells(int row, int column, const ShownCell* cells, int count) noexcept;
  void EraseAll() noexcept;
  void Flush() noexcept;

  void Append(std::string_view bytes) noexcept;
  const TerminalPen& PenOf(ShownCell cell) const noexcept { return (*pens_)[cell >> 8]; }

  TerminalSession* session_ = nullptr;  // not owned; none for a fixed size
  bool lineFeedKeepsColumn_ = true;     // raw output: a LF moves straight down
  int fd_ = -1;
  TerminalSize size_{};
  bool repaint_ = true;
  uint32_t layoutGeneration_ = 0;
  int mode_ = 3;
  const std::array<TerminalPen, 256>* pens_ = nullptr;
  std::array<uint32_t, kColumns * VideoMemory::kMaxRows> shadow_{};
  // Video memory as the last frame rendered it, so that a frame renders only
  // the rows whose bytes have changed since (and the mouse pointer's rows).
  std::array<uint8_t, VideoMemory::kMaxRows * VideoMemory::kRowBytes> rendered_{};
  int pointerRowRendered_ = 0;
  // What the terminal is known to be in: cursor (0 = unknown) and pen.
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
  TerminalPen pen_{};
  bool penKnown_ = false;
  // The size message on the screen, so a present while it shows sends nothing.
  bool showingMessage_ = false;
  TerminalSize messageSize_{};
  int messageRows_ = 0;
  bool resizeAsked_ = false;
  int rowOffset_ = 0;  // terminal row = video row + rowOffset_
  int columnOffset_ = 0;
  // On the output screen: video memory as it was when it came up, so that
  // only rows changed since are drawn over the programs' output.
  bool outputScreen_ = false;
  std::array<ShownCell, kColumns * VideoMemory::kMaxRows> outputSnapshot_{};

  std::vector<char> buffer_;
  size_t bufferLength_ = 0;
  uint64_t bytesWritten_ = 0;
};

}  // namespace platform
