#include "viewTextFile.h"

#include <cstring>
#include <string>

#include "data/dataFileName.h"
#include "editor/resumeEditing.h"
#include "platform/heapBudget.h"
#include "platform/textLineIndex.h"
#include "printTextFile.h"
#include "text/numberText.h"
#include "ui/console.h"
#include "ui/getKey.h"
#include "ui/keyCodes.h"
#include "ui/messages.h"
#include "ui/quietFiles.h"
#include "ui/savedScreen.h"
#include "ui/screenOutput.h"

namespace print {
namespace {

// The viewer shows a line's first 80 characters.
constexpr size_t kLineWidth = 80;

// Line k of the file is lines.Line(k - 1); position 0 stands for the empty
// head in front of line 1, where the viewer starts. The index holds the
// lines the heap had room for.
struct Viewer {
  ui::Toolkit& tk;
  platform::TextLineIndex lines;
  bool outputFile = false;
  int lastRow = 25;
  int textRows = 23;

  size_t current = 0;  // the last line shown, 0 for the head
  // Lines on the screen now; the first of them is current - rowsFilled + 1.
  int rowsFilled = 0;
  bool atEnd = false;  // a move past the last line was tried

  void Advance() {
    if (lines.Has(current))
      ++current;
    else
      atEnd = true;
  }

  void ShowNextLine() {
    Advance();
    if (atEnd) return;
    ++rowsFilled;
    const std::string line = lines.Line(current - 1, kLineWidth);
    std::string shown;
    if (!outputFile) shown = text::FormatNumberPadded(text::Real6::Of(static_cast<double>(current)), 4, 0).Str() + "  ";
    shown.append(line);
    shown.resize(kLineWidth, ' ');
    ui::WriteAt(tk, shown, 1, rowsFilled + 1, tk.display.brightAttr);
  }

  void ShowScreen() {
    rowsFilled = 0;
    while (rowsFilled < textRows && !atEnd) ShowNextLine();
    // With 5 lines on a 25-row screen, rows 2 to 6 are filled and rows 7 to 24 are blanked.
    for (int row = rowsFilled + 2; row <= lastRow - 1; ++row)
      ui::WriteAt(tk, std::string(kLineWidth, ' '), 1, row, tk.display.dimAttr);
  }

  void MoveBack(int n) {
    const long top = static_cast<long>(current) - n - rowsFilled;
    current = top < 1 ? 0 : static_cast<size_t>(top);
    // Left set, this would make ShowScreen draw no line.
    atEnd = false;
    ShowScreen();
  }

