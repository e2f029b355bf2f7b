// The printer on Windows: the default file is not LPT1.PRN (a name Windows
// keeps for the port), and a command is started without a shell.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/hostPathForm.h"
#include "platform/hostPrinter.h"
#include "support/temporaryDirectory.h"

namespace platform {
namespace {

std::string Read(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(HostPrinterWindowsTest, TheDefaultFileIsPrinterPrnInTheStartDirectory) {
  testing_support::TemporaryDirectory dir{"zerudaro-printer"};
  auto printer = ChoosePrinter(std::nullopt, HostPathFromNative(dir.Path()));
  ASSERT_TRUE(printer);
  printer.Value()->Write("page 1\r\n");
  EXPECT_EQ(printer.Value()->EndPrintout(), std::nullopt);
  printer.Value()->Write("page 2\r\n");
  EXPECT_EQ(printer.Value()->EndPrintout(), std::nullopt);
  EXPECT_EQ(Read(dir / "PRINTER.PRN"), "page 1\r\npage 2\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "LPT1.PRN"));
}

TEST(HostPrinterWindowsTest, AnAbsoluteFileIsTakenAsItStands) {
  testing_support::TemporaryDirectory dir{"zerudaro-printer"};
  testing_support::TemporaryDirectory elsewhere{"zerudaro-printer"};
  const std::string target = std::filesystem::path(elsewhere / "OUT.PRN").make_preferred().string();
  auto printer = ChoosePrinter(target, HostPathFromNative(dir.Path()));
  ASSERT_TRUE(printer);
  printer.Value()->Write("x");
  EXPECT_EQ(printer.Value()->EndPrintout(), std::nullopt);
  EXPECT_EQ(Read(elsewhere / "OUT.PRN"), "x");
}

TEST(HostPrinterWindowsTest, CommandsThatFailAreToldInWords) {
  auto failing = ChoosePrinter("|cmd.exe /c exit 3", "/C:");
  ASSERT_TRUE(failing);
  failing.Value()->Write("text");
  const auto told = failing.Value()->EndPrintout();
  ASSERT_TRUE(told);
  EXPECT_EQ(told->substr(0, told->find(':', 16)), "PRINTER ERROR: cmd.exe exited with status 3") << *told;

  auto missing = ChoosePrinter("|no-such-spooler.exe", "/C:");
  ASSERT_TRUE(missing);
  missing.Value()->Write("text");
  const auto notStarted = missing.Value()->EndPrintout();
  ASSERT_TRUE(notStarted);
  EXPECT_EQ(notStarted->rfind("PRINTER ERROR: cannot run no-such-spooler.exe", 0), 0u) << *notStarted;
}

TEST(HostPrinterWindowsTest, ACommandThatDoesNotFinishIsStoppedAtTheTimeOrByEsc) {
  // ping waits a second between its echoes: thirty of them outlast both.
  auto slow = ChoosePrinter("|ping.exe -n 30 127.0.0.1", "/C:", 1000);
  ASSERT_TRUE(slow);
  slow.Value()->Write("text");
  EXPECT_EQ(slow.Value()->EndPrintout(), "PRINTER ERROR: ping.exe did not finish within 1 second");

  auto cancelled = ChoosePrinter("|ping.exe -n 30 127.0.0.1", "/C:", 30000);
  ASSERT_TRUE(cancelled);
  int asked = 0;
  cancelled.Value()->SetCancelCheck([&asked] { return ++asked > 3; });
  cancelled.Value()->Write("text");
  EXPECT_EQ(cancelled.Value()->EndPrintout(), "PRINTER ERROR: ping.exe stopped with Esc");
  EXPECT_EQ(asked, 4);
}

}  // namespace
}  // namespace platform
