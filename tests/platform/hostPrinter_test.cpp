#include "platform/hostPrinter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/keyboardBuffer.h"
#include "support/cupsScheduler.h"
#include "support/temporaryDirectory.h"

namespace {

using platform::ChoosePrinter;
using platform::CommandPrinter;
using platform::FilePrinter;

// Gives an empty string for a file that cannot be opened, so a missing file shows up as a failed
// comparison.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct HostPrinterTest : testing::Test {
  testing_support::TemporaryDirectory dir{"zerudaro-printer"};
};

TEST_F(HostPrinterTest, FileIsMadeAtTheFirstPrintoutAndAppendedTo) {
  const std::string path = dir / "LPT1.PRN";
  std::ofstream(path) << "earlier\r\n";
  // Writing the file first shows the place is writable; removing it leaves its creation to the
  // printer.
  std::filesystem::remove(path);
  {
    FilePrinter printer(path);
    EXPECT_FALSE(std::filesystem::exists(path));
    printer.Write("one\r\n");
    EXPECT_EQ(printer.EndPrintout(), std::nullopt);
    EXPECT_EQ(ReadFile(path), "one\r\n");
  }
  FilePrinter again(path);  // a later run appends
  again.Write(std::string(100000, 'x'));
  EXPECT_EQ(again.EndPrintout(), std::nullopt);
  EXPECT_EQ(ReadFile(path), "one\r\n" + std::string(100000, 'x'));
}

TEST_F(HostPrinterTest, AFileThatCannotBeWrittenIsToldOncePerPrintout) {
  // The directory "missing" does not exist, and the printer is expected to fail rather than make
  // it.
  const std::string path = dir / "missing/LPT1.PRN";
  FilePrinter printer(path);
  printer.Write("a");
  printer.Write("b");
  EXPECT_EQ(printer.EndPrintout(), "PRINTER ERROR: cannot open " + path + ": No such file or directory");
  EXPECT_EQ(printer.EndPrintout(), std::nullopt);
  // A new printout tries the file again, so the failure is told anew.
  printer.Write("c");
  EXPECT_TRUE(printer.EndPrintout().has_value());
}

TEST_F(HostPrinterTest, SettingChoosesFileOrCommand) {
  struct Case {
    // No value means the setting is absent; that and an empty text both choose LPT1.PRN.
    std::optional<std::string_view> setting;
    std::string fileWritten;  // relative to dir, empty for a command
  };
  for (const Case& c : {Case{std::nullopt, "LPT1.PRN"}, Case{"", "LPT1.PRN"}, Case{"OUT.TXT", "OUT.TXT"}}) {
    auto choice = ChoosePrinter(c.setting, dir.Path());
    ASSERT_TRUE(choice);
    choice.Value()->Write("x");
    choice.Value()->EndPrintout();
    EXPECT_EQ(ReadFile(dir / c.fileWritten), "x") << c.fileWritten;
    // The first two cases use the same file and printing appends, so without this the second would
    // read "xx".
    std::filesystem::remove(dir / c.fileWritten);
  }
  const std::string absolute = dir / "ABS.PRN";
  // An absolute path is taken as it is, and the directory given here plays no part.
  auto choice = ChoosePrinter(absolute, "/elsewhere");
  choice.Value()->Write("y");
  choice.Value()->EndPrintout();
  EXPECT_EQ(ReadFile(absolute), "y");

  // A leading "|" asks for a command, and blanks alone do not name one.
  EXPECT_EQ(ChoosePrinter("|  ", dir.Path()).Error().message, "QEL_PRINTER names no command after \"|\"");
  EXPECT_EQ(platform::SplitCommandWords(" lp  -d\toffice -o raw "),
            (std::vector<std::string>{"lp", "-d", "office", "-o", "raw"}));
}

