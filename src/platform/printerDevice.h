// The printer port LPT1 as the program sees it: opened once, written to
// byte by byte, and told where each printout ends, so that the host side can
// hand a printout on as one job. Failures are kept for the end of the
// printout and told then, once, in words.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  // Bytes of the printout under way. A failure does not stop the program;
  // it is kept until EndPrintout.
  virtual void Write(std::string_view bytes) = 0;
  // The printout is complete: the device hands it on. Gives what went wrong
  // with it ("PRINTER ERROR: ..."), or nothing. A printout of no bytes is no
  // job at all.
  virtual std::optional<std::string> EndPrintout() = 0;
  // The host file printouts go to, for a device that is one.
  virtual std::optional<std::string> HostFile() const { return std::nullopt; }

  // Asked while the host side waits (a device that takes no more, a command
  // that does not finish): true ends the wait at once, and the printout
  // with it, as Esc does.
  void SetCancelCheck(std::function<bool()> check) { cancelCheck_ = std::move(check); }

 protected:
  bool CancelRequested() const { return cancelCheck_ && cancelCheck_(); }

 private:
  std::function<bool()> cancelCheck_;
};

// A printer that keeps its printouts in memory: for tests, and for a machine
// nobody has given a printer.
class MemoryPrinter final : public PrinterDevice {
 public:
  void Write(std::string_view bytes) override { current += bytes; }
  std::optional<std::string> EndPrintout() override;

  std::vector<std::string> printouts;  // complete ones, in order
  std::string current;                 // the one under way
};

}  // namespace platform
