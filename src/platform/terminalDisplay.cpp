// The terminal display: the diff against the shadow copy, the choice between
// moving the cursor and rewriting a few unchanged cells, and the size message.
#include "terminalDisplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "cp437.h"

namespace platform {
namespace {

constexpr size_t kBufferBytes = 128 * 1024;  // a full repaint of 50 rows in one write
constexpr int kMinimumRows = 25;
constexpr int kResizeWaitMs = 300;  // a terminal that grows does so within this
constexpr int kResizeStepMs = 10;
// The session draws on the alternate screen; the normal one keeps what the
// programs run between two starts wrote.
constexpr std::string_view kAlternateScreen = "\x1b[?1049h";
constexpr std::string_view kNormalScreen = "\x1b[?1049l";

template <TerminalPen (*Pen)(uint8_t)>
constexpr std::array<TerminalPen, 256> PenTable() {
  std::array<TerminalPen, 256> table{};
  for (int i = 0; i < 256; ++i) table[static_cast<size_t>(i)] = Pen(static_cast<uint8_t>(i));
  return table;
}
constexpr std::array<TerminalPen, 256> kColourPens = PenTable<ColourPen>();
constexpr std::array<TerminalPen, 256> kMonoPens = PenTable<MonoPen>();

// Cells that look the same compare equal, so they are not sent again: byte 0
// is a blank, and in mode 7 each look has one attribute.
uint16_t Fold(int mode, uint16_t word) noexcept {
  if ((word & 0xFF) == 0) word = static_cast<uint16_t>(word | ' ');
  if (mode != 7) return word;
  const TerminalPen pen = MonoPen(static_cast<uint8_t>(word >> 8));
  if (pen.invisible) return 0x0720;
  unsigned attr = pen.reverse ? 0x70 : pen.underline ? 0x01 : 0x07;
  if (pen.bold) attr |= 0x08;
  if (pen.blink) attr |= 0x80;
  return static_cast<uint16_t>(attr << 8 | (word & 0xFF));
}

// A short control sequence built on the stack.
struct Sequence {
  std::array<char, 24> bytes{};
  int length = 0;
  void Add(char c) noexcept { bytes[static_cast<size_t>(length++)] = c; }
  void Add(std::string_view s) noexcept {
    for (char c : s) Add(c);
  }
  void Number(int n) noexcept {
    if (n >= 100) Add(static_cast<char>('0' + n / 100));
    if (n >= 10) Add(static_cast<char>('0' + n / 10 % 10));
    Add(static_cast<char>('0' + n % 10));
  }
  // CSI n final, with n left out when it is 1.
  void Csi(int n, char final) noexcept {
    Add("\x1b[");
    if (n != 1) Number(n);
    Add(final);
  }
  void Append(const Sequence& other) noexcept {
    for (int i = 0; i < other.length; ++i) Add(other.bytes[static_cast<size_t>(i)]);
  }
  std::string_view View() const noexcept { return {bytes.data(), static_cast<size_t>(length)}; }
};

// The shortest way along a row from column `from` to `to`.
Sequence Horizontal(int from, int to) noexcept {
  Sequence best;
  if (from == to) return best;
  Sequence absolute;  // CHA
  absolute.Csi(to, 'G');
  best = absolute;
  auto consider = [&](const Sequence& s) {
    if (s.length < best.length) best = s;
  };
  if (to > from) {
    Sequence forward;  // CUF
    forward.Csi(to - from, 'C');
    consider(forward);
  } else {
    Sequence back;  // CUB
    back.Csi(from - to, 'D');
    consider(back);
    if (from - to <= 3) {
      Sequence backspaces;
      for (int i = 0; i < from - to; ++i) backspaces.Add('\b');
      consider(backspaces);
    }
  }
  Sequence home;
  home.Add('\r');
  if (to > 1) home.Csi(to - 1, 'C');
  consider(home);
  return best;
}

// The shortest move from a cursor at (fromRow, fromColumn), 0 when unknown.
// `lineFeedKeepsColumn`: the output is raw (no CR added to a LF), so a LF
// moves straight down.
Sequence Move(int fromRow, int fromColumn, int toRow, int toColumn, bool lineFeedKeepsColumn) noexcept {
  Sequence best;  // CUP, always right
  best.Add("\x1b[");
  if (toRow != 1 || toColumn != 1) {
    best.Number(toRow);
    if (toColumn != 1) {
      best.Add(';');
      best.Number(toColumn);
    }
  }
  best.Add('H');
  if (fromRow == 0 || fromColumn == 0) return best;
  auto consider = [&](const Sequence& vertical, int column) {
    Sequence s = vertical;
    s.Append(Horizontal(column, toColumn));
    if (s.length < best.length) best = s;
  };
  const int down = toRow - fromRow;
  if (down == 0) {
    consider(Sequence{}, fromColumn);
  } else if (down > 0) {
    Sequence cud;
    cud.Csi(down, 'B');
    consider(cud, fromColumn);
    if (down <= 3) {
      // CR LF lands in column 1 whether or not the line discipline adds a CR.
      Sequence newlines;
      for (int i = 0; i < down; ++i) newlines.Add("\r\n");
      consider(newlines, 1);
      // LF alone: straight down on raw output, and from column 1 also where
      // a CR is added to it.
      if (lineFeedKeepsColumn || fromColumn == 1) {
        Sequence lineFeeds;
        for (int i = 0; i < down; ++i) lineFeeds.Add('\n');
        consider(lineFeeds, fromColumn);
      }
    }
  } else {
    Sequence cuu;
    cuu.Csi(-down, 'A');
    consider(cuu, fromColumn);
  }
  return best;
}

// A move between cells of video memory, made on the terminal where they lie
// (video row + rowOffset); a cursor at row or column 0 is unknown.
Sequence MoveOn(int rowOffset, int columnOffset, int fromRow, int fromColumn, int toRow, int toColumn,
                bool lineFeedKeepsColumn) noexcept {
  const bool known = fromRow != 0 && fromColumn != 0;
  return Move(known ? fromRow + rowOffset : 0, known ? fromColumn + columnOffset : 0, toRow + rowOffset,
              toColumn + columnOffset, lineFeedKeepsColumn);
}

int SgrLength(const TerminalPen& from, bool known, const TerminalPen& to) noexcept {
  SgrBuffer sgr;
  SgrTransition(from, known, to, sgr);
  return static_cast<int>(sgr.length);
}

}  // namespace

TerminalDisplay::TerminalDisplay(TerminalSession& session)
    : session_(&session), fd_(session.Fd()), size_(session.Size()), buffer_(kBufferBytes) {}

TerminalDisplay::TerminalDisplay(int fd, TerminalSize size, bool rawOutput)
    : lineFeedKeepsColumn_(rawOutput), fd_(fd), size_(size), buffer_(kBufferBytes) {}

int TerminalDisplay::AvailableRows() const {
  const TerminalSize size = session_ ? session_->Size() : size_;
  return size.rows > 0 ? size.rows : kMinimumRows;
}

void TerminalDisplay::Present(const VideoMemory& video, const MouseDriver& mouse) {
  PresentFrame(video, mouse);
  Flush();
}

void TerminalDisplay::PresentFrame(const VideoMemory& video, const MouseDriver& mouse) noexcept {
  if (session_ && session_->TakeResized()) {
    size_ = session_->Size();
    repaint_ = true;
    showingMessage_ = false;  // the terminal may have garbled it
  }
  if (video.LayoutGeneration() != layoutGeneration_) {
    layoutGeneration_ = video.LayoutGeneration();
    repaint_ = true;
  }
  const int rows = video.Rows();
  const int rowsNeeded = std::max(kMinimumRows, rows);
  // A size that cannot be read is taken to be large enough.
  auto tooSmall = [&] {
    return size_.columns > 0 && size_.rows > 0 && (size_.columns < kColumns || size_.rows < rowsNeeded);
  };
  if (tooSmall() && AskToResize(rowsNeeded)) repaint_ = true;
  if (tooSmall()) {
    ShowSizeMessage(size_, rowsNeeded);
    return;
  }
  if (showingMessage_) {
    showingMessage_ = false;
    repaint_ = true;
  }
  mode_ = video.Mode();
  pens_ = mode_ == 7 ? &kMonoPens : &kColourPens;
  PlaceOnTerminal(rowsNeeded);
  const bool everyRow = repaint_;
  if (repaint_) {
    if (outputScreen_) {
      // Nothing is erased there: what the snapshot shows is taken as drawn.
      std::copy(outputSnapshot_.begin(), outputSnapshot_.end(), shadow_.begin());
      cursorRow_ = cursorColumn_ = 0;
    } else {
      EraseAll();
    }
    repaint_ = false;
  }

  const bool pointer = !outputScreen_ && mouse.PointerVisible() && mouse.PointerPlaced();
  const int pointerRow = pointer ? mouse.PointerRow() : 0;
  const auto bytes = video.Bytes();
  std::array<ShownCell, kColumns> wanted{};
  for (int row = 1; row <= rows; ++row) {
    const size_t at = static_cast<size_t>(row - 1) * VideoMemory::kRowBytes;
    if (!everyRow && row != pointerRow && row != pointerRowRendered_ &&
        std::memcmp(bytes.data() + at, rendered_.data() + at, VideoMemory::kRowBytes) == 0) {
      continue;
    }
    std::memcpy(rendered_.data() + at, bytes.data() + at, VideoMemory::kRowBytes);
    WantedRow(video, row, outputScreen_ ? nullptr : &mouse, wanted.data());
    if (outputScreen_) {
      // A row that changes is drawn whole, as the program cleared it.
      const size_t start = static_cast<size_t>(row - 1) * kColumns;
      const auto snapshot = outputSnapshot_.begin() + static_cast<std::ptrdiff_t>(start);
      const auto shadow = shadow_.begin() + static_cast<std::ptrdiff_t>(start);
      if (!std::equal(wanted.begin(), wanted.end(), snapshot)) {
        if (std::equal(snapshot, snapshot + kColumns, shadow)) std::fill(shadow, shadow + kColumns, kUnknownCell);
      }
    }
    RenderRow(row, wanted.data());
  }
  pointerRowRendered_ = pointerRow;
}

void TerminalDisplay::WantedRow(const VideoMemory& video, int row, const MouseDriver* mouse,
                                ShownCell* wanted) const noexcept {
  // The pointer shows from the first mouse report on.
  const bool pointer = mouse != nullptr && mouse->PointerVisible() && mouse->PointerPlaced();
  const int pointerColumn = pointer ? mouse->PointerColumn() : 0;
  const int pointerRow = pointer ? mouse->PointerRow() : 0;
  const int mode = video.Mode();
  const auto bytes = video.Bytes();
  const size_t rowStart = static_cast<size_t>(row - 1) * VideoMemory::kRowBytes;
  for (int c = 0; c < kColumns; ++c) {
    const size_t at = rowStart + static_cast<size_t>(c) * 2;
    uint16_t word = static_cast<uint16_t>(bytes[at + 1] << 8 | bytes[at]);
    if (pointer && row == pointerRow && c + 1 == pointerColumn) {
      word = static_cast<uint16_t>((word & mouse->ScreenMask()) ^ mouse->CursorMask());
    }
    wanted[c] = Fold(mode, word);
  }
}

bool TerminalDisplay::AskToResize(int rowsNeeded) noexcept {
  if (session_ == nullptr || resizeAsked_) return false;
  resizeAsked_ = true;
  Sequence request;  // CSI 8 ; rows ; columns t
  request.Add("\x1b[8;");
  request.Number(std::max(size_.rows, rowsNeeded));
  request.Add(';');
  request.Number(std::max(size_.columns, kColumns));
  request.Add('t');
  Append(request.View());
  Flush();
  for (int waited = 0; waited < kResizeWaitMs; waited += kResizeStepMs) {
    std::this_thread::sleep_for(std::chrono::milliseconds(kResizeStepMs));
    if (session_->TakeResized()) {
      size_ = session_->Size();
      showingMessage_ = false;
      return true;
    }
  }
  return false;
}

void TerminalDisplay::PlaceOnTerminal(int rowsNeeded) noexcept {
  int rowOffset = 0, columnOffset = 0;
  if (size_.columns > 0 && size_.rows > 0) {
    rowOffset = outputScreen_ ? size_.rows - rowsNeeded : (size_.rows - rowsNeeded) / 2;
    columnOffset = outputScreen_ ? 0 : (size_.columns - kColumns) / 2;
  }
  if (rowOffset != rowOffset_ || columnOffset != columnOffset_) {
    rowOffset_ = rowOffset;
    columnOffset_ = columnOffset;
    repaint_ = true;
  }
  if (session_) session_->SetPlacement({true, rowOffset_, columnOffset_});
}

void TerminalDisplay::ShowOutputScreen(const VideoMemory& video, bool on) {
  if (on == outputScreen_) return;
  outputScreen_ = on;
  Append(on ? kNormalScreen : kAlternateScreen);
  cursorRow_ = cursorColumn_ = 0;
  penKnown_ = false;
  if (on) {
    for (int row = 1; row <= video.Rows(); ++row)
      WantedRow(video, row, nullptr, &outputSnapshot_[static_cast<size_t>(row - 1) * kColumns]);
  }
  repaint_ = true;
  Flush();
}

void TerminalDisplay::RenderRow(int row, const ShownCell* wanted) noexcept {
  const uint32_t* shadow = &shadow_[static_cast<size_t>(row - 1) * kColumns];
  auto changed = [&](int column) { return shadow[column - 1] != wanted[column - 1]; };
  int first = 1;
  while (first <= kColumns && !changed(first)) ++first;
  if (first > kColumns) return;
  int last = kColumns;
  while (!changed(last)) --last;

  // A cursor already on this row a little before the change may get there
  // cheaper by rewriting what lies between.
  int column = first;
  if (cursorRow_ == row && cursorColumn_ > 0 && cursorColumn_ < first)
    column = cursorColumn_;
  else
    MoveTo(row, first);
  while (column <= last) {
    if (changed(column)) {
      int end = column;
      while (end < last && changed(end + 1)) ++end;
      WriteCells(row, column, wanted + column - 1, end - column + 1);
      column = end + 1;
      continue;
    }
    int next = column;
    while (!changed(next)) ++next;  // `last` is changed, so this stops
    const int moveCost = MoveCost(row, next) + SgrLength(pen_, penKnown_, PenOf(wanted[next - 1]));
    if (GapCost(wanted, column, next, moveCost) < moveCost) {
      WriteCells(row, column, wanted + column - 1, next - column);
    } else {
      MoveTo(row, next);
    }
    column = next;
  }
}

// Bytes for writing the unchanged cells from..to-1 and switching to the pen
// of cell `to`; stops counting once it reaches `limit`.
int TerminalDisplay::GapCost(const ShownCell* wanted, int from, int to, int limit) const noexcept {
  int cost = 0;
  TerminalPen pen = pen_;
  bool known = penKnown_;
  for (int column = from; column < to && cost < limit; ++column) {
    const ShownCell cell = wanted[column - 1];
    cost += SgrLength(pen, known, PenOf(cell));
    pen = PenOf(cell);
    known = true;
    cost += static_cast<int>(Cp437ToUtf8(static_cast<uint8_t>(cell & 0xFF)).size());
  }
  return cost + SgrLength(pen, known, PenOf(wanted[to - 1]));
}

int TerminalDisplay::MoveCost(int row, int column) const noexcept {
  if (row == cursorRow_ && column == cursorColumn_) return 0;
  return MoveOn(rowOffset_, columnOffset_, cursorRow_, cursorColumn_, row, column, lineFeedKeepsColumn_).length;
}

void TerminalDisplay::ShowSizeMessage(TerminalSize size, int rowsNeeded) noexcept {
  // Nothing typed now may reach the screen behind the message.
  if (session_) session_->SetPlacement({false, 0, 0});
  if (showingMessage_ && messageSize_ == size && messageRows_ == rowsNeeded) return;
  rowOffset_ = columnOffset_ = 0;
  pens_ = &kMonoPens;
  EraseAll();
  char text[96];
  const int n = std::snprintf(text, sizeof text, "Please make the terminal at least %d x %d (now %d x %d)",
                              kColumns, rowsNeeded, size.columns, size.rows);
  std::array<ShownCell, sizeof text> cells{};
  const int length = std::min({n, size.columns, static_cast<int>(sizeof text) - 1});
  for (int i = 0; i < length; ++i)
    cells[static_cast<size_t>(i)] = static_cast<ShownCell>(0x0700 | static_cast<uint8_t>(text[i]));
  WriteCells(1, 1, cells.data(), length);
  // The cursor may have stopped at a narrow terminal's edge.
  cursorRow_ = cursorColumn_ = 0;
  showingMessage_ = true;
  messageSize_ = size;
  messageRows_ = rowsNeeded;
  repaint_ = true;
}

void TerminalDisplay::MoveTo(int row, int column) noexcept {
  if (row == cursorRow_ && column == cursorColumn_) return;
  Append(MoveOn(rowOffset_, columnOffset_, cursorRow_, cursorColumn_, row, column, lineFeedKeepsColumn_).View());
  cursorRow_ = row;
  cursorColumn_ = column;
}

void TerminalDisplay::WriteCells(int row, int column, const ShownCell* cells, int count) noexcept {
  MoveTo(row, column);
  uint32_t* shadow = &shadow_[static_cast<size_t>(row - 1) * kColumns];
  for (int i = 0; i < count; ++i) {
    const ShownCell cell = cells[i];
    const TerminalPen& pen = PenOf(cell);
    SgrBuffer sgr;
    SgrTransition(pen_, penKnown_, pen, sgr);
    Append(sgr.View());
    pen_ = pen;
    penKnown_ = true;
    Append(Cp437ToUtf8(static_cast<uint8_t>(cell & 0xFF)));
    shadow[column + i - 1] = cell;
  }
  cursorColumn_ = column + count;
  // Past the last column the cursor's place depends on the terminal.
  if (cursorColumn_ > kColumns) cursorRow_ = cursorColumn_ = 0;
}

void TerminalDisplay::EraseAll() noexcept {
  SgrBuffer sgr;
  SgrTransition(pen_, penKnown_, TerminalPen{}, sgr);
  Append(sgr.View());
  pen_ = TerminalPen{};
  penKnown_ = true;
  Append("\x1b[2J");
  shadow_.fill(kUnknownCell);
  // A resize may have moved the cursor, and the first move of a repaint is
  // absolute anyway.
  cursorRow_ = cursorColumn_ = 0;
}

void TerminalDisplay::Append(std::string_view bytes) noexcept {
  if (bufferLength_ + bytes.size() > buffer_.size()) Flush();
  std::copy(bytes.begin(), bytes.end(), buffer_.begin() + static_cast<std::ptrdiff_t>(bufferLength_));
  bufferLength_ += bytes.size();
}

void TerminalDisplay::Flush() noexcept {
  if (bufferLength_ == 0) return;
  // What did not arrive is unknown on the screen, so the next present repaints.
  // A terminal that has gone away is no error here: the hang-up ends the run.
  if (!WriteFully(fd_, {buffer_.data(), bufferLength_})) {
    repaint_ = true;
    penKnown_ = false;
    cursorRow_ = cursorColumn_ = 0;
  }
  bytesWritten_ += bufferLength_;
  bufferLength_ = 0;
}

}  // namespace platform
