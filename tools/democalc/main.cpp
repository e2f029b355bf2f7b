// democalc: the calculation program of the LOADS sample. It reads the input
// data file named by its argument, writes the report (the data file name
// with .PRN) or the error list ERRORS.PRN beside it, and a selection list
// for TAV (.tai) when the input's TAV flag is Y; it leaves its result in the
// root's message and, for a faulty value, asks the input system to open it.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "zerudaro/calcRoot.h"
#include "ductSize.h"
#include "loadsCalc.h"
#include "loadsInput.h"
#include "pipeLoss.h"
#include "platform/programManners.h"
#include "scheduleRun.h"

namespace {

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text << '\x1a';
  return static_cast<bool>(out.flush());
}

constexpr const char* kUsage = R"(usage: democalc DATAFILE
       democalc --help | --version

The calculation program of the sample family, run by the root program on
the input data file the input system saved (LOADS .LDS, PIPELOSS .PIP,
DUCTSIZE its free-format file .FRE; the schedule samples by their
extensions). It writes the report DATAFILE.PRN beside the
file, or the error list ERRORS.PRN and, for a faulty value, asks the input
system to open its place; it prints each case and the result on the console
and leaves the result in the root's message ("NO ERRORS" after a clean run,
which ends the input system).
)";

// Each case and the result on the console, as the family's programs do: a
// clean run ends the input system, and this is what the user then sees.
void ShowCases(const democalc::LoadsInput& input, const democalc::Calculation& calculation) {
  for (const democalc::CaseResult& c : calculation.cases) std::printf("%s\n", democalc::ConsoleLine(input, c).c_str());
}

int Fail(zerudaro::CalcRoot& root, const std::string& message, int exitCode) {
  std::fprintf(stderr, "democalc: %s\n", message.c_str());
  root.SetMessage(message);
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = platform::AnswerHelpOrVersion(argc, argv, "democalc", kUsage)) return *answered;
  zerudaro::CalcRoot root = zerudaro::CalcRoot::Attach();
  if (argc != 2) return Fail(root, "DEMOCALC NEEDS THE NAME OF THE INPUT DATA FILE", 2);
  const std::filesystem::path file = argv[1];
  std::string extension = file.extension().string();
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  std::ifstream in(file, std::ios::binary);
  if (!in) return Fail(root, "DEMOCALC CANNOT READ " + file.filename().string(), 2);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (const auto schedules = democalc::ScheduleProgramOf(extension))
    return democalc::RunSchedules(root, *schedules, file, text);
  // DUCTSIZE is the sample run on its free-format file.
  if (extension == ".FRE") {
    const auto outcome = democalc::CalculateDucts(text, file.filename().string());
    return democalc::FinishRun(root, file, outcome.faults, outcome.report, outcome.summary);
  }
  if (extension == ".PIP") {
    const auto outcome = democalc::CalculatePipeLoss(text, file.filename().string());
    return democalc::FinishRun(root, file, outcome.faults, outcome.report, outcome.summary);
  }

  const democalc::LoadsInput input = democalc::ParseLoadsInput(text);
  const democalc::Calculation calculation = democalc::Calculate(input);
  const std::filesystem::path directory = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
  const std::filesystem::path errors = directory / "ERRORS.PRN";
  std::filesystem::path base = file;
  base.replace_extension();
  const std::string name = file.filename().string();
  const std::string reportName = base.filename().string() + ".PRN";
  ShowCases(input, calculation);

  if (!calculation.faults.empty()) {
    // The report of an earlier clean run would describe input that is no more.
    std::error_code stale;
    std::filesystem::remove(base.string() + ".PRN", stale);
    if (!WriteFile(errors, democalc::ErrorsText(calculation, name)))
      return Fail(root, "DEMOCALC CANNOT WRITE ERRORS.PRN", 2);
    const democalc::Fault& first = calculation.faults.front();
    for (const democalc::Fault& f : calculation.faults) {
      if (f.line == 0) continue;
      root.RequestPosition(static_cast<uint16_t>(f.line), static_cast<uint16_t>(f.place));
      break;
    }
    std::string message = "ERROR: " + first.text;
    if (message.size() > 80) message.resize(80);
    return Fail(root, message, 1);
  }
  std::error_code ignored;
  // An error list of an earlier run would describe input that is no more.
  std::filesystem::remove(errors, ignored);
  if (!WriteFile(base.string() + ".PRN", democalc::ReportText(input, calculation, name)))
    return Fail(root, "DEMOCALC CANNOT WRITE THE REPORT", 2);
  if (calculation.selectionsWanted) {
    if (!WriteFile(base.string() + ".tai", democalc::SelectionListText(input, calculation)))
      return Fail(root, "DEMOCALC CANNOT WRITE THE SELECTION LIST", 2);
    // Without "NO ERRORS" the input system stays, so the selections can be
    // marked for TAV; the message shows when editing resumes, after the
    // marking.
    const std::string done = "CALCULATION DONE - REPORT IN " + reportName;
    root.SetMessage(done);
    std::printf("%s\n", done.c_str());
    return 0;
  }
  root.SetMessage("NO ERRORS");
  std::printf("NO ERRORS - REPORT IN %s\n", reportName.c_str());
  return 0;
}
