// inpc: compiles the TOML source of a program description to its .INP file
// and back, prints a description in words, builds member files, checks data
// files, and exports, imports and compares their values by name.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "checkCommand.h"
#include "dataCommands.h"
#include "dumpDescription.h"
#include "inpcCommands.h"
#include "platform/hostPathFiles.h"
#include "platform/programManners.h"
#include "sourceTable.h"

namespace {

constexpr int kSourceError = 1;
constexpr int kUsageError = 2;

constexpr const char* kHelp = R"(usage:
  inpc compile SOURCE.toml -o NAME.INP [--early]   the source to a description file
  inpc decompile NAME.INP [-o SOURCE.toml]         a description file back to its source
  inpc dump NAME.INP                               a description in words
  inpc member SOURCE.toml -o NAME.FIL              a member file of choices
  inpc check NAME.INP DATAFILE... [--units english|metric] [--json] [-j N]
                                                   data files checked as before a run
  inpc export NAME.INP DATAFILE [--format json|csv|lines] [-o OUT]
                                                   a data file's values with their names
  inpc import NAME.INP IN [-o DATAFILE] [--no-check]
                                                   JSON or CSV back to a data file
  inpc diff NAME.INP A B [--json]                  the values that differ
  inpc --help | --version

compile writes the current layout unless the source says layout = "early" or
--early is given. On an error nothing is written: the message names the file,
the line and the member, and inpc exits with 1 (2 for a wrong command line).
A warning (a member kept because older descriptions rely on it) is printed
the same way and does not stop the compile.

The source is TOML (UTF-8 texts, stored in code page 437):

  [program]                       the header
  title = "BUILDING LOADS"        version, dataExtension, runProgram, freeFormat,
  metricValues = true             warningLimits, description = [6 lines], ...
  [[screen]]                      one per screen: section, maxPages,
  cards = [{ id = "B1", fields = 4 }]   maxAlternatives, labels, shortInput
  [[screen.text]]                 up to 10 fixed texts: text, column (0 centres), row
  [[screen.rule]]                 require = [4, 5], exclude = [6]; separator = true
  [[screen.field]]                up to 125: name, width, required, column, row,
  high = 100                      low, highMetric, ..., units, default, prompt,
  choices = [{ code = "A", description = "..." }]  or memberFile = "WALLS",
  help = ["line 1", "line 2"]     up to 6 lines, or sameHelpAs = 3

Every member is described in docs/description-format.md.

check loads each data file as the input system loads it and checks it as it
is checked before a run: every value of every page of every case against its
field (number, limits, choices, required), then the input rules of each page;
field 6 of the first screen holding the limit-override code turns the number
checks off. It goes on after a fault and reports each one in the form
  JOB1.LDS:37: screen 4 WALLS, case 2, wall 3, field 5 Area: LOW LIMIT OF 100 EXCEEDED.
with LINE the line of the card that holds the value; the alternative and the
page are named where the screen takes more than one. An unmet group of input
rules is followed by one line for each of its rules with the fields it needs
filled and empty; a line that fits no screen is reported once with its text.
Faults with a line come by line, then those without one by screen,
alternative and page. Nothing is written. The limits are those of the unit system the file names
unless --units says which; --json writes one JSON object a line for each fault
instead. -j N checks N files at a time (default: one for each processor); the
output keeps the order of the arguments. Exit code 0 when every file passes,
1 when any fault was found, 2 when the description or a file cannot be read.

export writes the values of every screen with data, as JSON (default), CSV
or lines, to OUT or the standard output:
  {"program": "LOADS", "units": "English", "screens": [
    {"screen": 4, "title": "EXTERIOR WALLS", "section": "ENVELOPE",
     "alternatives": [{"alternative": 1, "pages": [{"page": 1, "values": [
       {"field": 3, "name": "Gross wall area", "value": "1200", "units": "ft2"}]}]}]}]}
CSV: a header row screen,title,alternative,page,field,name,value,units, then a
row a value; the unit system in a row 0,,,,,unit system,SI Metric, first.
lines: one line a value that is not empty, as a git textconv:
  screen 4 EXTERIOR WALLS / case 1 / wall 2 / Gross wall area = 1200 ft2
  git config diff.loads.textconv "inpc export /full/path/LOADS.INP --format lines"
  echo '*.LDS diff=loads' >> .gitattributes

import reads JSON or CSV (told by the content; - is the standard input) and
writes the data file as F4 does, through a temporary file and a rename. Fields
by number or by a name unique on the screen; a value left out is empty. Every
value is checked as F10 checks it, the faults told as check tells them at the
lines of the input; with a fault nothing is written (exit 1). --no-check
writes what the checks would stop. A value holding "/", a line end or the
end-of-file byte, an unknown screen or field, an alternative or page beyond
the screen's: refused with its line, nothing written, exit 1.

diff writes each value that differs, at its line in B, as
  B.LDS:13: screen 4 EXTERIOR WALLS, case 1, wall 2, field 3 Gross wall area: 1200 -> 1400
and a line for a page or alternative only in one file and for a change of unit
system; --json writes one JSON object a line. Exit code 0 when the values are
the same (comments may differ), 1 when they differ, 2 when a file cannot be read.

A parametric study:
  inpc export LOADS.INP JOB1.LDS -o job1.json
  for area in 1000 1400 1800; do
    jq --arg v "$area" '(.screens[] | select(.screen == 4) | .alternatives[0]
        .pages[0].values[] | select(.name == "Gross wall area") | .value) = $v' \
        job1.json | inpc import LOADS.INP - -o "AREA$area.LDS"
  done
  inpc check LOADS.INP AREA*.LDS
)";