TEST_F(HostPrinterTest, CommandGetsEachPrintoutAsOneRun) {
  // Each run writes its standard input to a file of its own.
  CommandPrinter printer({"sh", "-c", "cat > \"$1/job.$$\"", "sh", dir.Path()}, 5000);
  // An unwanted run would leave an empty job file, which the comparison at the end would show as a
  // third entry.
  EXPECT_EQ(printer.EndPrintout(), std::nullopt);  // nothing written: no run
  printer.Write("first ");
  printer.Write("printout\r\n");
  EXPECT_EQ(printer.EndPrintout(), std::nullopt);
  printer.Write("second\r\n");
  EXPECT_EQ(printer.EndPrintout(), std::nullopt);
  std::vector<std::string> jobs;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) jobs.push_back(ReadFile(entry.path()));
  // Directory entries come in no fixed order, so they are sorted before comparing.
  std::sort(jobs.begin(), jobs.end());
  EXPECT_EQ(jobs, (std::vector<std::string>{"first printout\r\n", "second\r\n"}));
}

TEST_F(HostPrinterTest, FailedCommandsAreToldInWords) {
  struct Case {
    std::vector<std::string> words;
    // The command's error output follows the status after a colon, as in "sh exited with status 3:
    // no such queue". With no such output, as for "false", the text ends at the status.
    std::string told;
  };
  for (const Case& c : {
           Case{{"false"}, "PRINTER ERROR: false exited with status 1"},
           Case{{"sh", "-c", "echo no such queue >&2; exit 3"}, "PRINTER ERROR: sh exited with status 3: no such queue"},
           Case{{"sh", "-c", "kill -9 $$"}, "PRINTER ERROR: sh ended by signal 9"},
           Case{{"zerudaro-no-such-spooler"},
                "PRINTER ERROR: cannot run zerudaro-no-such-spooler: No such file or directory"},
       }) {
    CommandPrinter printer(c.words, 5000);
    printer.Write("x\r\n");
    EXPECT_EQ(printer.EndPrintout(), c.told);
    EXPECT_EQ(printer.EndPrintout(), std::nullopt) << "told once";
  }
}

TEST_F(HostPrinterTest, ACommandThatDoesNotFinishIsStoppedAndTold) {
  // The limit is 300 milliseconds, which the message below gives as 1 second, the unit it speaks
  // in.
  CommandPrinter printer({"sleep", "30"}, 300);
  printer.Write("x\r\n");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(printer.EndPrintout(), "PRINTER ERROR: sleep did not finish within 1 second");
  // Well under the 30 seconds of the sleep, so the command was not simply waited for.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(HostPrinterTest, PrintoutsReachARealSpoolerOneJobEach) {
  if (!testing_support::CupsScheduler::Available()) GTEST_SKIP() << "cupsd, lpadmin or lp not installed";
  testing_support::CupsScheduler cups;
  ASSERT_EQ(cups.Problem(), "");
  ASSERT_TRUE(cups.AddRawQueue("office")) << cups.Problem();
  auto chosen = ChoosePrinter(cups.PrintSetting("office"), dir.Path());
  ASSERT_TRUE(chosen);
  auto& choice = chosen.Value();
  // A form feed and bytes above 0x7f must reach the spooler unchanged, not filtered or converted
  // as text.
  const std::string first = "line one\r\n\x0c\r\n\xb3\xc4 bytes as they are\r\n";
  choice->Write(first);
  EXPECT_EQ(choice->EndPrintout(), std::nullopt);
  choice->Write("second\r\n");
  EXPECT_EQ(choice->EndPrintout(), std::nullopt);
  EXPECT_EQ(cups.JobFiles(), (std::vector<std::string>{first, "second\r\n"}));

  // A queue that does not exist: lp's own words.
  auto wrong = ChoosePrinter(cups.PrintSetting("nowhere"), dir.Path());
  wrong.Value()->Write("x");
  const auto told = wrong.Value()->EndPrintout();
  ASSERT_TRUE(told.has_value());
  // Only the start is compared, because the rest is lp's own wording.
  EXPECT_TRUE(told->starts_with("PRINTER ERROR: lp exited with status 1")) << *told;
}

