// The PostScript printouts run through a real PostScript interpreter
// (Ghostscript's text device): no error, the printed lines back as they
// were, parentheses and backslashes included, and one page per page end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "printFixture.h"
#include "print/printTextFile.h"
#include "support/temporaryDirectory.h"

namespace print_test {
namespace {

std::string Trimmed(std::string line) {
  line.erase(0, line.find_first_not_of(' '));
  line.erase(line.find_last_not_of(" \r") + 1);
  return line;
}

// The text of each page Ghostscript printed, a line each, trimmed.
std::vector<std::vector<std::string>> Interpret(const std::string& program, int& status) {
  testing_support::TemporaryDirectory dir{"zerudaro-gs"};
  std::ofstream(dir / "job.ps", std::ios::binary) << program;
  const std::string command = "gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=txtwrite -sOutputFile='" + dir.Path() +
                              "/page%03d.txt' '" + dir.Path() + "/job.ps' > '" + dir.Path() + "/gs.out' 2>&1";
  status = std::system(command.c_str());
  std::vector<std::vector<std::string>> pages;
  for (int n = 1;; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "/page%03d.txt", n);
    std::ifstream in(dir.Path() + name);
    if (!in) break;
    auto& page = pages.emplace_back();
    for (std::string line; std::getline(in, line);) page.push_back(Trimmed(line));
  }
  return pages;
}

bool GhostscriptInstalled() { return ::access("/usr/bin/gs", X_OK) == 0; }

TEST_F(PrintTest, PostScriptPrintoutsRunInAnInterpreter) {
  if (!GhostscriptInstalled()) GTEST_SKIP() << "ghostscript not installed";
  struct Case {
    std::string name;
    std::string file;
    int pageSize;
    std::vector<std::vector<std::string>> pages;
  };
  const std::vector<Case> cases = {
      {"C:\\R.PRN", "", 66, {{}}},
      {"C:\\R.PRN", "plain (a) \\b\r\n((x\r\n\\)\r\n**** CUST 2\r\nsecond page\r\n", 66,
       {{"plain (a) \\b", "((x", "\\)"}, {"**** CUST 2", "second page"}}},
      {"C:\\A.DAT", "one\r\ntwo\r\nthree\r\n", 10,
       {{"CONTENTS OF : C:\\A.DAT", "LINE # " + std::string(22, '-'), "1   one", "2   two"},
        {"CONTENTS OF : C:\\A.DAT", "LINE # " + std::string(22, '-'), "3   three"}}},
  };
  for (const Case& c : cases) {
    WriteFile(c.name, c.file);
    printer->printouts.clear();
    print::PrintTextFile(tk, test.machine.files, *test.machine.printer, c.name, c.pageSize, true);
    ASSERT_EQ(printer->printouts.size(), 1u);
    int status = -1;
    auto pages = Interpret(printer->printouts[0], status);
    EXPECT_EQ(status, 0) << c.name;
    // An empty page leaves an empty text file, or none.
    if (c.file.empty() && pages.empty()) pages.emplace_back();
    EXPECT_EQ(pages, c.pages) << c.name << ":\n" << c.file;
  }
}

}  // namespace
}  // namespace print_test