// Returns the exit code so that main can report and leave in one statement.
int Usage(const std::string& problem) {
  std::cerr << "inpc: " << problem << "\n" << "Try 'inpc --help'.\n";
  return kUsageError;
}

// An empty input or output means that none was given; Parse uses this to notice a second input
// file and a missing output.
struct Arguments {
  std::string command;
  std::string input;
  std::string output;
  bool early = false;
};

// Fills a from the command line, or returns false with the reason in problem. The command word is
// taken as it stands; main finds out whether it exists.
bool Parse(int argc, char** argv, Arguments& a, std::string& problem) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) {
    problem = "no command given";
    return false;
  }
  a.command = args[0];
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-o" || arg == "--output") {
      // The argument after -o is taken whatever it looks like, which is what lets "-o -" name the
      // standard output. If -o is repeated, the last one counts.
      if (i + 1 >= args.size()) {
        problem = arg + " needs a file name";
        return false;
      }
      a.output = args[++i];
    } else if (arg == "--early" && a.command == "compile") {
      // With another command, --early falls through to the next branch and is refused as an
      // unknown option.
      a.early = true;
    } else if (!arg.empty() && arg[0] == '-' && arg != "-") {
      // A lone "-" does not come here; it is taken as a file name below.
      problem = "unknown option " + arg + " for " + a.command;
      return false;
    } else if (a.input.empty()) {
      a.input = arg;
    } else {
      problem = "one input file only (" + a.input + " and " + arg + ")";
      return false;
    }
  }
  if (a.input.empty()) {
    problem = a.command + " needs an input file";
    return false;
  }
  // These two produce binary files, so they reach the standard output only when "-o -" asks for
  // it. The other commands write text there when no output is named.
  if ((a.command == "compile" || a.command == "member") && a.output.empty()) {
    problem = a.command + " needs -o OUTPUT";
    return false;
  }
  return true;
}

int Fail(const std::string& message) {
  std::cerr << "inpc: " << message << "\n";
  return kSourceError;
}

int Write(const std::string& path, const std::string& bytes, const std::string& source) {
  if (path.empty() || path == "-") {
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : Fail("cannot write to the standard output");
  }
  const std::string error = platform::WriteWholeFile(path, bytes, source);
  return error.empty() ? 0 : Fail(error);
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered = platform::AnswerHelpOrVersion(argc, argv, "inpc", kHelp)) return *answered;
  if (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "help")) {
    std::cout << kHelp;
    return 0;
  }
  if (argc >= 2) {
    const std::string command = argv[1];
    const std::vector<std::string> rest(argv + 2, argv + argc);
    if (command == "check") return inpc::RunCheckCommand(rest, std::cout, std::cerr);
    if (command == "export") return inpc::RunExportCommand(rest, std::cout, std::cerr);
    if (command == "import") return inpc::RunImportCommand(rest, std::cout, std::cerr);
    if (command == "diff") return inpc::RunDiffCommand(rest, std::cout, std::cerr);
  }
  Arguments a;
  std::string problem;
  if (!Parse(argc, argv, a, problem)) return Usage(problem);

  std::string input;
  if (!platform::ReadHostFile(a.input, input, problem)) return Fail(problem);
  try {
    if (a.command == "compile") {
      std::vector<inpc::SourceError> warnings;
      const auto bytes = inpc::CompileToBytes(input, a.input, inpc::CompileOptions{a.early, &warnings});
      for (const auto& warning : warnings) std::cerr << "inpc: warning: " << warning.Text() << "\n";
      return Write(a.output, std::string(bytes.begin(), bytes.end()), a.input);
    }
    if (a.command == "member") {
      const auto bytes = inpc::CompileMemberFile(input, a.input);
      return Write(a.output, std::string(bytes.begin(), bytes.end()), a.input);
    }
    if (a.command == "decompile") {
      const auto source = inpc::DecompileBytes(input, a.input);
      if (!source) return Fail(source.Error().message);
      return Write(a.output, source.Value(), a.input);
    }
    if (a.command == "dump") {
      const auto image = inpc::ReadImage(input, a.input);
      if (!image) return Fail(image.Error().message);
      return Write(a.output, inpc::DumpDescription(image.Value(), a.input), a.input);
    }
  } catch (const inpc::SourceFailure& failure) {
    return Fail(failure.error.Text());
  }
  return Usage("unknown command " + a.command);
}
