// The host side of the printer port: a file that printouts are appended to,
// or a command (the system's print spooler, as a rule) that gets each
// printout on its standard input as one job. Nothing is created before the
// first printout.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "printerDevice.h"
#include "result.h"

namespace platform {

inline constexpr int kDefaultPrinterTimeoutMs = 10000;

// Appends to a host file, created when the first printout starts: a regular
// file or a character device (a printer port), opened without waiting; a
// write that the device does not take within timeoutMs, or that is
// cancelled, ends the printout with a report.
class FilePrinter final : public PrinterDevice {
 public:
  explicit FilePrinter(std::string hostPath, int timeoutMs = kDefaultPrinterTimeoutMs)
      : path_(std::move(hostPath)), timeoutMs_(timeoutMs) {}
  ~FilePrinter() override;
  FilePrinter(const FilePrinter&) = delete;
  FilePrinter& operator=(const FilePrinter&) = delete;

  void Write(std::string_view bytes) override;
  std::optional<std::string> EndPrintout() override;
  std::optional<std::string> HostFile() const override { return path_; }

 private:
  void Flush();
  // All of the bytes to the file, waiting for a device within the timeout.
  void WriteOut(std::string_view bytes);
  void Fail(const std::string& what, int error);

  void Open();

  std::string path_;
  int timeoutMs_;
  int fd_ = -1;
  std::string buffer_;
  std::optional<std::string> problem_;
};

// Runs the command (no shell) once per printout, the printout on its
// standard input, its output thrown away and its first line of errors kept
// for the report. A command that has not finished after timeoutMs, or whose
// wait is cancelled, is killed and reported, so that a spooler that does not
// answer never hangs the program.
class CommandPrinter final : public PrinterDevice {
 public:
  CommandPrinter(std::vector<std::string> words, int timeoutMs) : words_(std::move(words)), timeoutMs_(timeoutMs) {}
  ~CommandPrinter() override;
  CommandPrinter(const CommandPrinter&) = delete;
  CommandPrinter& operator=(const CommandPrinter&) = delete;

  void Write(std::string_view bytes) override;
  std::optional<std::string> EndPrintout() override;

 private:
  std::optional<std::string> RunJob();
  void DropSpool();

  std::vector<std::string> words_;
  int timeoutMs_;
  std::FILE* spool_ = nullptr;  // the printout under way, in an unnamed temporary file
  std::optional<std::string> problem_;
};

// QEL_PRINTER's value: "|command words" or a file name (relative names are
// taken from startDirectory); nothing or empty means LPT1.PRN there.
Result<std::unique_ptr<PrinterDevice>, Problem> ChoosePrinter(std::optional<std::string_view> setting, const std::string& startDirectory,
                            int timeoutMs = kDefaultPrinterTimeoutMs);

// The words of a command as the setting gives them, split at blanks and tabs.
std::vector<std::string> SplitCommandWords(std::string_view command);

}  // namespace platform
