// inpc check over many copies of the main sample's data file, as a study of
// many runs would call it: the whole process timed with -j 1 and with one job
// for each processor, interleaved and repeated; then the same command inside
// this process, without the start of a process. Prints the median times, the
// time per file, the speed-ups against the goal of 0.8 x the processors, and
// the machine's load (the machine may be busy with other work). Last, what
// the machine itself gives: the same number of tasks of pure computation, each
// as long as one file's check, spread over as many threads in the same way
// (threads started for the run, the calling one among them), so that the
// check's speed-up can be told apart from the machine's.
//
//   checkFiles INPC LOADS.INP LOADS1.LDS [COPIES] [ROUNDS]
//
// COPIES defaults to 1000 and ROUNDS to 5; the tests run it on a few copies
// so that it keeps building and working.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "inpc/checkCommand.h"
#include "timedProcess.h"

namespace {

namespace fs = std::filesystem;

// Seconds the command took, or a negative number when it did not end with
// exit code 0 (every copy passes).
double Run(const std::vector<std::string>& arguments) {
  const bench::ProcessRun run = bench::RunProcess(arguments);
  return run.exitCode == 0 ? run.seconds : -1;
}

// The same command run here, its output thrown away.
double RunHere(const std::vector<std::string>& arguments) {
  std::ofstream null("/dev/null");
  const std::vector<std::string> rest(arguments.begin() + 2, arguments.end());
  const auto start = std::chrono::steady_clock::now();
  const int code = inpc::RunCheckCommand(rest, null, null);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return code == 0 ? seconds : -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// A computation of about `seconds` that the compiler cannot drop.
double Compute(double seconds, double& sink) {
  static thread_local double rate = 0;  // steps a second, measured once a thread
  auto steps = [](long n, double x) {
    for (long i = 0; i < n; ++i) x = x * 1.0000001 + 0.5;
    return x;
  };
  if (rate == 0) {
    const auto start = std::chrono::steady_clock::now();
    sink += steps(100000, sink);
    rate = 100000 / std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  sink += steps(static_cast<long>(seconds * rate), sink);
  return sink;
}

// Seconds for `tasks` computations of `each` seconds on `jobs` threads.
double RunComputation(int tasks, double each, unsigned jobs) {
  std::atomic<int> next{0};
  std::atomic<double> total{0};
  auto work = [&] {
    double sink = 0;
    for (int i = next++; i < tasks; i = next++) Compute(each, sink);
    total = total + sink;
  };
  const auto start = std::chrono::steady_clock::now();
  {
    std::vector<std::jthread> threads;
    for (unsigned t = 1; t < jobs; ++t) threads.emplace_back(work);
    work();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string Load() {
  std::ifstream in("/proc/loadavg");
  std::string line;
  std::getline(in, line);
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: checkFiles INPC LOADS.INP LOADS1.LDS [COPIES] [ROUNDS]\n");
    return 2;
  }
  const std::string inpc = argv[1], description = argv[2], sample = argv[3];
  const int copies = argc > 4 ? std::max(1, std::atoi(argv[4])) : 1000;
  const int rounds = argc > 5 ? std::max(1, std::atoi(argv[5])) : 5;
  const unsigned processors = std::max(1u, std::thread::hardware_concurrency());

  const fs::path dir = fs::temp_directory_path() / ("zerudaro-check-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::vector<std::string> arguments = {inpc, "check", description};
  for (int i = 1; i <= copies; ++i) {
    const fs::path copy = dir / ("CASE" + std::to_string(i) + ".LDS");
    fs::copy_file(sample, copy, fs::copy_options::overwrite_existing);
    arguments.push_back(copy.string());
  }
  auto withJobs = [&](unsigned jobs) {
    auto a = arguments;
    a.push_back("-j");
    a.push_back(std::to_string(jobs));
    return a;
  };

  std::printf("load before: %s\n", Load().c_str());
  std::vector<double> one, all, oneHere, allHere;
  bool failed = false;
  for (int r = 0; r < rounds; ++r) {
    for (auto [run, times, jobs] : {std::tuple{&Run, &one, 1u}, {&Run, &all, processors}, {&RunHere, &oneHere, 1u},
                                    {&RunHere, &allHere, processors}}) {
      const double seconds = run(withJobs(jobs));
      failed = failed || seconds < 0;
      times->push_back(seconds);
    }
  }
  fs::remove_all(dir);
  if (failed) {
    std::fprintf(stderr, "checkFiles: inpc check did not pass every copy\n");
    return 1;
  }
  std::printf("%d copies, %d rounds, %u processors\n", copies, rounds, processors);
  for (auto [what, serialTimes, parallelTimes] :
       {std::tuple{"process", &one, &all}, {"in this process", &oneHere, &allHere}}) {
    const double serial = Median(*serialTimes), parallel = Median(*parallelTimes);
    std::printf("%s:\n", what);
    std::printf("  -j 1:  %.3f s  (%.1f us a file)\n", serial, serial / copies * 1e6);
    std::printf("  -j %u: %.3f s  (%.1f us a file)\n", processors, parallel, parallel / copies * 1e6);
    std::printf("  speed-up %.2f  (goal %.2f = 0.8 x processors)\n", serial / parallel, 0.8 * processors);
  }
  // Each task as long as one file's check was here with -j 1.
  const double each = Median(oneHere) / copies;
  std::vector<double> oneComputed, allComputed;
  for (int r = 0; r < rounds; ++r) {
    oneComputed.push_back(RunComputation(copies, each, 1));
    allComputed.push_back(RunComputation(copies, each, processors));
  }
  const double serial = Median(oneComputed), parallel = Median(allComputed);
  std::printf("the machine: %d computations of %.1f us, threads started for the run:\n", copies, each * 1e6);
  std::printf("  1 thread: %.3f s, %u threads: %.3f s, speed-up %.2f\n", serial, processors, parallel, serial / parallel);
  std::printf("load after: %s\n", Load().c_str());
  return 0;
}