  void ScrollOneLine() {
    auto bytes = tk.terminal.video.Bytes();
    const size_t rowBytes = platform::VideoMemory::kRowBytes;
    // Rows 3 to L - 1 move up to rows 2 to L - 2.
    std::memmove(bytes.data() + rowBytes, bytes.data() + 2 * rowBytes, rowBytes * static_cast<size_t>(lastRow - 3));
    ui::ClearLine(tk, lastRow - 1);
    --rowsFilled;
    ShowNextLine();
  }
};

int TallRows(const platform::Terminal& terminal) {
  const int available = terminal.AvailableRows();
  return available >= 50 ? 50 : available >= 43 ? 43 : 25;
}

// Each line shown is counted on the heap as a line of its own, and the
// lines stop where the heap has no room: taken while more than the reserve
// is free.
size_t LinesWithRoom(const platform::HeapBudget& heap) {
  const size_t free = heap.LargestFree();
  return free <= kViewerReserveBytes ? 0 : (free - kViewerReserveBytes + kViewerLineBytes - 1) / kViewerLineBytes;
}

// Sets the viewer's rows and draws its title.
void LayOut(Viewer& viewer, int lastRow, std::string_view fileName) {
  ui::Toolkit& tk = viewer.tk;
  viewer.lastRow = lastRow;
  viewer.textRows = lastRow - 2;
  tk.terminal.video.SetRows(lastRow);
  tk.display.window = ui::ConsoleWindow{1, 1, 80, lastRow};
  ui::LimitMouseRows(tk, 1, lastRow);
  ui::ClearScreen(tk);
  ui::WriteCentred(tk, "CONTENTS OF : " + std::string(fileName), 1, tk.display.reverseAttr);
}

void ShowLegend(Viewer& viewer) {
  ui::Toolkit& tk = viewer.tk;
  ui::WriteLegend(tk, "\x18 \x19 Home End PgUp PgDn-move", 1, static_cast<uint8_t>(viewer.lastRow), true);
  ui::ShowEscMark(tk);
  tk.mouseRows = ui::KeySet{static_cast<ui::KeyCode>(viewer.lastRow)};
}

}  // namespace

void ViewTextFile(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view fileName) {
  platform::Terminal& terminal = tk.terminal;
  const ui::ConsoleWindow window = tk.display.window;
  Viewer viewer{.tk = tk, .lines = {}};
  viewer.outputFile = IsOutputFile(fileName);
  LayOut(viewer, TallRows(terminal), fileName);
  ui::WriteCentred(tk, "please wait", viewer.lastRow, tk.display.dimAttr);
  terminal.Present();

  size_t reserved = 0;
  if (auto opened = platform::TextLineIndex::Open(files, fileName, LinesWithRoom(tk.heap))) {
    viewer.lines = std::move(opened).Value();
    if (viewer.lines.MoreLines()) {
      ui::ClearLine(tk, viewer.lastRow);
      ui::MessageWaitEsc(tk, "NOT ENOUGH MEMORY TO LOAD ENTIRE FILE");
    }
    // The lines are found as they are shown; the heap counts the most the
    // file can have, which it has room for.
    reserved = viewer.lines.MostLines() * kViewerLineBytes;
    tk.heap.Reserve(reserved);
  }

  viewer.ShowScreen();
  ShowLegend(viewer);

  // A terminal made smaller than the tall mode would hide the viewer, and
  // every key with it: the viewer takes the rows the terminal still has.
  const auto shrunk = [&] { return TallRows(terminal) < viewer.lastRow; };
  namespace k = ui::key;
  for (ui::KeyCode key = ui::GetKeyUnless(tk, shrunk); key != k::kEsc; key = ui::GetKeyUnless(tk, shrunk)) {
    switch (key) {
      case k::kNothing:
        LayOut(viewer, TallRows(terminal), fileName);
        viewer.MoveBack(0);  // the same first line
        ShowLegend(viewer);
        break;
      case k::kHome:
        viewer.current = 0;
        viewer.atEnd = false;
        viewer.ShowScreen();
        break;
      case k::kEnd:
        while (!viewer.atEnd) viewer.Advance();
        viewer.rowsFilled = 0;
        viewer.MoveBack(viewer.textRows);
        break;
      case k::kPgUp: viewer.MoveBack(viewer.textRows); break;
      case k::kUp: viewer.MoveBack(1); break;
      case k::kPgDn:
        if (!viewer.atEnd) viewer.ShowScreen();
        break;
      case k::kDown:
        if (!viewer.atEnd) viewer.ScrollOneLine();
        break;
      default: break;
    }
  }

  viewer.lines = {};
  tk.heap.Release(reserved);
  terminal.video.SetRows(25);
  tk.display.window = window;
  ui::LimitMouseRows(tk, 1, 25);
}

void ViewRunOutput(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view dataFileName) {
  std::optional<ui::SavedScreen> saved = ui::SaveScreen(tk);
  const std::string report = data::DataFileName::AsGiven(dataFileName, "").WithExtension(editor::kReportExtension);
  if (ui::FileExists(files, report)) ViewTextFile(tk, files, report);
  ui::RestoreScreen(tk, saved);
}

}  // namespace print
