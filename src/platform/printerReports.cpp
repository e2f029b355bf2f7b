#include "printerReports.h"

#include <cstring>

namespace platform {
namespace {

// The first line the command wrote to its error output, if any.
std::string FirstLine(std::FILE* file) {
  std::string line;
  if (file == nullptr || std::fseek(file, 0, SEEK_SET) != 0) return line;
  for (int c = std::fgetc(file); c != EOF && c != '\n' && line.size() < 200; c = std::fgetc(file))
    if (c != '\r') line += static_cast<char>(c);
  return line;
}

}  // namespace

std::string PrinterProblem(std::string_view text) { return "PRINTER ERROR: " + std::string(text); }

std::string NoRoomProblem(int error) { return PrinterProblem("no room for the printout: " + std::string(std::strerror(error))); }

std::string SecondsText(int timeoutMs) {
  const int seconds = (timeoutMs + 999) / 1000;
  return std::to_string(seconds) + (seconds == 1 ? " second" : " seconds");
}

std::string StoppedJobProblem(const std::string& name, bool cancelled, int timeoutMs) {
  return PrinterProblem(name + (cancelled ? std::string(" stopped with Esc") : " did not finish within " + SecondsText(timeoutMs)));
}

std::string FailedJobProblem(const std::string& name, const std::string& how, std::FILE* errors) {
  std::string problem = PrinterProblem(name + how);
  if (const std::string detail = FirstLine(errors); !detail.empty()) problem += ": " + detail;
  return problem;
}

}  // namespace platform
