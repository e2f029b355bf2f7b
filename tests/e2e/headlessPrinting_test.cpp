// Viewing and printing end to end on the main sample: the report of a run in
// the viewer, printed through a real spooler as one job, printed by Auto
// Print after a run, blank forms on the printer file, and the error file of
// a faulty run from the data directory.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "e2e/headlessRun.h"
#include "support/cupsScheduler.h"

namespace e2e {
namespace {

// A new file JOB from the start menu, saved and run: the run ends the input
// system ("NO ERRORS"), leaving JOB.PRN.
constexpr const char* kNewFileRun = "F10 Alt-F2 \"JOB\" F10";
// The same with the TAV flag set, so that the input system comes back after
// the run (Space passes the pause).
constexpr const char* kRunThatComesBack = "F10 Alt-F2 \"JOB\" F7 Down Down Down Alt-F2 \"Y\" F10 Space";
// A second case without a building: the run fails and writes ERRORS.PRN.
constexpr const char* kFaultyRun =
    "F10 Alt-F2 \"JOB\" F8 F8 F8 Alt-F2 \"NORTH\" F8 F8 Alt-F2 \"OPEN\" F7 F7 F6 Y PgDn Y Alt-F2 \"EAST WALL\" F10 Space";

RunOptions Across(SampleFolder& folder, const std::string& keys, std::map<std::string, std::string> settings = {}) {
  RunOptions options;
  options.arguments = {"LOADS"};
  options.keys = keys;
  options.settings = std::move(settings);
  options.settings["QEL_KEYS_PROGRESS"] = folder.Path() + "/keys.progress";
  return options;
}

TEST(HeadlessPrinting, TheReportOfARunInTheViewer) {
  SampleFolder folder;
  ASSERT_EQ(folder.Run(Across(folder, kNewFileRun)).exitCode, 0);
  const std::string report = folder.ReadFile("JOB.PRN");
  ASSERT_FALSE(report.empty());

  const HeadlessResult r = folder.Run({"LOADS", "JOB"}, "F9 O S");
  ASSERT_EQ(r.exitCode, kScriptEnded) << r.console << r.Screen();
  EXPECT_EQ(r.screen.rows, 50) << "the tall mode";
  EXPECT_NE(r.Row(1).find("CONTENTS OF : "), std::string::npos) << r.Screen();
  EXPECT_NE(r.Row(1).find("JOB.PRN"), std::string::npos) << r.Screen();
  // The report's first line as it stands: an output file has no numbers.
  const std::string first = report.substr(0, report.find("\r\n"));
  EXPECT_EQ(r.Row(2), first.substr(0, first.find_last_not_of(' ') + 1)) << r.Screen();
  EXPECT_EQ(r.Text(1, 50, 27), "↑ ↓ Home End PgUp PgDn-move") << r.Screen();

  // Esc brings the editor's screen back at 25 rows.
  const HeadlessResult back = folder.Run({"LOADS", "JOB"}, "F9 O S Esc");
  ASSERT_EQ(back.exitCode, kScriptEnded) << back.console;
  EXPECT_EQ(back.screen.rows, 25);
  EXPECT_NE(back.Row(1).find("Screen:   1 of    8"), std::string::npos) << back.Screen();
  EXPECT_FALSE(folder.Exists("LPT1.PRN")) << "nothing printed, no printer file";
}

TEST(HeadlessPrinting, TheReportThroughTheSpoolerAsOneJob) {
  if (!testing_support::CupsScheduler::Available()) GTEST_SKIP() << "cupsd, lpadmin or lp not installed";
  testing_support::CupsScheduler cups;
  ASSERT_EQ(cups.Problem(), "");
  ASSERT_TRUE(cups.AddRawQueue("office")) << cups.Problem();

  SampleFolder folder;
  ASSERT_EQ(folder.Run(Across(folder, kNewFileRun)).exitCode, 0);
  RunOptions print;
  print.arguments = {"LOADS", "JOB"};
  print.keys = "F9 O P Enter";
  print.settings = {{"QEL_PRINTER", cups.PrintSetting("office")}};
  const HeadlessResult r = folder.Run(print);
  ASSERT_EQ(r.exitCode, kScriptEnded) << r.console << r.Screen();
  EXPECT_EQ(r.Row(23).find("PRINTER ERROR"), std::string::npos) << r.Screen();

  const auto jobs = cups.JobFiles();
  ASSERT_EQ(jobs.size(), 1u);
  // The report's lines; a form feed line ends each page of 60 lines, and
  // the page before each case's marker line.
  const std::string report = folder.ReadFile("JOB.PRN");
  std::string expected;
  int onPage = 0;
  for (size_t start = 0, end; (end = report.find("\r\n", start)) != std::string::npos; start = end + 2) {
    const std::string line = report.substr(start, end + 2 - start);
    const bool marker = line.find("****") != std::string::npos && line.find("CUST") != std::string::npos;
    if (onPage == 60 || (marker && start > 0)) expected += "\f\r\n", onPage = 0;
    expected += line;
    ++onPage;
  }
  ASSERT_NE(expected.find("\f\r\n**** CUST"), std::string::npos) << "the sample's report has a case marker";
  expected += "\f\r\n";
  EXPECT_EQ(jobs[0], expected);
}

TEST(HeadlessPrinting, AFailedPrintoutIsToldOnTheMessageLineAndEditingGoesOn) {
  SampleFolder folder;
  ASSERT_EQ(folder.Run(Across(folder, kNewFileRun)).exitCode, 0);
  const std::string data = folder.ReadFile("JOB.LDS");
  RunOptions print;
  print.arguments = {"LOADS", "JOB"};
  print.keys = "F9 O P Enter";
  print.settings = {{"QEL_PRINTER", "|false"}};
  const HeadlessResult r = folder.Run(print);
  ASSERT_EQ(r.exitCode, kScriptEnded) << r.console << r.Screen();
  EXPECT_NE(r.Row(23).find("PRINTER ERROR: false exited with status 1"), std::string::npos) << r.Screen();
  EXPECT_NE(r.Row(1).find("Screen:   1 of    8"), std::string::npos) << r.Screen();
  EXPECT_EQ(folder.ReadFile("JOB.LDS"), data);
}

TEST(HeadlessPrinting, EscEndsAPrinterCommandThatHangs) {
  SampleFolder folder;
  ASSERT_EQ(folder.Run(Across(folder, kNewFileRun)).exitCode, 0);
  RunOptions print;
  print.arguments = {"LOADS", "JOB"};
  print.keys = "F9 O P Enter Wait(300) Esc";  // Esc once the lines are out
  print.settings = {{"QEL_PRINTER", "|sleep 30"}, {"QEL_PRINTER_TIMEOUT", "60"}};
  const auto start = std::chrono::steady_clock::now();
  const HeadlessResult r = folder.Run(print);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  ASSERT_EQ(r.exitCode, kScriptEnded) << r.console << r.Screen();
  EXPECT_NE(r.Row(23).find("PRINTER ERROR: sleep stopped with Esc"), std::string::npos) << r.Screen();
}

TEST(HeadlessPrinting, APrinterFileThatIsOneOfTheSystemsOwnFilesIsRefused) {
  SampleFolder folder;
  ASSERT_EQ(folder.Run(Across(folder, kNewFileRun)).exitCode, 0);
  const std::string data = folder.ReadFile("JOB.LDS");
  struct Case {
    std::string printer, keys, told;
  };
  const Case cases[] = {
      {"JOB.LDS", "F9 O P Enter", "QEL_PRINTER names the data file C:\\JOB.LDS: every printout would be appended to it"},
      {folder.Path() + "/LOADS.INP", "F9 O P Enter", "QEL_PRINTER names the description LOADS.INP"},
      {"ZERUDARO.DEF", "F9 O P Enter", "QEL_PRINTER names the options file \\ZERUDARO.DEF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printer);
    RunOptions print;
    print.arguments = {"LOADS", "JOB"};
    print.keys = c.keys;
    print.settings = {{"QEL_PRINTER", c.printer}};
    const HeadlessResult r = folder.Run(print);
    EXPECT_EQ(r.exitCode, 1) << r.console << r.Screen();
    EXPECT_NE(r.console.find(c.told), std::string::npos) << r.console;
  }
  EXPECT_EQ(folder.ReadFile("JOB.LDS"), data);
}

TEST(HeadlessPrinting, AutoPrintPrintsTheReportAfterTheRun) {
  SampleFolder folder;
  // Alt-F9 once the file is named, before the run; with Auto Print on
  // there is no pause after the run.
  const HeadlessResult r =
      folder.Run(Across(folder, "F10 Alt-F2 \"JOB\" Alt-F9 F7 Down Down Down Alt-F2 \"Y\" F10"));
  ASSERT_EQ(r.exitCode, kScriptEnded) << r.console << r.Screen();
  const std::string printed = folder.ReadFile("LPT1.PRN");
  const std::string report = folder.ReadFile("JOB.PRN");
  ASSERT_FALSE(report.empty());
  EXPECT_TRUE(printed.starts_with(report.substr(0, report.find("\r\n") + 2))) << printed;
  EXPECT_TRUE(printed.ends_with("\f\r\n")) << printed;
  EXPECT_EQ(printed.find("CONTENTS OF"), std::string::npos) << "an output file prints without a header";
}

// A clean run ends the input system at once; with Auto Print on, the report
// is printed first, whole, as the print dialogue prints it with its page
// size of 66: the same bytes, plain or, with the PostScript option, as
// PostScript.
TEST(HeadlessPrinting, AutoPrintPrintsTheReportOfACleanRunBeforeTheSystemEnds) {
  struct Case {
    const char* name;
    const char* keys;
    const char* firstBytes;
  } cases[] = {
      {"plain", "F10 Alt-F2 \"JOB\" Alt-F9 F10", "BUILDING HEATING AND COOLING LOADS\r\n"},
      {"PostScript", "F6 F7 Esc F10 Alt-F2 \"JOB\" Alt-F9 F10", "/CR {currentpoint exch pop 20 exch moveto} def\r\n"},
  };
  for (const Case& c : cases) {
    SampleFolder folder;
    const HeadlessResult r = folder.Run(Across(folder, c.keys));
    ASSERT_EQ(r.exitCode, 0) << c.name << "\n" << r.console << r.Screen();
    ASSERT_NE(r.console.find("NO ERRORS"), std::string::npos) << c.name << r.console;
    const std::string printed = folder.ReadFile("LPT1.PRN");
    EXPECT_TRUE(printed.starts_with(c.firstBytes)) << c.name << "\n" << printed.substr(0, 200);

    RunOptions dialogue;
    dialogue.arguments = {"LOADS", "JOB"};
    dialogue.keys = "F9 O P Enter";
    dialogue.settings = {{"QEL_PRINTER", "DIALOG.PRN"}};
    ASSERT_EQ(folder.Run(dialogue).exitCode, kScriptEnded) << c.name;
    const std::string fromDialogue = folder.ReadFile("DIALOG.PRN");
    ASSERT_FALSE(fromDialogue.empty()) << c.name;
    EXPECT_EQ(printed, fromDialogue) << c.name;
  }

  // A printout that fails is said on the console, as no screen stays.
  SampleFolder folder;
  const HeadlessResult r = folder.Run(Across(folder, cases[0].keys, {{"QEL_PRINTER", "|false"}}));
  ASSERT_EQ(r.exitCode, 0) << r.console << r.Screen();
  EXPECT_NE(r.console.find("PRINTER ERROR: false exited with status 1"), std::string::npos) << r.console;
}

TEST(HeadlessPrinting, F9InTheSelectionListViewsTheReport) {
  SampleFolder folder;
  const HeadlessResult r = folder.Run(Across(folder, std::string(kRunThatComesBack) + " F9"));
  ASSERT_EQ(r.exitCode, kScriptEnded) << r.console << r.Screen();
  EXPECT_EQ(r.screen.rows, 50);
  EXPECT_NE(r.Row(1).find("JOB.PRN"), std::string::npos) << r.Screen();

  SampleFolder other;
  const HeadlessResult back = other.Run(Across(other, std::string(kRunThatComesBack) + " F9 Esc"));
  ASSERT_EQ(back.exitCode, kScriptEnded) << back.console;
  EXPECT_NE(back.Row(1).find("MARK SELECTIONS TO BE PASSED TO TAV"), std::string::npos) << back.Screen();
}

TEST(HeadlessPrinting, BlankFormsOnThePrinterFile) {
  SampleFolder folder;
  RunOptions options;
  options.arguments = {"LOADS"};
  options.keys = "F10 Alt-F2 \"JOB\" F9 F N";
  options.settings = {{"QEL_PRINTER", "FORMS.TXT"}};
  const HeadlessResult r = folder.Run(options);
  ASSERT_EQ(r.exitCode, kScriptEnded) << r.console << r.Screen();
  EXPECT_NE(r.Row(1).find("Screen:   1 of    8"), std::string::npos) << "the editor's screen back\n" << r.Screen();
  const std::string forms = folder.ReadFile("FORMS.TXT");
  // Eight screens of 22 rows of 80 characters, separated in turn by six
  // empty lines and a form feed, and the closing form feed.
  const size_t formBytes = 22 * 82;
  EXPECT_EQ(forms.size(), 8 * formBytes + 4 * 6 * 2 + 4 * 3 + 3) << forms;
  for (int s = 1; s <= 8; ++s)
    EXPECT_NE(forms.find("Screen:   " + std::to_string(s) + " of    8"), std::string::npos) << s;
  EXPECT_TRUE(forms.ends_with("\f\r\n"));
  EXPECT_FALSE(folder.Exists("LPT1.PRN"));
}

TEST(HeadlessPrinting, TheErrorFileOfAFaultyRunFromTheDataDirectory) {
  SampleFolder folder;
  const HeadlessResult r = folder.Run(Across(folder, std::string(kFaultyRun) + " F9 E S"));
  ASSERT_EQ(r.exitCode, kScriptEnded) << r.console << r.Screen();
  EXPECT_NE(r.Row(1).find("ERRORS.PRN"), std::string::npos) << r.Screen();
  std::string body;
  for (int row = 2; row < r.screen.rows; ++row) body += r.Row(row) + "\n";
  EXPECT_NE(body.find("CASE 2 HAS NO BUILDING CARD"), std::string::npos) << r.Screen();
}

}  // namespace
}  // namespace e2e
