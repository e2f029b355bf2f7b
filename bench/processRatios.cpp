// Whole processes side by side, as a user waits for them, each set against
// what a plain program takes for the same bytes, in one run, interleaved,
// each pair repeated: the root program started headless on the largest
// description up to its first editing screen (against cat of the file), on a
// large data file up to the first screen after loading it (cat), loading and
// saving it with F4 (cp and sync), viewing a large report to its first screen
// (cat) and printing it to a file (dd); keys in a pseudo-terminal against an
// echo program that answers each with the same bytes; inpc check's speed-up
// on many files against that of a plain threaded program doing the same reads
// and as much work a file. Prints the medians of the per-round ratios with
// their quartiles, the peak memory with the data file loaded against the
// file's size, the first keys after a load and after a start, and the
// machine's load.
//
//   processRatios BIN_DIR [ROUNDS] [--small] [--files-only] [--check INPC INP DATA]
//                 [--against OLD_BIN_DIR]
//
// BIN_DIR holds vaduvoz and zerudaro. --small runs the same on small files
// (for the tests, so that the benchmark keeps building and working).
// --files-only writes the files into BIN_DIR's place instead (a folder to
// profile in) and runs nothing. --check adds the inpc check row on copies of
// DATA. --against runs the whole-process rows with the programs of another
// build too, interleaved, for a before and after in one run. The program is
// also its own reference programs (--echo, --plain-check).
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <atomic>
#include <sstream>
#include <string>
#include <vector>

#include "inpc/descriptionWriter.h"
#include "largeFiles.h"
#include "ptyKeys.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  double seconds = 0;
  int exitCode = -1;
  double peakMegabytes = 0;  // the process and the children it waited for
};

Outcome Run(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& directory) {
  std::vector<char*> argv;
  for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  // Spawned, not forked: a fork would copy this process's page tables (it
  // holds the files it wrote) into the time of every command.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
  for (const int fd : {0, 1, 2}) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_RDWR, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment.empty() ? environ : envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) pid = -1;
  Outcome outcome;
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return outcome;
  outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  outcome.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return outcome;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Not read: this process must stay small, since a spawned process counts
// this one's memory in its peak until its program starts.
size_t FileBytes(const std::string& path) {
  std::error_code error;
  const auto bytes = fs::file_size(path, error);
  return error ? 0 : static_cast<size_t>(bytes);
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
  double goal;         // the ratio at most
  std::string shown;   // on the screen the script ends at
  std::vector<std::string> settings = {};
  std::vector<double> oursSeconds = {}, referenceSeconds = {}, againstSeconds = {};
  double peakMegabytes = 0;
};

// The median of the per-round ratios and their quartiles.
struct Ratio {
  double median = 0, low = 0, high = 0;
};
Ratio Ratios(const std::vector<double>& ours, const std::vector<double>& reference) {
  std::vector<double> r;
  for (size_t i = 0; i < ours.size() && i < reference.size(); ++i)
    if (reference[i] > 0) r.push_back(ours[i] / reference[i]);
  std::sort(r.begin(), r.end());
  if (r.empty()) return {};
  return {r[r.size() / 2], r[r.size() / 4], r[(r.size() * 3) / 4]};
}

struct Written {
  double largestMegabytes = 0;
  size_t dataBytes = 0;
  size_t dataDigest = 0;
  size_t reportBytes = 0;
};

// The files of the rows, and what the report needs to know of them.
std::optional<Written> WriteFiles(const std::string& dir, bool small) {
  const bench::DescriptionShape descriptionShape = small ? bench::DescriptionShape{3, 20} : bench::DescriptionShape{};
  const bench::DataShape dataShape = small ? bench::DataShape{4, 2, 10} : bench::DataShape{};
  const auto largest = inpc::WriteDescription(bench::LargestDescription(descriptionShape));
  const auto files = inpc::WriteDescription(bench::DataDescription(dataShape));
  if (!largest || !files) {
    std::fprintf(stderr, "%s\n", (largest ? files : largest).Error().message.c_str());
    return std::nullopt;
  }
  const std::string dataText = bench::DataFileText(dataShape);
  // A small data file of the same description, for the report rows.
  const std::string reportData = bench::DataFileText({dataShape.screens, 1, 1});
  const std::string report = bench::ReportText(small ? 100000 : size_t{20} << 20);
  if (!bench::WriteFile(dir + "/LARGEST.INP", largest.Value()) || !bench::WriteFile(dir + "/FILES.INP", files.Value()) ||
      !bench::WriteFile(dir + "/FILES1.DAT", dataText) || !bench::WriteFile(dir + "/REPORT.DAT", reportData) ||
      !bench::WriteFile(dir + "/REPORT.PRN", report)) {
    return std::nullopt;
  }
  return Written{static_cast<double>(largest.Value().size()) / 1e6, dataText.size(),
                 std::hash<std::string>{}(dataText), report.size()};
}

