// What the terminal display sends and how long it takes: typing one character
// into a field, and a change of every cell on the screen. Each case reports
// its bytes per present next to a minimal count for the cells that changed:
// one byte per changed (ASCII) cell plus one absolute cursor move (CSI row;col
// H) per run of adjacent changed cells in a row, no colour changes. Time is
// set against a plain renderer in the same process that writes the whole
// frame with a cursor move per row and the full colour before every cell.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/terminalDisplay.h"

namespace {

using platform::VideoMemory;

constexpr int kFieldColumn = 30;
constexpr int kFieldRow = 10;
constexpr int kFieldWidth = 10;
constexpr uint8_t kLabel = 0x0B, kValue = 0x0E, kCursor = 0x60;

int DigitCount(int n) { return n >= 10 ? 2 : 1; }

// The minimal bytes for going from `before` to `after`.
int MinimalBytes(const VideoMemory& before, const VideoMemory& after) {
  int bytes = 0;
  for (int row = 1; row <= after.Rows(); ++row) {
    bool inRun = false;
    for (int c = 1; c <= VideoMemory::kColumns; ++c) {
      const bool changed =
          before.CharAt(c, row) != after.CharAt(c, row) || before.AttrAt(c, row) != after.AttrAt(c, row);
      if (changed && !inRun) bytes += 4 + DigitCount(row) + DigitCount(c);
      if (changed) ++bytes;
      inRun = changed;
    }
  }
  return bytes;
}

// An input screen: labels in one colour, a field in another.
void DrawInputScreen(VideoMemory& video) {
  video.SetMode(3);
  for (int row = 2; row <= 22; row += 2) {
    const std::string label = "Label of field " + std::to_string(row / 2) + ":";
    for (size_t i = 0; i < label.size(); ++i)
      video.Put(static_cast<int>(i) + 5, row, static_cast<uint8_t>(label[i]), kLabel);
  }
  for (int i = 0; i < kFieldWidth; ++i) video.Put(kFieldColumn + i, kFieldRow, ' ', kValue);
  video.Put(kFieldColumn, kFieldRow, ' ', kCursor);
}

// Types the character at `position` of the field and moves the input cursor
// on; at the end of the field it starts again at the front.
void TypeAt(VideoMemory& video, int position) {
  if (position == 0) {
    for (int i = 0; i < kFieldWidth; ++i) video.Put(kFieldColumn + i, kFieldRow, ' ', kValue);
  }
  video.Put(kFieldColumn + position, kFieldRow, static_cast<uint8_t>('0' + position), kValue);
  if (position + 1 < kFieldWidth) video.Put(kFieldColumn + position + 1, kFieldRow, ' ', kCursor);
}

struct NullTerminal {
  int fd = ::open("/dev/null", O_WRONLY);
  ~NullTerminal() { ::close(fd); }
};

void Report(benchmark::State& state, uint64_t bytes, double minimalPerPresent) {
  const double perPresent = static_cast<double>(bytes) / static_cast<double>(state.iterations());
  state.counters["bytes"] = perPresent;
  state.counters["minimal"] = minimalPerPresent;
  state.counters["ratio"] = perPresent / minimalPerPresent;
}

void BM_TypeOneCharacterIntoAField(benchmark::State& state) {
  NullTerminal null;
  platform::TerminalDisplay display(null.fd, {80, 25});
  platform::MouseDriver mouse;
  VideoMemory video;
  DrawInputScreen(video);
  display.Present(video, mouse);

  // The minimal bytes over one pass through the field.
  double minimal = 0;
  {
    VideoMemory before = video, after = video;
    for (int p = 0; p < kFieldWidth; ++p) {
      TypeAt(after, p);
      minimal += MinimalBytes(before, after);
      before = after;
    }
    minimal /= kFieldWidth;
  }
  // Warm up one pass, so every present below starts from the same state.
  for (int p = 0; p < kFieldWidth; ++p) {
    TypeAt(video, p);
    display.Present(video, mouse);
  }

  const uint64_t start = display.BytesWritten();
  int position = 0;
  for (auto _ : state) {
    TypeAt(video, position);
    display.Present(video, mouse);
    position = (position + 1) % kFieldWidth;
  }
  Report(state, display.BytesWritten() - start, minimal);
}
BENCHMARK(BM_TypeOneCharacterIntoAField);

void FillScreen(VideoMemory& video, uint8_t character, uint8_t attr) {
  for (int row = 1; row <= video.Rows(); ++row) {
    for (int c = 1; c <= VideoMemory::kColumns; ++c) video.Put(c, row, character, attr);
  }
}

void BM_ChangeEveryCell(benchmark::State& state) {
  NullTerminal null;
  platform::TerminalDisplay display(null.fd, {80, 25});
  platform::MouseDriver mouse;
  VideoMemory a, b;
  FillScreen(a, 'a', 0x07);
  FillScreen(b, 'b', 0x1F);
  const double minimal = MinimalBytes(a, b);
  display.Present(a, mouse);
  display.Present(b, mouse);
  // Same layout generation for both frames: each present is a diff, not a repaint.
  const uint64_t start = display.BytesWritten();
  bool even = true;
  for (auto _ : state) {
    display.Present(even ? a : b, mouse);
    even = !even;
  }
  Report(state, display.BytesWritten() - start, minimal);
}
BENCHMARK(BM_ChangeEveryCell);

// The plain baseline: the whole frame, every cell with its full colour.
void BM_PlainWholeFrame(benchmark::State& state) {
  NullTerminal null;
  VideoMemory video;
  DrawInputScreen(video);
  std::vector<char> out;
  out.reserve(64 * 1024);
  uint64_t bytes = 0;
  for (auto _ : state) {
    out.clear();
    for (int row = 1; row <= video.Rows(); ++row) {
      const std::string move = "\x1b[" + std::to_string(row) + ";1H";
      out.insert(out.end(), move.begin(), move.end());
      for (int c = 1; c <= VideoMemory::kColumns; ++c) {
        const uint8_t attr = video.AttrAt(c, row);
        const platform::TerminalPen pen = platform::ColourPen(attr);
        platform::SgrBuffer sgr;
        platform::SgrTransition({}, false, pen, sgr);
        out.insert(out.end(), sgr.View().begin(), sgr.View().end());
        const std::string_view glyph = platform::Cp437ToUtf8(video.CharAt(c, row));
        out.insert(out.end(), glyph.begin(), glyph.end());
      }
    }
    benchmark::DoNotOptimize(::write(null.fd, out.data(), out.size()));
    bytes += out.size();
  }
  Report(state, bytes, MinimalBytes(VideoMemory{}, video));
}
BENCHMARK(BM_PlainWholeFrame);

}  // namespace
