#include "printTextFile.h"

#include <cstdint>

#include "printerLines.h"
#include "platform/byteSearch.h"
#include "platform/dosTextFile.h"
#include "text/countedString.h"
#include "text/numberText.h"

namespace print {
namespace {

constexpr size_t kLineCapacity = 255;
// Put into pageLines to make the next PageCheck start a page; it exceeds the limits that sizes
// from 6 to 32767 give (0 to 32761).
constexpr uint16_t kForceNewPage = 32767;
constexpr uint32_t kLinesPerPresent = 512;

struct Printout {
  ui::Toolkit& tk;
  GatheredPrintout& out;
  std::string_view name;
  bool outputFile;
  uint16_t pageLimit;
  // Lines read so far, printed or not. Wider than the page count so that the
  // numbers and the first-page rule hold in files of more than 65535 lines.
  uint32_t lineCounter = 0;
  uint16_t pageLines = 0;
  bool cancel = false;

  void Line(std::string_view text, std::string_view prefix = {}) { out.Line(text, prefix); }

  void PageCheck() {
    // Every line polls for Esc; the screen, which does not change while the
    // file prints, is presented now and then.
    PollEsc(tk, cancel, lineCounter % kLinesPerPresent == 0);
    if (pageLines < pageLimit && lineCounter != 0) return;
    if (lineCounter > 1) out.EndPage();
    if (outputFile) {
      pageLines = 0;
      return;
    }
    Line("       CONTENTS OF : " + std::string(name));
    Line("LINE # " + std::string(name.size() + 14, '-'));
    pageLines = 2;
  }
};

}  // namespace

bool IsOutputFile(std::string_view fileName) { return fileName.find(".PRN") != std::string_view::npos; }

std::optional<std::string> PrintTextFile(ui::Toolkit& tk, platform::DosFileSystem& files, platform::PrinterDevice& printer,
                                         std::string_view fileName, int pageSize, bool postScript) {
  const text::CountedString<80> name(fileName);
  auto opened = platform::DosTextFile::OpenRead(files, name.View());
  if (!opened) return "CANNOT READ " + name.Str();
  platform::DosTextFile file = std::move(opened).Value();

  if (postScript) WritePostScriptPrologue(printer);
  GatheredPrintout out(printer, postScript);
  Printout p{tk, out, name.View(), IsOutputFile(name.View()),
             static_cast<uint16_t>(static_cast<uint16_t>(pageSize) - 6)};

  // A line at a time, where it lies in the file's read block: the file goes
  // out once and is never held whole.
  std::optional<std::string> readProblem;
  while (!file.AtEnd()) {
    p.PageCheck();
    if (p.cancel) break;
    const std::optional<std::string_view> line = file.ReadLineView(kLineCapacity);
    if (!line) {
      readProblem = "CANNOT READ " + name.Str();
      break;
    }
    ++p.lineCounter;
    ++p.pageLines;
    // Form feeds and markers are rare: one search finds the first of their
    // bytes, and the rest of the line from there holds them all.
    const std::string_view marks = line->substr(platform::FindEitherByte(line->data(), line->size(), kFormFeed, '*'));
    if (!marks.empty() && marks.find(kFormFeed) != std::string_view::npos) {
      p.pageLines = kForceNewPage;
    } else if (p.outputFile) {
      if (!marks.empty() && marks.find("****") != std::string_view::npos && line->find("CUST") != std::string_view::npos) {
        p.pageLines = kForceNewPage;
        p.PageCheck();
      }
      p.Line(*line);
    } else {
      auto number = text::FormatNumberPadded(text::Real6::Of(p.lineCounter), 4, 0);
      number.Append("   ");
      p.Line(*line, number.View());
    }
  }
  out.EndPage();
  out.Flush();
  file.Close();
  auto printerProblem = printer.EndPrintout();
  return printerProblem ? printerProblem : readProblem;
}

}  // namespace print
