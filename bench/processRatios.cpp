// Whole processes side by side, as a user waits for them: the root program
// started headless on the largest description up to its first editing
// screen, on a large data file up to the first screen after loading it, and
// loading and saving it (F4), each set against what reading or copying the
// same file takes (cat; cp and sync), in one run, interleaved, each pair
// repeated. Prints the median times, the ratios, the peak memory with the
// data file loaded against the file's size, and the machine's load.
//
//   processRatios BIN_DIR [ROUNDS] [--small] [--files-only]
//
// BIN_DIR holds vaduvoz and zerudaro. --small runs the same on small files
// (for the tests, so that the benchmark keeps building and working).
// --files-only writes the files into BIN_DIR's place instead (a folder to
// profile in) and runs nothing.
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "description/descriptionWriter.h"
#include "largeFiles.h"
#include "timedProcess.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

std::string Load() {
  std::string load = ReadAll("/proc/loadavg");
  return load.substr(0, load.find(' ', load.find(' ', load.find(' ') + 1) + 1));
}

// One row: our process and its reference, each a list of commands whose
// times add up.
struct Row {
  std::string work;
  std::vector<std::vector<std::string>> ours, reference;
  std::string keys;
  double goal;  // the ratio at most
  std::vector<double> oursSeconds, referenceSeconds;
  double peakMegabytes = 0;
};

struct Written {
  double largestMegabytes = 0;
  size_t dataBytes = 0;
  size_t dataDigest = 0;
};