// A computation of `steps` steps that the compiler cannot drop.
double Steps(long steps, double x) {
  for (long i = 0; i < steps; ++i) x = x * 1.0000001 + 0.5;
  return x;
}

// The plain threaded program of the check row: reads the description and
// computes for as long as inpc check's own part of a run (its start and the
// description) takes beyond this program's start and read, then on `jobs`
// threads (the calling one among them) reads each file whole and computes
// for as long as inpc check takes a file beyond that read. Its time on one
// thread is then inpc check's.
int RunPlainCheck(unsigned jobs, long fixedSteps, long eachSteps, const std::vector<std::string>& files) {
  std::atomic<size_t> bytes{ReadAll(files.at(0)).size()};
  std::atomic<size_t> next{1};
  const double start = Steps(fixedSteps, 1.0);
  auto work = [&] {
    double x = start;
    for (size_t i = next++; i < files.size(); i = next++) {
      bytes += ReadAll(files[i]).size();
      x = Steps(eachSteps, x);
    }
    if (x == 0) ++bytes;
  };
  {
    std::vector<std::jthread> threads;
    for (unsigned t = 1; t < jobs; ++t) threads.emplace_back(work);
    work();
  }
  return bytes > 0 ? 0 : 1;
}

// xterm's bytes for the keys.
constexpr std::string_view kDown = "\x1b[B", kUp = "\x1b[A", kF8 = "\x1b[19~",
                           kF10 = "\x1b[21~", kPgDn = "\x1b[6~", kEnd = "\x1b[F";

std::vector<std::string> PtyEnvironment(const std::string& dir) {
  return {"PATH=/usr/bin:/bin", "HOME=" + dir, "QEL_DRIVES=C=" + dir, "QEL=C:\\", "TERM=xterm",
          "QEL_CLOCK=2026-01-03 09:05:03", "QEL_BELL=0"};
}

// The first keys in a new session, each timed to its last byte on the screen.
struct FirstKeys {
  std::string work;
  std::vector<std::string> arguments;
  std::vector<std::pair<std::string, std::string_view>> keys;  // name, bytes
  std::vector<std::vector<double>> seconds = {};
};

