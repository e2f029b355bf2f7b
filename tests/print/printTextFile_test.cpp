#include "print/printTextFile.h"

#include <gtest/gtest.h>

#include "printFixture.h"

namespace print_test {
namespace {

// The dashes run as far as the title above them: "CONTENTS OF : " is 14 characters, so the 8 of
// C:\A.DAT give 22 dashes.
std::vector<std::string> Header(const std::string& name) {
  return {"       CONTENTS OF : " + name, "LINE # " + std::string(name.size() + 14, '-')};
}
// The number is set right in four columns, so 12 gives two blanks, 12 and three blanks. n must
// stay below 10000, or the unsigned difference wraps to a huge count.
std::string Numbered(int n, const std::string& line) {
  std::string number = std::to_string(n);
  return std::string(4 - number.size(), ' ') + number + "   " + line;
}
// The lines "L1" to "Ln" of a file, CR LF each.
std::string LinesFile(int first, int last) {
  std::string text;
  for (int i = first; i <= last; ++i) text += "L" + std::to_string(i) + "\r\n";
  return text;
}
std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
std::vector<std::string> NumberedLines(int first, int last) {
  std::vector<std::string> lines;
  for (int i = first; i <= last; ++i) lines.push_back(Numbered(i, "L" + std::to_string(i)));
  return lines;
}
std::vector<std::string> PlainLines(int first, int last) {
  std::vector<std::string> lines;
  for (int i = first; i <= last; ++i) lines.push_back("L" + std::to_string(i));
  return lines;
}

// The extension in name picks the layout: a .PRN file is expected as it stands, a .DAT file with a
// header and line numbers. The text in what just labels a failure.
struct PrintCase {
  const char* what;
  std::string name;  // on drive C
  std::string file;
  int pageSize;
  std::vector<std::string> expected;
};

class PrintTextFileTest : public PrintTest, public testing::WithParamInterface<PrintCase> {};

TEST_P(PrintTextFileTest, PrintsPlainAndPostScriptAsOneJobEach) {
  const PrintCase& c = GetParam();
  WriteFile(c.name, c.file);
  for (bool postScript : {false, true}) {
    printer->printouts.clear();
    EXPECT_EQ(print::PrintTextFile(tk, test.machine.files, *test.machine.printer, c.name, c.pageSize, postScript), std::nullopt);
    ASSERT_EQ(printer->printouts.size(), 1u) << c.what;
    EXPECT_EQ(printer->printouts[0], postScript ? PostScript(c.expected) : Plain(c.expected))
        << c.what << (postScript ? " (PostScript)" : "");
  }
}

const std::string kData = "C:\\A.DAT";
const std::string kReport = "C:\\A.PRN";

// A page holds pageSize - 6 lines, header included: at 66 that is 60, so a .DAT file gets 2 header
// lines and 58 numbered ones. At 6 the limit is 0 and each line after the first starts anew, the
// first time without a page end. At 5 it is negative, which leaves just the final page end. Lines
// with a form feed are dropped but use up their number. Three asterisks make no marker: *** CUST
// starts no page.
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintTextFileTest,
    testing::Values(
        PrintCase{"empty file: one empty page", kData, "", 66, {kPageEnd}},
        PrintCase{"empty output file", kReport, "", 66, {kPageEnd}},
        PrintCase{"numbers and a header on other files", kData, "one\r\ntwo (x) \\y\r\n", 66,
                  Concat({Header(kData), {Numbered(1, "one"), Numbered(2, "two (x) \\y"), kPageEnd}})},
        PrintCase{"output files as they stand", kReport, "one\r\ntwo\r\n", 66, {"one", "two", kPageEnd}},
        PrintCase{"form feed on the first line of an output file: no empty page", kReport, "\f\r\nA\r\n", 66,
                  {"A", kPageEnd}},
        PrintCase{"form feed on the first line of another file: no empty page, numbers skip it", kData,
                  "\f\r\nA\r\n", 66, Concat({Header(kData), Header(kData), {Numbered(2, "A"), kPageEnd}})},
        PrintCase{"form feed inside a file: new page, its number skipped", kData, "A\r\nx\fy\r\nB\r\n", 66,
                  Concat({Header(kData), {Numbered(1, "A"), kPageEnd}, Header(kData), {Numbered(3, "B"), kPageEnd}})},
        PrintCase{"marker as the first line of an output file: no empty page", kReport, "**** CUST 1\r\nA\r\n", 66,
                  {"**** CUST 1", "A", kPageEnd}},
        PrintCase{"marker inside an output file starts a page, either order", kReport,
                  "A\r\nCUST 2 ****\r\nB\r\n*** CUST\r\n", 66,
                  {"A", kPageEnd, "CUST 2 ****", "B", "*** CUST", kPageEnd}},
        PrintCase{"markers mean nothing in other files", kData, "A\r\n**** CUST\r\n", 66,
                  Concat({Header(kData), {Numbered(1, "A"), Numbered(2, "**** CUST"), kPageEnd}})},
        PrintCase{"page size 66: 60 lines a page with the header", kData, LinesFile(1, 61), 66,
                  Concat({Header(kData), NumberedLines(1, 58), {kPageEnd}, Header(kData), NumberedLines(59, 61),
                          {kPageEnd}})},
        PrintCase{"page size 66, output file: 60 lines a page", kReport, LinesFile(1, 62), 66,
                  Concat({PlainLines(1, 60), {kPageEnd}, PlainLines(61, 62), {kPageEnd}})},
        PrintCase{"page size 5: no page ever ends early, form feeds and markers included", kReport,
                  LinesFile(1, 70) + "\f\r\n**** CUST\r\nZ\r\n", 5,
                  Concat({PlainLines(1, 70), {"**** CUST", "Z", kPageEnd}})},
        PrintCase{"page size 5, other files: one header", kData, LinesFile(1, 3), 5,
                  Concat({Header(kData), NumberedLines(1, 3), {kPageEnd}})},
        PrintCase{"page size 6: a new page before every line after the first", kData, LinesFile(1, 3), 6,
                  Concat({Header(kData), NumberedLines(1, 1), Header(kData), NumberedLines(2, 2), {kPageEnd},
                          Header(kData), NumberedLines(3, 3), {kPageEnd}})},
        PrintCase{"page size 6, output file", kReport, LinesFile(1, 3), 6,
                  {"L1", "L2", kPageEnd, "L3", kPageEnd}},
        PrintCase{"ERRORS.PRN counts as an output file", "C:\\DATA\\ERRORS.PRN", "E1\r\n", 66, {"E1", kPageEnd}}));

TEST_F(PrintTextFileTest, PostScriptTextIsExact) {
  // Pins the program text itself, independent of the fixture's builder.
  WriteFile("P.PRN", "(a) \\b\r\n");
  print::PrintTextFile(tk, test.machine.files, *test.machine.printer, "C:\\P.PRN", 66, true);
  ASSERT_EQ(printer->printouts.size(), 1u);
  EXPECT_EQ(printer->printouts[0],
            "/CR {currentpoint exch pop 20 exch moveto} def\r\n"
            "/FF {showpage 20 770 moveto} def\r\n"
            "20 770 moveto\r\n"
            "/Courier findfont 12.00 scalefont setfont\r\n"
            "(\\(a\\) \\\\b) show\r\nCR\r\n0 -12.00 rmoveto\r\n"
            "FF\r\n");
}

TEST_F(PrintTextFileTest, EscStopsBeforeTheNextLineAndEndsThePage) {
  WriteFile("A.DAT", LinesFile(1, 10));
  // One poll per page check: the third check finds the Esc.
  input->Idle(2).Key(27);
  print::PrintTextFile(tk, test.machine.files, *test.machine.printer, "C:\\A.DAT", 66, false);
  ASSERT_EQ(printer->printouts.size(), 1u);
  EXPECT_EQ(printer->printouts[0], Plain(Concat({Header(kData), NumberedLines(1, 2), {kPageEnd}})));
}

TEST_F(PrintTextFileTest, OtherKeysDoNotCancel) {
  WriteFile("A.PRN", LinesFile(1, 3));
  input->Key('X');
  print::PrintTextFile(tk, test.machine.files, *test.machine.printer, "C:\\A.PRN", 66, false);
  EXPECT_EQ(Printed(), Plain(Concat({PlainLines(1, 3), {kPageEnd}})));
}

TEST_F(PrintTextFileTest, AFileThatCannotBeReadIsReportedAndNothingPrinted) {
  EXPECT_EQ(print::PrintTextFile(tk, test.machine.files, *test.machine.printer, "C:\\NONE.PRN", 66, false), "CANNOT READ C:\\NONE.PRN");
  EXPECT_EQ(Printed(), "");
}

}  // namespace
}  // namespace print_test
