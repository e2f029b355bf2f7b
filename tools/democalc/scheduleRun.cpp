#include "scheduleRun.h"

#include <cstdio>
#include <fstream>

namespace democalc {
namespace {

bool WriteWhole(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text << '\x1a';
  return static_cast<bool>(out.flush());
}

int Failed(zerudaro::CalcRoot& root, std::string message, int exitCode) {
  std::fprintf(stderr, "democalc: %s\n", message.c_str());
  if (message.size() > 80) message.resize(80);
  root.SetMessage(message);
  return exitCode;
}

std::string ErrorList(const std::vector<Fault>& faults, const std::string& fileName) {
  std::string text = "ERRORS IN " + fileName + "\r\n";
  for (const Fault& f : faults) {
    std::string line = f.line > 0 ? "LINE " + std::to_string(f.line) + ", VALUE " + std::to_string(f.place) + ": " : "";
    text += line + f.text + "\r\n";
  }
  return text;
}

// A summary line on the console: the user reads it on an 80-column
// terminal after the system has ended, so a longer one goes on a second
// line after the schedule's name.
void ShowSummary(const std::string& line) {
  const size_t colon = line.find(": ");
  if (line.size() <= 80 || colon == std::string::npos) {
    std::printf("%s\n", line.c_str());
    return;
  }
  std::printf("%s\n  %s\n", line.substr(0, colon + 1).c_str(), line.substr(colon + 2).c_str());
}

}  // namespace

int RunSchedules(zerudaro::CalcRoot& root, ScheduleProgram program, const std::filesystem::path& file,
                 const std::string& text) {
  const ScheduleOutcome outcome = CalculateSchedules(program, text, file.filename().string());
  return FinishRun(root, file, outcome.faults, outcome.report, outcome.summary);
}

int FinishRun(zerudaro::CalcRoot& root, const std::filesystem::path& file, const std::vector<Fault>& faults,
              const std::string& reportText, const std::vector<std::string>& summary) {
  const std::string name = file.filename().string();
  const std::filesystem::path directory = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  std::filesystem::path report = file;
  report.replace_extension(".PRN");
  std::error_code ignored;
  if (!faults.empty()) {
    // Neither the report nor the error list of an earlier run may outlive
    // the input they describe.
    std::filesystem::remove(report, ignored);
    if (!WriteWhole(directory / "ERRORS.PRN", ErrorList(faults, name)))
      return Failed(root, "DEMOCALC CANNOT WRITE ERRORS.PRN", 2);
    for (const Fault& f : faults) {
      if (f.line == 0) continue;
      root.RequestPosition(static_cast<uint16_t>(f.line), static_cast<uint16_t>(f.place));
      break;
    }
    return Failed(root, "ERROR: " + faults.front().text, 1);
  }
  std::filesystem::remove(directory / "ERRORS.PRN", ignored);
  if (!WriteWhole(report, reportText)) return Failed(root, "DEMOCALC CANNOT WRITE THE REPORT", 2);
  for (const std::string& line : summary) ShowSummary(line);
  root.SetMessage("NO ERRORS");
  std::printf("NO ERRORS - REPORT IN %s\n", report.filename().string().c_str());
  return 0;
}

}  // namespace democalc
