// inpc export and import of the large data file (largeFiles.h), whole
// processes as a user runs them, each set against cat of the JSON (or CSV)
// it writes or reads, in one run, interleaved, each pair repeated. Prints
// the median times, the ratios against the goal (at most 4 x), the sizes,
// and the machine's load; checks that what import writes is the file
// exported, byte for byte.
//
//   dataTransfer INPC [ROUNDS] [--small]
//
// --small runs the same on a small file (for the tests, so that the
// benchmark keeps building and working).
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "inpc/descriptionWriter.h"
#include "largeFiles.h"
#include "timedProcess.h"

namespace {

namespace fs = std::filesystem;

// Seconds the command took, or a negative number when it did not end with
// exit code 0. Its standard output goes to the file `output` when one is
// named (cat into /dev/null reads nothing at all: it hands the file to the
// kernel, which knows the bytes are thrown away), else it is thrown away.
double Run(const std::vector<std::string>& arguments, const std::string& directory, const std::string& output = "") {
  const bench::ProcessRun run = bench::RunProcess(arguments, {directory, {}, output});
  return run.exitCode == 0 ? run.seconds : -1;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Ours, and cat of the same JSON or CSV into a file beside it.
struct Row {
  std::string work;
  std::vector<std::string> ours, reference;
  std::vector<double> oursSeconds, referenceSeconds;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: dataTransfer INPC [ROUNDS] [--small]\n");
    return 2;
  }
  const std::string inpc = fs::absolute(argv[1]).string();
  int rounds = 7;
  bool small = false;
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--small") {
      small = true;
    } else {
      rounds = std::max(1, std::atoi(argv[i]));
    }
  }
  char pattern[] = "/tmp/zerudaro-transfer-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const std::string dir = pattern;
  const bench::DataShape shape = small ? bench::DataShape{4, 2, 10} : bench::DataShape{};
  const auto description = inpc::WriteDescription(bench::DataDescription(shape));
  if (!description) {
    std::fprintf(stderr, "%s\n", description.Error().message.c_str());
    return 1;
  }
  const std::string data = bench::DataFileText(shape);
  if (!bench::WriteFile(dir + "/FILES.INP", description.Value()) || !bench::WriteFile(dir + "/FILES1.DAT", data)) return 1;

  // The exports once first, so that the imports and the cats have their input.
  int failures = 0;
  for (const char* format : {"json", "csv"}) {
    if (Run({inpc, "export", "FILES.INP", "FILES1.DAT", "--format", format, "-o", std::string("FILES1.") + format}, dir) < 0) {
      std::fprintf(stderr, "inpc export --format %s failed\n", format);
      return 1;
    }
  }
  std::vector<Row> rows = {
      {"export to JSON", {inpc, "export", "FILES.INP", "FILES1.DAT", "-o", "OUT.json"}, {"/bin/cat", "FILES1.json"}, {}, {}},
      {"import from JSON", {inpc, "import", "FILES.INP", "FILES1.json", "-o", "BACK.DAT"}, {"/bin/cat", "FILES1.json"}, {}, {}},
      {"export to CSV", {inpc, "export", "FILES.INP", "FILES1.DAT", "--format", "csv", "-o", "OUT.csv"},
       {"/bin/cat", "FILES1.csv"}, {}, {}},
      {"import from CSV", {inpc, "import", "FILES.INP", "FILES1.csv", "-o", "BACK.DAT"}, {"/bin/cat", "FILES1.csv"}, {}, {}},
  };
  for (int round = 0; round < rounds; ++round) {
    for (auto& row : rows) {
      row.referenceSeconds.push_back(Run(row.reference, dir, dir + "/CAT.OUT"));
      const double ours = Run(row.ours, dir);
      if (ours < 0) {
        std::fprintf(stderr, "%s failed\n", row.work.c_str());
        ++failures;
      }
      row.oursSeconds.push_back(ours);
      if (round == 0 && row.work.starts_with("import") && ReadAll(dir + "/BACK.DAT") != data) {
        std::fprintf(stderr, "%s: the data file written is not the one exported\n", row.work.c_str());
        ++failures;
      }
    }
  }

  std::string load = ReadAll("/proc/loadavg");
  load = load.substr(0, load.find(' ', load.find(' ', load.find(' ') + 1) + 1));
  std::printf("%d rounds, interleaved; load average before the report %s\n", rounds, load.c_str());
  std::printf("FILES1.DAT %.1f MB, FILES1.json %.1f MB, FILES1.csv %.1f MB\n", static_cast<double>(data.size()) / 1e6,
              static_cast<double>(fs::file_size(dir + "/FILES1.json")) / 1e6,
              static_cast<double>(fs::file_size(dir + "/FILES1.csv")) / 1e6);
  constexpr double kGoal = 4.0;
  std::printf("%-24s %10s %10s %7s %6s\n", "work", "ours ms", "cat ms", "ratio", "goal");
  for (const auto& row : rows) {
    const double ours = Median(row.oursSeconds) * 1e3;
    const double reference = Median(row.referenceSeconds) * 1e3;
    const double ratio = reference > 0 ? ours / reference : 0;
    std::printf("%-24s %10.2f %10.2f %6.2fx %5.2fx %s\n", row.work.c_str(), ours, reference, ratio, kGoal,
                ratio <= kGoal ? "met" : "NOT MET");
  }
  fs::remove_all(dir);
  return failures == 0 ? 0 : 1;
}
