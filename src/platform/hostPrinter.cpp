#include "hostPrinter.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "printerFilePath.h"
#include "printerReports.h"

namespace platform {

// ---- FilePrinter: the parts every host shares ----

void FilePrinter::Fail(const std::string& what, int error) {
  if (!problem_) problem_ = PrinterProblem(what + " " + path_ + ": " + std::strerror(error));
}

std::optional<std::string> FilePrinter::EndPrintout() {
  Flush();
  return std::exchange(problem_, std::nullopt);
}

// ---- CommandPrinter: the spool; the host runs the job ----

CommandPrinter::~CommandPrinter() { DropSpool(); }

void CommandPrinter::DropSpool() {
  // Closing a tmpfile also deletes it.
  if (spool_ != nullptr) std::fclose(spool_);
  spool_ = nullptr;
}

void CommandPrinter::Write(std::string_view bytes) {
  if (spool_ == nullptr && !problem_) {
    spool_ = std::tmpfile();
    if (spool_ == nullptr) problem_ = NoRoomProblem(errno);
  }
  if (spool_ == nullptr) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), spool_) != bytes.size() && !problem_) problem_ = NoRoomProblem(errno);
}

std::optional<std::string> CommandPrinter::EndPrintout() {
  std::optional<std::string> problem = std::exchange(problem_, std::nullopt);
  // A printout that could not be spooled whole is not sent, and one without any Write starts no
  // command.
  if (!problem && spool_ != nullptr) problem = RunJob();
  DropSpool();
  return problem;
}

// ---- the setting ----

Result<std::unique_ptr<PrinterDevice>, Problem> ChoosePrinter(std::optional<std::string_view> setting,
                                                              const std::string& startDirectory, int timeoutMs) {
  const std::string_view value = setting.value_or("");
  if (!value.empty() && value.front() == '|') {
    auto words = SplitCommandWords(value.substr(1));
    if (words.empty()) return Problem{"QEL_PRINTER names no command after \"|\""};
    return std::unique_ptr<PrinterDevice>(std::make_unique<CommandPrinter>(std::move(words), timeoutMs));
  }
  return std::unique_ptr<PrinterDevice>(std::make_unique<FilePrinter>(PrinterFilePath(value, startDirectory), timeoutMs));
}

std::vector<std::string> SplitCommandWords(std::string_view command) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < command.size()) {
    while (i < command.size() && (command[i] == ' ' || command[i] == '\t')) ++i;
    // Quotes have no meaning here: -t "a b" gives the three words -t, "a and b".
    const size_t start = i;
    while (i < command.size() && command[i] != ' ' && command[i] != '\t') ++i;
    // Trailing blanks leave an empty stretch, which is not a word.
    if (i > start) words.emplace_back(command.substr(start, i - start));
  }
  return words;
}

}  // namespace platform