// The files of the rows, and what the report needs to know of them.
std::optional<Written> WriteFiles(const std::string& dir, bool small) {
  const bench::DescriptionShape descriptionShape = small ? bench::DescriptionShape{3, 20} : bench::DescriptionShape{};
  const bench::DataShape dataShape = small ? bench::DataShape{4, 2, 10} : bench::DataShape{};
  const auto largest = description::WriteDescription(bench::LargestDescription(descriptionShape));
  const auto files = description::WriteDescription(bench::DataDescription(dataShape));
  if (!largest || !files) {
    std::fprintf(stderr, "%s\n", (largest ? files : largest).Error().message.c_str());
    return std::nullopt;
  }
  const std::string dataText = bench::DataFileText(dataShape);
  if (!bench::WriteFile(dir + "/LARGEST.INP", largest.Value()) || !bench::WriteFile(dir + "/FILES.INP", files.Value()) ||
      !bench::WriteFile(dir + "/FILES1.DAT", dataText)) {
    return std::nullopt;
  }
  return Written{static_cast<double>(largest.Value().size()) / 1e6, dataText.size(),
                 std::hash<std::string>{}(dataText)};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: processRatios BIN_DIR [ROUNDS] [--small]\n");
    return 2;
  }
  const std::string bin = fs::absolute(argv[1]).string();
  int rounds = 20;
  bool small = false;
  bool filesOnly = false;
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--files-only") {
      filesOnly = true;
    } else if (std::string(argv[i]) == "--small") {
      small = true;
    } else {
      rounds = std::max(1, std::atoi(argv[i]));
    }
  }
  char pattern[] = "/tmp/zerudaro-processes-XXXXXX";
  if (!filesOnly && mkdtemp(pattern) == nullptr) return 1;
  const std::string dir = filesOnly ? bin : pattern;

  if (filesOnly) return WriteFiles(dir, small) ? 0 : 1;
  // Written by a child, so that this process stays small: a spawned process
  // counts this one's memory in its peak until its program starts.
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return 1;
  const pid_t writer = fork();
  if (writer == 0) {
    const auto done = WriteFiles(dir, small);
    const Written w = done.value_or(Written{});
    _exit(done && write(pipeEnds[1], &w, sizeof w) == static_cast<ssize_t>(sizeof w) ? 0 : 1);
  }
  std::optional<Written> written;
  Written w;
  int status = 0;
  if (writer > 0 && read(pipeEnds[0], &w, sizeof w) == static_cast<ssize_t>(sizeof w)) written = w;
  waitpid(writer, &status, 0);
  if (!written) return 1;

  const std::string dump = dir + "/screen.dump";
  const auto environment = [&](const std::string& keys) {
    return std::vector<std::string>{"PATH=/usr/bin:/bin", "HOME=" + dir, "QEL_DRIVES=C=" + dir, "QEL=C:\\",
                                    "QEL_HEADLESS=" + dump, "QEL_KEYS=" + keys, "QEL_CLOCK=2026-01-03 09:05:03"};
  };
  const std::string vaduvoz = bin + "/vaduvoz";
  std::vector<Row> rows = {
      {"start to the first editing screen, largest description", {{vaduvoz, "LARGEST"}},
       {{"/bin/cat", "LARGEST.INP"}}, "F10", 3.0, {}, {}},
      {"load the data file", {{vaduvoz, "FILES", "FILES1"}}, {{"/bin/cat", "FILES1.DAT"}}, "", 3.0, {}, {}},
      {"load and save it (F4)", {{vaduvoz, "FILES", "FILES1"}},
       {{"/bin/cp", "FILES1.DAT", "COPY.DAT"}, {"/bin/sync", "COPY.DAT"}}, "F4", 2.5, {}, {}},
  };
  const std::map<std::string, std::string> wantShown = {
      {"LARGEST", small ? "Screen:   1 of    3" : "Screen:   1 of  255"},
      {"FILES", small ? "Screen:   1 of    5" : "Screen:   1 of   11"}};

  int failures = 0;
  for (int round = 0; round < rounds; ++round) {
    for (auto& row : rows) {
      double reference = 0;
      for (const auto& command : row.reference) reference += bench::RunProcess(command, {dir, {}, ""}).seconds;
      double ours = 0;
      for (const auto& command : row.ours) {
        fs::remove(dump);
        const bench::ProcessRun o = bench::RunProcess(command, {dir, environment(row.keys), ""});
        ours += o.seconds;
        row.peakMegabytes = std::max(row.peakMegabytes, o.peakMegabytes);
        // The key script ends at the first editing screen (exit 162).
        const std::string shown = ReadAll(dump);
        if (round == 0 && (o.exitCode != 162 || shown.find(wantShown.at(command[1])) == std::string::npos ||
                           shown.find("An error was detected") != std::string::npos)) {
          std::fprintf(stderr, "%s: exit %d, the first screen was not reached\n%s\n", row.work.c_str(), o.exitCode,
                       shown.c_str());
          ++failures;
        }
      }
      row.referenceSeconds.push_back(reference);
      row.oursSeconds.push_back(ours);
    }
  }
  if (std::hash<std::string>{}(ReadAll(dir + "/FILES1.DAT")) != written->dataDigest) {
    std::fprintf(stderr, "the saved data file differs from the one loaded\n");
    ++failures;
  }

  std::printf("%d rounds, interleaved; load average before the report %s\n", rounds, Load().c_str());
  std::printf("LARGEST.INP %.1f MB, FILES1.DAT %.1f MB\n", written->largestMegabytes,
              static_cast<double>(written->dataBytes) / 1e6);
  std::printf("%-56s %10s %10s %7s %6s\n", "work", "ours ms", "ref ms", "ratio", "goal");
  for (const auto& row : rows) {
    const double ours = Median(row.oursSeconds) * 1e3;
    const double reference = Median(row.referenceSeconds) * 1e3;
    const double ratio = reference > 0 ? ours / reference : 0;
    std::printf("%-56s %10.2f %10.2f %6.2fx %5.2fx %s\n", row.work.c_str(), ours, reference, ratio, row.goal,
                ratio <= row.goal ? "met" : "NOT MET");
  }
  const double fileMegabytes = static_cast<double>(written->dataBytes) / (1024.0 * 1024.0);
  const double peak = rows[1].peakMegabytes;
  const double allowed = fileMegabytes * 1.25 + 4;
  std::printf("%-56s %10.1f %10.1f %6.2fx  <= %.1f MB %s\n", "peak memory with the data file loaded (MiB)", peak,
              fileMegabytes, peak / fileMegabytes, allowed, peak <= allowed ? "met" : "NOT MET");
  fs::remove_all(dir);
  return failures == 0 ? 0 : 1;
}
