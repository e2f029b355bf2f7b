// The printing tests: the editor's test screens with a printer that keeps
// its printouts in memory, files on drive C, and the printout's expected
// bytes built from its lines and page ends in both forms.
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "editor/editorScreens.h"
#include "platform/printerDevice.h"

namespace print_test {

namespace scan {
inline constexpr uint8_t kHome = 71, kUp = 72, kPgUp = 73, kEnd = 79, kDown = 80, kPgDn = 81, kAltF1 = 104;
}

struct PrintTest : editor_test::ScreenTest {
  platform::MemoryPrinter* printer = nullptr;  // owned by the machine

  void SetUp() override {
    ScreenTest::SetUp();
    auto memory = std::make_unique<platform::MemoryPrinter>();
    printer = memory.get();
    test.machine.printer = std::move(memory);
  }
  // A file on drive C, named relative to its root ("DATA\\X.PRN") or as a
  // DOS path ("C:\\DATA\\X.PRN"), written byte for byte.
  void WriteFile(std::string name, const std::string& bytes) {
    if (name.starts_with("C:\\")) name.erase(0, 3);
    for (char& c : name)
      if (c == '\\') c = '/';
    std::ofstream(drive / name, std::ios::binary) << bytes;
  }
  std::string Printed() const {
    std::string all;
    for (const auto& p : printer->printouts) all += p;
    return all + printer->current;
  }
};

// A printout as lines, with kPageEnd standing for the end of a page.
inline const std::string kPageEnd = "\f";

inline std::string Plain(const std::vector<std::string>& items) {
  std::string bytes;
  for (const auto& item : items) bytes += item + "\r\n";
  return bytes;
}

inline std::string PostScript(const std::vector<std::string>& items) {
  std::string bytes =
      "/CR {currentpoint exch pop 20 exch moveto} def\r\n"
      "/FF {showpage 20 770 moveto} def\r\n"
      "20 770 moveto\r\n"
      "/Courier findfont 12.00 scalefont setfont\r\n";
  for (const auto& item : items) {
    if (item == kPageEnd) {
      bytes += "FF\r\n";
      continue;
    }
    std::string escaped;
    for (char c : item) {
      if (c == '(' || c == ')' || c == '\\') escaped += '\\';
      escaped += c;
    }
    bytes += "(" + escaped + ") show\r\nCR\r\n0 -12.00 rmoveto\r\n";
  }
  return bytes;
}

}  // namespace print_test
