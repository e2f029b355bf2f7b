#include "checkCommand.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <new>
#include <optional>
#include <ostream>
#include <thread>

#include "checkReport.h"
#include "dataFileCheck.h"
#include "platform/hostPathFiles.h"

namespace inpc {
namespace {

struct CheckRequest {
  std::string description;
  std::vector<std::string> files;
  CheckUnits units = CheckUnits::kAsFile;
  bool json = false;
  unsigned jobs = 0;  // 0: one for each processor
};

bool ParseJobs(const std::string& text, unsigned& jobs) {
  if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  jobs = static_cast<unsigned>(std::stoi(text));
  return jobs > 0;
}

bool Parse(const std::vector<std::string>& args, CheckRequest& request, std::string& problem) {
  std::vector<std::string> names;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](const std::string& option) -> std::optional<std::string> {
      if (arg.size() > option.size() && arg.starts_with(option + "=")) return arg.substr(option.size() + 1);
      if (arg == option && i + 1 < args.size()) return args[++i];
      if (arg == option) problem = option + " needs a value";
      return std::nullopt;
    };
    if (arg == "--json") {
      request.json = true;
    } else if (arg == "--units" || arg.starts_with("--units=")) {
      const auto units = value("--units");
      if (!units) return false;
      if (*units == "metric") {
        request.units = CheckUnits::kMetric;
      } else if (*units == "english") {
        request.units = CheckUnits::kEnglish;
      } else {
        problem = "--units takes english or metric, not " + *units;
        return false;
      }
    } else if (arg.starts_with("-j") || arg == "--jobs" || arg.starts_with("--jobs=")) {
      const std::optional<std::string> count = arg.size() > 2 && arg[1] == 'j' ? arg.substr(2) : value(arg == "-j" ? "-j" : "--jobs");
      if (!count) return false;
      if (!ParseJobs(*count, request.jobs)) {
        problem = "-j takes a number of files from 1 to 9999, not " + *count;
        return false;
      }
    } else if (arg.starts_with("-") && arg != "-") {
      problem = "unknown option " + arg + " for check";
      return false;
    } else {
      names.push_back(arg);
    }
  }
  if (names.size() < 2) {
    problem = "check needs a description and at least one data file";
    return false;
  }
  request.description = names.front();
  request.files.assign(names.begin() + 1, names.end());
  return true;
}

struct Checked {
  std::string out;  // the faults, formatted
  std::string err;  // why the file cannot be read
  int exitCode = kCheckPassed;
};

Checked CheckOne(const CheckedProgram& program, const CheckRequest& request, const std::string& file) {
  Checked checked;
  FileCheck check;
  try {
    check = CheckDataFile(program, file, request.units);
  } catch (const std::bad_alloc&) {
    // The machine ran out, not the file: the other files are still checked.
    check.problem = file + ": not enough memory to check it";
  }
  if (!check.problem.empty()) {
    checked.err = "inpc: " + check.problem + "\n";
    checked.exitCode = kCheckUnreadable;
    return checked;
  }
  for (const DataFault& fault : check.faults) checked.out += request.json ? FaultJson(file, fault) : FaultLines(file, fault);
  if (!check.faults.empty()) checked.exitCode = kCheckFaults;
  return checked;
}

}  // namespace

namespace {
constexpr uint64_t kLeastFileBytes = 4 * 1024, kJobBytes = 64 * 1024;
}  // namespace

size_t JobsFor(const std::vector<uint64_t>& fileBytes, size_t most) {
  uint64_t work = 0;
  for (const uint64_t bytes : fileBytes) work += std::max(bytes, kLeastFileBytes);
  const uint64_t needed = std::max<uint64_t>(1, work / kJobBytes);
  return static_cast<size_t>(std::min<uint64_t>({needed, most, std::max<size_t>(1, fileBytes.size())}));
}

bool JobsDependOnSizes(size_t files, size_t most) {
  return files * kLeastFileBytes / kJobBytes < most;
}

int RunCheckCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  CheckRequest request;
  std::string problem;
  if (!Parse(arguments, request, problem)) {
    err << "inpc: " << problem << "\nTry 'inpc --help'.\n";
    return kCheckUnreadable;
  }
  std::string bytes;
  if (!platform::ReadHostFile(request.description, bytes, problem)) {
    err << "inpc: " << problem << "\n";
    return kCheckUnreadable;
  }
  auto loaded = LoadCheckedProgram(bytes, request.description);
  if (!loaded) {
    err << "inpc: " << loaded.Error().message << "\n";
    return kCheckUnreadable;
  }
  const CheckedProgram& program = *loaded.Value();

  const size_t count = request.files.size();
  const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
  const size_t most = request.jobs == 0 ? processors : request.jobs;
  // The sizes cost a call to the host a file before any thread starts, so
  // they are looked up only where they can lower the jobs.
  std::vector<uint64_t> fileBytes(count, 0);
  if (JobsDependOnSizes(count, most)) {
    for (size_t i = 0; i < count; ++i) {
      std::error_code unknown;  // a file that cannot be read is told when its turn comes
      const auto bytes = std::filesystem::file_size(request.files[i], unknown);
      fileBytes[i] = unknown ? 0 : static_cast<uint64_t>(bytes);
    }
  }
  const size_t jobs = JobsFor(fileBytes, most);

  // The threads take the next file; the results are written here in the
  // order of the arguments once each one's turn has come. This thread is one
  // of them: between its own files it writes what is ready, so that no
  // thread of its own waits on the others while files are left.
  std::vector<Checked> results(count);
  // Which results are in, under a mutex with a condition rather than as
  // atomics waited on: GCC 12's atomic wait can miss a wake-up where the
  // host has no futex (mingw-w64), which hung the check on Windows.
  std::vector<bool> done(count, false);
  std::mutex doneMutex;
  std::condition_variable doneChanged;
  std::atomic<size_t> next{0};
  auto checkNext = [&] {
    const size_t i = next.fetch_add(1, std::memory_order_relaxed);
    if (i >= count) return false;
    results[i] = CheckOne(program, request, request.files[i]);
    {
      const std::lock_guard lock(doneMutex);
      done[i] = true;
    }
    doneChanged.notify_all();
    return true;
  };
  std::vector<std::jthread> workers;
  for (size_t w = 1; w < jobs; ++w)
    workers.emplace_back([&] {
      while (checkNext()) {
      }
    });

  int exitCode = kCheckPassed;
  size_t written = 0;
  auto writeReady = [&](bool wait) {
    for (; written < count; ++written) {
      {
        std::unique_lock lock(doneMutex);
        if (!done[written]) {
          if (!wait) return;
          doneChanged.wait(lock, [&] { return done[written]; });
        }
      }
      Checked checked = std::move(results[written]);
      out << checked.out;
      err << checked.err;
      exitCode = std::max(exitCode, checked.exitCode);
    }
  };
  while (checkNext()) writeReady(false);
  writeReady(true);
  out.flush();
  if (!out) {  // the faults found did not reach anyone
    err << "inpc: cannot write to the standard output\n";
    return kCheckUnreadable;
  }
  return exitCode;
}

}  // namespace inpc