void RunFirstKeys(FirstKeys& session, const std::string& vaduvoz, const std::string& dir) {
  std::vector<std::string> argv = {vaduvoz};
  argv.insert(argv.end(), session.arguments.begin(), session.arguments.end());
  bench::PtyProgram program(argv, PtyEnvironment(dir), dir);
  program.StartLikeXterm();
  session.seconds.resize(session.keys.size());
  for (size_t k = 0; k < session.keys.size(); ++k)
    session.seconds[k].push_back(program.Key(session.keys[k].second, 0, 500));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::string(argv[1]) == "--echo") return bench::RunEcho(argv[2]);
  if (argc >= 6 && std::string(argv[1]) == "--plain-check") {
    return RunPlainCheck(static_cast<unsigned>(std::atoi(argv[2])), std::atol(argv[3]), std::atol(argv[4]),
                         std::vector<std::string>(argv + 5, argv + argc));
  }
  if (argc < 2) {
    std::fprintf(stderr, "usage: processRatios BIN_DIR [ROUNDS] [--small] [--files-only] [--check INPC INP DATA]\n");
    return 2;
  }
  const std::string bin = fs::absolute(argv[1]).string();
  int rounds = 20;
  bool small = false;
  bool filesOnly = false;
  std::vector<std::string> check;  // inpc, the description, a data file
  std::string against;             // another build's BIN_DIR
  for (int i = 2; i < argc; ++i) {
    if (std::string(argv[i]) == "--files-only") {
      filesOnly = true;
    } else if (std::string(argv[i]) == "--small") {
      small = true;
    } else if (std::string(argv[i]) == "--against" && i + 1 < argc) {
      against = fs::absolute(argv[++i]).string();
    } else if (std::string(argv[i]) == "--check" && i + 3 < argc) {
      check = {fs::absolute(argv[i + 1]).string(), fs::absolute(argv[i + 2]).string(), fs::absolute(argv[i + 3]).string()};
      i += 3;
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
  const std::string printed = dir + "/PRINTED.PRN";
  const auto environment = [&](const Row& row) {
    std::vector<std::string> e = {"PATH=/usr/bin:/bin", "HOME=" + dir, "QEL_DRIVES=C=" + dir, "QEL=C:\\",
                                  "QEL_HEADLESS=" + dump, "QEL_KEYS=" + row.keys, "QEL_CLOCK=2026-01-03 09:05:03"};
    e.insert(e.end(), row.settings.begin(), row.settings.end());
    return e;
  };
  const std::string vaduvoz = bin + "/vaduvoz";
  std::vector<Row> rows = {
      {"start to the first editing screen, largest description", {{vaduvoz, "LARGEST"}},
       {{"/bin/cat", "LARGEST.INP"}}, "F10", 3.0, small ? "Screen:   1 of    3" : "Screen:   1 of  255"},
      {"load the data file", {{vaduvoz, "FILES", "FILES1"}}, {{"/bin/cat", "FILES1.DAT"}}, "", 4.0,
       small ? "Screen:   1 of    5" : "Screen:   1 of   11"},
      {"load and save it (F4)", {{vaduvoz, "FILES", "FILES1"}},
       {{"/bin/cp", "FILES1.DAT", "COPY.DAT"}, {"/bin/sync", "COPY.DAT"}}, "F4", 2.2,
       small ? "Screen:   1 of    5" : "Screen:   1 of   11"},
      {"view the report to its first screen", {{vaduvoz, "FILES", "REPORT"}}, {{"/bin/cat", "REPORT.PRN"}},
       "F9 O S", 2.0, "CONTENTS OF"},
      {"print the report to a file", {{vaduvoz, "FILES", "REPORT"}},
       {{"/bin/dd", "if=REPORT.PRN", "of=DD.PRN", "bs=64K", "status=none"}}, "F9 O P Enter", 2.0, "Screen:   1 of",
       {"QEL_PRINTER=" + printed}},
  };

  int failures = 0;
  for (int round = 0; round < rounds; ++round) {
    for (auto& row : rows) {
      double reference = 0;
      for (const auto& command : row.reference) reference += Run(command, {}, dir).seconds;
      double ours = 0;
      for (const auto& command : row.ours) {
        fs::remove(dump);
        fs::remove(printed);
        const Outcome o = Run(command, environment(row), dir);
        ours += o.seconds;
        row.peakMegabytes = std::max(row.peakMegabytes, o.peakMegabytes);
        // The key script ends at the screen it leads to (exit 162).
        const std::string shown = ReadAll(dump);
        if (round == 0 && (o.exitCode != 162 || shown.find(row.shown) == std::string::npos ||
                           shown.find("An error was detected") != std::string::npos ||
                           (!row.settings.empty() && FileBytes(printed) < written->reportBytes))) {
          std::fprintf(stderr, "%s: exit %d, the screen was not reached or nothing printed\n%s\n", row.work.c_str(),
                       o.exitCode, shown.c_str());
          ++failures;
        }
      }
      row.referenceSeconds.push_back(reference);
      row.oursSeconds.push_back(ours);
      if (!against.empty()) {
        double old = 0;
        for (auto command : row.ours) {
          command[0] = against + "/vaduvoz";
          old += Run(command, environment(row), dir).seconds;
        }
        row.againstSeconds.push_back(old);
      }
    }
  }
  if (std::hash<std::string>{}(ReadAll(dir + "/FILES1.DAT")) != written->dataDigest) {
    std::fprintf(stderr, "the saved data file differs from the one loaded\n");
    ++failures;
  }

  // Keys in a terminal: Down to the second field, a digit typed over its
  // value, Up to the first field, against the echo program answering each with the bytes the
  // input system sent for it.
  const std::vector<std::string_view> keys = {kDown, "5", kUp};
  std::vector<double> keysOurs, keysEcho;
  int keyMismatches = 0;
  {
    bench::PtyProgram ours({vaduvoz, "FILES", "REPORT"}, PtyEnvironment(dir), dir);
    ours.StartLikeXterm();
    std::vector<std::string> answers(keys.size());
    for (int cycle = 0; cycle < 2; ++cycle)
      for (size_t k = 0; k < keys.size(); ++k) ours.Key(keys[k], 0, 100, &answers[k]);
    bool answered = std::all_of(answers.begin(), answers.end(), [](const auto& a) { return !a.empty(); });
    if (!answered || !bench::WriteAnswers(dir + "/answers", answers)) {
      std::fprintf(stderr, "keys in a terminal: the input system did not answer every key\n");
      ++failures;
    } else {
      bench::PtyProgram echo({fs::canonical("/proc/self/exe").string(), "--echo", dir + "/answers"},
                             PtyEnvironment(dir), dir);
      echo.ReadUntilQuiet(100);
      for (int round = 0; round < std::max(rounds, 30); ++round) {
        double o = 0, e = 0;
        for (size_t k = 0; k < keys.size(); ++k) {
          std::string got;
          o += ours.Key(keys[k], answers[k].size(), 200, &got);
          keyMismatches += got != answers[k];
          e += echo.Key(keys[k], answers[k].size(), 200);
        }
        keysOurs.push_back(o / static_cast<double>(keys.size()));
        keysEcho.push_back(e / static_cast<double>(keys.size()));
      }
    }
  }

  // inpc check on copies of a data file, -j 1 and one job for each
  // processor, against the plain program on the same files.
  const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
  const int copies = small ? 8 : 1000;
  std::vector<double> checkSpeedUps, plainSpeedUps, checkOne, plainOneJob;
  if (!check.empty()) {
    std::vector<std::string> files = {check[1]};
    for (int i = 1; i <= copies; ++i) {
      files.push_back(dir + "/CASE" + std::to_string(i) + fs::path(check[2]).extension().string());
      fs::copy_file(check[2], files.back(), fs::copy_options::overwrite_existing);
    }
    int checkFaults = 0;
    const auto inpcCheck = [&](unsigned jobs, size_t count) {
      std::vector<std::string> c = {check[0], "check"};
      c.insert(c.end(), files.begin(), files.begin() + static_cast<std::ptrdiff_t>(count + 1));
      c.insert(c.end(), {"-j", std::to_string(jobs)});
      const Outcome o = Run(c, {}, dir);
      checkFaults += o.exitCode != 0;
      return o.seconds;
    };
    // inpc check's time: a part for the run, a part for each file, less
    // what the plain program takes for its own start and reads, which it
    // does besides. The plain program's computation is timed where it runs,
    // between its reads (timed alone it ran twice as fast), so that on one
    // thread it takes as long as inpc check.
    const std::string self = fs::canonical("/proc/self/exe").string();
    const auto plain = [&](unsigned jobs, long fixedSteps, long eachSteps, size_t count) {
      std::vector<std::string> c = {self, "--plain-check", std::to_string(jobs), std::to_string(fixedSteps),
                                    std::to_string(eachSteps)};
      c.insert(c.end(), files.begin(), files.begin() + static_cast<std::ptrdiff_t>(count + 1));
      return Run(c, {}, dir).seconds;
    };
    constexpr long kTimedSteps = 4000;
    std::vector<double> alone, whole, plainAlone, plainWhole, plainTimed, plainFixed;
    for (int i = 0; i < 3; ++i) {
      alone.push_back(inpcCheck(1, 1)), whole.push_back(inpcCheck(1, copies));
      plainAlone.push_back(plain(1, 0, 0, 1)), plainWhole.push_back(plain(1, 0, 0, copies));
      plainTimed.push_back(plain(1, 0, kTimedSteps, copies)), plainFixed.push_back(plain(1, kTimedSteps * copies, 0, 1));
    }
    const double reads = (Median(plainWhole) - Median(plainAlone)) / (copies - 1);
    const double each = std::max(0.0, (Median(whole) - Median(alone)) / (copies - 1) - reads);
    const double fixed = std::max(0.0, Median(alone) - Median(plainAlone) - each);
    const double eachRate = kTimedSteps * copies / std::max(1e-6, Median(plainTimed) - Median(plainWhole));
    const double fixedRate = kTimedSteps * copies / std::max(1e-6, Median(plainFixed) - Median(plainAlone));
    const long fixedSteps = static_cast<long>(fixed * fixedRate), eachSteps = static_cast<long>(each * eachRate);
    for (int round = 0; round < std::max(3, rounds / 4); ++round) {
      const double one = inpcCheck(1, copies), all = inpcCheck(processors, copies);
      const double plainOne = plain(1, fixedSteps, eachSteps, copies);
      const double plainAll = plain(processors, fixedSteps, eachSteps, copies);
      checkSpeedUps.push_back(one / all);
      plainSpeedUps.push_back(plainOne / plainAll);
      checkOne.push_back(one), plainOneJob.push_back(plainOne);
    }
    failures += checkFaults;
    if (checkFaults > 0) std::fprintf(stderr, "inpc check did not pass every copy\n");
  }

  // The first keys after a start and after a load, each in a new session.
  std::vector<FirstKeys> firstKeys = {
      {"after a start (largest description)", {"LARGEST"}, {{"F10", kF10}, {"F8", kF8}, {"PgDn", kPgDn}, {"End", kEnd}}},
      {"after a load (the data file)", {"FILES", "FILES1"}, {{"F8", kF8}, {"PgDn", kPgDn}, {"End", kEnd}, {"F10", kF10}}},
  };
  std::vector<FirstKeys> againstKeys = against.empty() ? std::vector<FirstKeys>{} : firstKeys;
  for (auto& session : againstKeys) session.work += " with " + against;
  for (int round = 0; round < std::max(1, rounds / 4); ++round) {
    for (auto& session : firstKeys) RunFirstKeys(session, vaduvoz, dir);
    for (auto& session : againstKeys) RunFirstKeys(session, against + "/vaduvoz", dir);
  }
  firstKeys.insert(firstKeys.end(), againstKeys.begin(), againstKeys.end());

  std::printf("%d rounds, interleaved; load average before the report %s\n", rounds, Load().c_str());
  std::printf("LARGEST.INP %.1f MB, FILES1.DAT %.1f MB, REPORT.PRN %.1f MB\n", written->largestMegabytes,
              static_cast<double>(written->dataBytes) / 1e6, static_cast<double>(written->reportBytes) / 1e6);
  std::printf("%-56s %9s %9s %7s %13s %6s\n", "work", "ours ms", "ref ms", "ratio", "quartiles", "goal");
  const auto print = [](const std::string& work, const std::vector<double>& ours, const std::vector<double>& reference,
                        double goal, bool atMost, double scale) {
    const Ratio r = Ratios(ours, reference);
    const bool met = atMost ? r.median <= goal : r.median >= goal;
    std::printf("%-56s %9.3f %9.3f %6.2fx %5.2f-%5.2fx %s%.2fx %s\n", work.c_str(), Median(ours) * scale,
                Median(reference) * scale, r.median, r.low, r.high, atMost ? "<=" : ">=", goal, met ? "met" : "NOT MET");
  };
  for (const auto& row : rows) print(row.work, row.oursSeconds, row.referenceSeconds, row.goal, true, 1e3);
  if (!against.empty()) {
    std::printf("the same rows with %s, in the same rounds:\n", against.c_str());
    for (const auto& row : rows) print("  " + row.work, row.againstSeconds, row.referenceSeconds, row.goal, true, 1e3);
  }
  if (!keysOurs.empty()) {
    print("a key to the screen in a terminal (Down, typing, Up)", keysOurs, keysEcho, 1.2, true, 1e3);
    std::printf("  %d of %zu answers differed from the first ones\n", keyMismatches, keysOurs.size() * keys.size());
  }
  if (!checkSpeedUps.empty()) {
    std::printf("inpc check of %d files, -j %u (speed-ups, not ms):\n", copies, processors);
    print("  speed-up against the plain threaded program's", checkSpeedUps, plainSpeedUps, 0.9, false, 1);
    std::printf("  -j 1 (ms): inpc check %.3f, the plain program %.3f\n", Median(checkOne) * 1e3, Median(plainOneJob) * 1e3);
  }
  const double fileMegabytes = static_cast<double>(written->dataBytes) / (1024.0 * 1024.0);
  const double peak = rows[1].peakMegabytes;
  const double allowed = fileMegabytes * 1.25 + 4;
  std::printf("%-56s %9.1f %9.1f %6.2fx  <= %.1f MB %s\n", "peak memory with the data file loaded (MiB)", peak,
              fileMegabytes, peak / fileMegabytes, allowed, peak <= allowed ? "met" : "NOT MET");
  for (const auto& session : firstKeys) {
    std::printf("first keys %s, ms to the last byte:", session.work.c_str());
    for (size_t k = 0; k < session.keys.size(); ++k) {
      const double ms = Median(session.seconds[k]) * 1e3;
      if (ms > 0) std::printf(" %s %.2f", session.keys[k].first.c_str(), ms);
      else std::printf(" %s (nothing shown)", session.keys[k].first.c_str());
    }
    std::printf("\n");
  }
  fs::remove_all(dir);
  return failures == 0 ? 0 : 1;
}
