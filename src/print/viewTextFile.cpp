#include "viewTextFile.h"

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "printTextFile.h"
#include "data/dataFileName.h"
#include "editor/resumeEditing.h"
#include "platform/dosTextFile.h"
#include "platform/heapBudget.h"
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

constexpr size_t kLineWidth = 80;
using ViewerLine = std::array<char, kLineWidth>;

// Line k of the file is lines[k - 1]; position 0 stands for the empty head
// in front of line 1, where the viewer starts.
struct Viewer {
  ui::Toolkit& tk;
  std::vector<ViewerLine> lines;
  bool outputFile = false;
  int lastRow = 25;
  int textRows = 23;

  size_t current = 0;  // the last line shown, 0 for the head
  int rowsFilled = 0;
  bool atEnd = false;  // a move past the last line was tried

  void Advance() {
    if (current < lines.size())
      ++current;
    else
      atEnd = true;
  }

  void ShowNextLine() {
    Advance();
    if (atEnd) return;
    ++rowsFilled;
    const ViewerLine& line = lines[current - 1];
    std::string shown;
    if (outputFile) {
      shown.assign(line.data(), line.size());
    } else {
      shown = text::FormatNumberPadded(text::Real6::Of(static_cast<double>(current)), 4, 0).Str() + "  ";
      shown.append(line.data(), line.size());
      shown.resize(kLineWidth);
    }
    ui::WriteAt(tk, shown, 1, rowsFilled + 1, tk.display.brightAttr);
  }

  void ShowScreen() {
    rowsFilled = 0;
    while (rowsFilled < textRows && !atEnd) ShowNextLine();
    for (int row = rowsFilled + 2; row <= lastRow - 1; ++row)
      ui::WriteAt(tk, std::string(kLineWidth, ' '), 1, row, tk.display.dimAttr);
  }

  void MoveBack(int n) {
    const long top = static_cast<long>(current) - n - rowsFilled;
    current = top < 1 ? 0 : static_cast<size_t>(top);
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

void LoadLines(Viewer& viewer, platform::DosTextFile& file, platform::HeapBudget& heap, size_t& reserved) {
  while (!file.AtEnd()) {
    if (heap.LargestFree() <= kViewerReserveBytes) {
      ui::ClearLine(viewer.tk, viewer.lastRow);
      ui::MessageWaitEsc(viewer.tk, "NOT ENOUGH MEMORY TO LOAD ENTIRE FILE");
      return;
    }
    auto text = file.ReadLine(kLineWidth);
    if (!text) return;
    heap.Reserve(kViewerLineBytes);
    reserved += kViewerLineBytes;
    ViewerLine& line = viewer.lines.emplace_back();
    line.fill(' ');
    std::memcpy(line.data(), text->data(), text->size());
  }
}

}  // namespace

void ViewTextFile(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view fileName) {
  platform::Terminal& terminal = tk.terminal;
  const ui::ConsoleWindow window = tk.display.window;
  Viewer viewer{.tk = tk, .lines = {}};
  viewer.lastRow = TallRows(terminal);
  viewer.textRows = viewer.lastRow - 2;
  viewer.outputFile = IsOutputFile(fileName);
  terminal.video.SetRows(viewer.lastRow);
  tk.display.window = ui::ConsoleWindow{1, 1, 80, viewer.lastRow};
  ui::LimitMouseRows(tk, 1, viewer.lastRow);

  ui::ClearScreen(tk);
  ui::WriteCentred(tk, "CONTENTS OF : " + std::string(fileName), 1, tk.display.reverseAttr);
  ui::WriteCentred(tk, "please wait", viewer.lastRow, tk.display.dimAttr);
  terminal.Present();

  size_t reserved = 0;
  if (auto opened = platform::DosTextFile::OpenRead(files, fileName)) {
    platform::DosTextFile file = std::move(opened).Value();
    LoadLines(viewer, file, tk.heap, reserved);
    file.Close();
  }

  viewer.ShowScreen();
  ui::WriteLegend(tk, "\x18 \x19 Home End PgUp PgDn-move", 1, static_cast<uint8_t>(viewer.lastRow), true);
  ui::ShowEscMark(tk);
  tk.mouseRows = ui::KeySet{static_cast<ui::KeyCode>(viewer.lastRow)};

  namespace k = ui::key;
  for (ui::KeyCode key = ui::GetKey(tk); key != k::kEsc; key = ui::GetKey(tk)) {
    switch (key) {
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

  viewer.lines.clear();
  viewer.lines.shrink_to_fit();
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
