#include "print/printOptions.h"

#include <gtest/gtest.h>

#include "printFixture.h"
#include "platform/headlessDisplay.h"

namespace print_test {
namespace {

struct PrintOptionsTest : PrintTest {
  print::PrintSettings settings;
  std::optional<std::string> problem;

  void SetUp() override {
    PrintTest::SetUp();
    test.machine.display = std::make_unique<platform::HeadlessDisplay>(25);
  }
  void Run(const std::string& name = "C:\\DATA\\RUN1", const std::string& directory = "C:\\DATA\\") {
    problem = print::SelectPrintOptions(*ctx, *test.machine.printer, name, directory, settings);
  }
  std::string HelpRow(int n) const {
    std::string text = Text(15 + n, 3, 78);
    return text.erase(text.find_last_not_of(' ') + 1);
  }
  void ExpectHelp(std::vector<std::string> lines, ui::KeySet mouseRows) {
    input->Check([=, this] {
      for (int n = 1; n <= 6; ++n) EXPECT_EQ(HelpRow(n), lines[static_cast<size_t>(n - 1)]) << "help line " << n;
      EXPECT_EQ(tk.mouseRows, mouseRows);
    });
  }
};

TEST_F(PrintOptionsTest, MainQuestionThenEnterChoosesTheReportWhichIsNotThereYet) {
  const std::string before = Screen();
  input->Check([this] {
    EXPECT_NE(Text(1).find("SELECT PRINT OPTIONS"), std::string::npos);
    EXPECT_EQ(Text(3, 3, 74), "Print Input Data, Output Data, Forms, Help or Errors.  (I,O,F,H, or E) :");
    EXPECT_EQ(Text(3, 76, 78), "\x10O\x11");
    EXPECT_EQ(Text(25, 78, 80), "Esc");
  });
  ExpectHelp({"I-Print the input data with the current input file name.",
              "O-Print the output data with the current input file name.",
              "F-Print a copy of each screen with or without the current data.", "H-Print a copy of each help screen.",
              "E-Print a copy of the error file (ERRORS.PRN).", ""},
             ui::KeySet{16, 17, 18, 19, 20, 25});
  // A missing file keeps the dialogue open with a message and isn't returned as a problem.
  input->Key(13);
  input->Check([this] {
    EXPECT_NE(Text(23).find("File requested not found - must save/run before printing."), std::string::npos);
  });
  input->Key(27);
  Run();
  EXPECT_EQ(input->StepsLeft(), 0u);
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(problem, std::nullopt);
}

TEST_F(PrintOptionsTest, AFailedChoiceKeepsTheNameGivenAndTheFileIsViewed) {
  test.machine.display = std::make_unique<platform::HeadlessDisplay>(50);
  // Puts text on the screen, so a dialogue that left it blank would fail the comparison at the
  // end.
  ui::WriteAt(tk, "editor screen", 1, 10, tk.display.brightAttr);
  const std::string before = Screen();
  input->Key('I').Check([this] { WriteFile("DATA\\RUN1.DAT", "G1 A\r\n"); });
  input->Key('I');  // now there: RUN1.DAT, not RUN1.DAT.DAT
  input->Check([this] { EXPECT_EQ(Text(5, 22, 74), "Print Selected File to Screen or Printer  (S or P) : "); });
  ExpectHelp({"", "S-Print selected data to the screen.", "", "P-Print selected data to the printer",
              "  note: Make sure that the printer is ready.", ""},
             ui::KeySet{17, 19, 25});
  input->Key(13);  // S
  input->Check([this] {
    EXPECT_EQ(test.machine.video.Rows(), 50);
    EXPECT_NE(Text(1).find("CONTENTS OF : C:\\DATA\\RUN1.DAT"), std::string::npos);
    EXPECT_EQ(Text(2, 1, 10), "   1  G1 A");
  });
  input->Key(27);
  Run();
  EXPECT_EQ(input->StepsLeft(), 0u);
  EXPECT_EQ(test.machine.video.Rows(), 25);
  EXPECT_EQ(Screen(), before);
  EXPECT_EQ(Printed(), "");
}

TEST_F(PrintOptionsTest, EmptyNameFindsNothing) {
  // The report exists, so finding nothing is due to the empty name and not to a missing file.
  WriteFile("DATA\\RUN1.PRN", "x\r\n");
  input->Key('O').Check([this] { EXPECT_NE(Text(23).find("File requested not found"), std::string::npos); });
  input->Key('I').Check([this] { EXPECT_NE(Text(23).find("File requested not found"), std::string::npos); });
  input->Key(27);
  Run("");
  EXPECT_EQ(input->StepsLeft(), 0u);
}

TEST_F(PrintOptionsTest, PageSizeIsAskedKeptForTheRunAndUsed) {
  WriteFile("DATA\\ERRORS.PRN", "E1\r\n");
  // The error file comes from the data directory given, whatever the name.
  input->Key('E').Key('P');
  input->Check([this] {
    EXPECT_EQ(Text(7, 43, 74), "Position Printer and Press \x11\xc4\xd9 :");
    // The literal is split because a hex escape takes in every hex digit that follows: written
    // together, 10 and 66 would be read as one number.
    EXPECT_EQ(Text(7, 76, 79), "\x10" "66\x11");
  });
  ExpectHelp({"", "When the printer is ready, press return.", "note: Press <Esc> to cancel the print.", "",
              "Enter new page size.  Default is 66.", ""},
             ui::KeySet{25});
  input->Type("x").Key(13);  // not a number: asked again, as it was
  input->Check([this] { EXPECT_EQ(Text(7, 77, 78), "66"); });
  input->Type("-5").Key(13);
  // The directory comes without the closing backslash that Run's default has; both forms must find
  // ERRORS.PRN.
  Run("C:\\ELSEWHERE\\RUN1", "C:\\DATA");
  EXPECT_EQ(settings.pageSize, -5);
  ASSERT_EQ(printer->printouts.size(), 1u);
  EXPECT_EQ(printer->printouts[0], "E1\r\n\f\r\n");

  // Offered again as it was left; an emptied entry reads as 0.
  input->Key('E').Key('P');
  input->Check([this] {
    EXPECT_EQ(Text(7, 77, 78), "-5");
    EXPECT_EQ(HelpRow(5), "Enter new page size.  Default is 66.");
  });
  input->Extended(scan::kAltF1).Key(13);
  Run();
  EXPECT_EQ(settings.pageSize, 0);
  EXPECT_EQ(printer->printouts.size(), 2u);

  // Esc at the page size prints nothing.
  input->Key('E').Key('P').Key(27);
  Run();
  EXPECT_EQ(printer->printouts.size(), 2u);
  EXPECT_EQ(input->StepsLeft(), 0u);
}

TEST_F(PrintOptionsTest, ThePostScriptOptionPrintsPostScript) {
  options.postScriptPrinter = 1;
  WriteFile("DATA\\RUN1.PRN", "A\r\n");
  input->Key('O').Key('P').Key(13);
  Run();
  ASSERT_EQ(printer->printouts.size(), 1u);
  EXPECT_EQ(printer->printouts[0], PostScript({"A", kPageEnd}));
}

TEST_F(PrintOptionsTest, FormsQuestionAndEscStillSendsAFormFeed) {
  input->Key('F');
  input->Check([this] {
    EXPECT_EQ(Text(5, 17, 75), "Print Forms With Current Input Data Displayed.  (Y or N) : ");
    EXPECT_EQ(Text(5, 77, 77), "N");
  });
  // The mouse set holds the rows that begin a choice, 16 for Y and 20 for N, plus row 25; the
  // continuation lines are left out.
  ExpectHelp({"Y-Print each screen, alternative and page with the current data.",
              "  If no input file name or data has been entered, each screen will", "  print with the default values.",
              "", "N-Print each screen with no data.", "    note: Can be used as an input form."},
             ui::KeySet{16, 20, 25});
  input->Key(27);
  Run();
  EXPECT_EQ(input->StepsLeft(), 0u);
  ASSERT_EQ(printer->printouts.size(), 1u);
  EXPECT_EQ(printer->printouts[0], "\f\r\n");
}

// Accepts the bytes and drops them, then reports failure at the end of the printout, which is the
// error the dialogue has to hand back.
class FailingPrinter final : public platform::PrinterDevice {
 public:
  void Write(std::string_view) override {}
  std::optional<std::string> EndPrintout() override { return "PRINTER ERROR: lp exited with status 1"; }
};

TEST_F(PrintOptionsTest, AFailedPrintoutIsGivenBackOnceTheScreenIsRestored) {
  // This destroys the memory printer, so the fixture's printer pointer dangles from here on and
  // the test must not use it or Printed().
  test.machine.printer = std::make_unique<FailingPrinter>();
  WriteFile("DATA\\RUN1.PRN", "A\r\n");
  const std::string before = Screen();
  input->Key('O').Key('P').Key(13);
  Run();
  EXPECT_EQ(problem, "PRINTER ERROR: lp exited with status 1");
  EXPECT_EQ(Screen(), before);
}

TEST_F(PrintOptionsTest, NoRoomToSaveTheScreenMeansNoDialogue) {
  auto& heap = test.machine.heap;
  // Leaves 100 bytes free, too few for the saved screen. The queued O then stays unread, which is
  // the one step left at the end.
  ASSERT_TRUE(heap.TryReserve(heap.TotalFree() - 100));
  input->Key('O');
  Run();
  EXPECT_EQ(input->StepsLeft(), 1u);
}

}  // namespace
}  // namespace print_test