// A terminal nobody reads: a device that stops taking bytes once its
// buffer is full. After a few seconds it is read after all, so that a
// printer that waits for ever still ends the test.
struct UnreadTerminal {
  int master = posix_openpt(O_RDWR | O_NOCTTY);
  std::string slave = master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0 ? ptsname(master) : "";
  std::atomic<bool> done{false};
  std::thread rescue{[this] {
    for (int i = 0; i < 300 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    char bytes[4096];
    while (!done) {
      if (::read(master, bytes, sizeof bytes) <= 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }};
  ~UnreadTerminal() {
    done = true;
    rescue.join();
    ::close(master);
  }
};

TEST_F(HostPrinterTest, OnlyARegularFileOrACharacterDeviceIsPrintedTo) {
  const std::string fifo = dir / "FIFO";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir / "FOLDER");
  const std::string refusal = ": it is not a regular file or a character device";
  {
    FilePrinter printer(fifo);  // no reader: an open that waits would hang here
    printer.Write("x\r\n");
    EXPECT_EQ(printer.EndPrintout(), "PRINTER ERROR: cannot print to " + fifo + refusal);
  }
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  for (const std::string& path : {fifo, dir / "FOLDER"}) {
    FilePrinter printer(path);
    printer.Write("x\r\n");
    EXPECT_EQ(printer.EndPrintout(), "PRINTER ERROR: cannot print to " + path + refusal);
  }
  char byte = 0;
  EXPECT_LE(::read(reader, &byte, 1), 0) << "nothing reached the FIFO";
  ::close(reader);
  FilePrinter full("/dev/full");  // a device that refuses every write says so
  full.Write("x");
  EXPECT_EQ(full.EndPrintout(), "PRINTER ERROR: cannot write /dev/full: No space left on device");
}

TEST_F(HostPrinterTest, ADeviceThatTakesNothingIsToldWithinTheTimeoutOrAtEsc) {
  const std::string printout(1 << 20, 'x');
  {
    UnreadTerminal terminal;
    ASSERT_FALSE(terminal.slave.empty());
    FilePrinter printer(terminal.slave, 300);
    const auto start = std::chrono::steady_clock::now();
    printer.Write(printout);
    EXPECT_EQ(printer.EndPrintout(), "PRINTER ERROR: " + terminal.slave + " took nothing for 1 second");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  }
  {
    UnreadTerminal terminal;
    FilePrinter printer(terminal.slave, 60000);
    int asked = 0;
    printer.SetCancelCheck([&asked] { return ++asked == 3; });  // Esc at the third look
    const auto start = std::chrono::steady_clock::now();
    printer.Write(printout);
    EXPECT_EQ(printer.EndPrintout(), "PRINTER ERROR: printout to " + terminal.slave + " stopped with Esc");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  }
  CommandPrinter command({"sleep", "30"}, 60000);
  int asked = 0;
  command.SetCancelCheck([&asked] { return ++asked == 3; });
  command.Write("x\r\n");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(command.EndPrintout(), "PRINTER ERROR: sleep stopped with Esc");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
}

TEST(KeyboardBufferTest, EscIsTakenOutAndTheOtherKeysStay) {
  platform::KeyboardBuffer keyboard;
  keyboard.PushCharacter('a');
  keyboard.PushExtended(27);  // a scan code 27 is no Esc
  keyboard.PushCharacter(27);
  keyboard.PushCharacter('b');
  EXPECT_TRUE(keyboard.TakeEsc());
  EXPECT_FALSE(keyboard.TakeEsc());
  std::vector<uint8_t> left;
  while (keyboard.Waiting()) left.push_back(keyboard.Read());
  EXPECT_EQ(left, (std::vector<uint8_t>{'a', 0, 27, 'b'}));
}

}  // namespace
