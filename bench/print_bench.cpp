// Viewing and printing a report of about 20 MB, set against plain reads and
// copies of the same file in the same process: the viewer from its start to
// the first screen shown (the whole file loaded into its lines), printing the
// file to a printer file, `cat` of the file (a read in 128 KiB blocks) and
// `cat FILE > OUT` (the read and a write of every block).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "largeFiles.h"
#include "platform/headlessDisplay.h"
#include "platform/hostPrinter.h"
#include "platform/machine.h"
#include "platform/scriptInput.h"
#include "print/printTextFile.h"
#include "print/viewTextFile.h"
#include "ui/screenOutput.h"
#include "ui/toolkit.h"

namespace {

constexpr size_t kReportBytes = size_t{20} << 20;

struct Setup {
  std::string directory;
  platform::Machine machine;
  ui::Toolkit tk{machine};

  Setup() {
    std::string pattern = "/tmp/zerudaro-print-bench-XXXXXX";
    directory = mkdtemp(pattern.data());
    machine.heap = platform::HeapBudget(size_t{256} << 20);
    platform::DriveMap map;
    map.roots['C' - 'A'] = directory;
    machine.files = platform::DosFileSystem(map);
    machine.video.SetMode(3);
    // A display that keeps each frame presented, as the program presents
    // whenever it polls for Esc.
    machine.display = std::make_unique<platform::HeadlessDisplay>(50);
    ui::InitToolkit(tk);
    bench::WriteFile(File(), bench::ReportText(kReportBytes));
  }
  ~Setup() { std::filesystem::remove_all(directory); }
  std::string File() const { return directory + "/REPORT.PRN"; }
};

Setup& Shared() {
  static Setup setup;
  return setup;
}

void Report(benchmark::State& state) {
  const auto bytes = static_cast<int64_t>(std::filesystem::file_size(Shared().File()));
  state.counters["fileMB"] = static_cast<double>(bytes) / 1e6;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
}

// Esc at the first key the viewer waits for: the time to its first screen.
void BM_ViewToFirstScreen(benchmark::State& state) {
  Setup& s = Shared();
  const auto esc = platform::ParseKeyScript("Esc").steps;
  for (auto _ : state) {
    s.machine.input = std::make_unique<platform::ScriptInput>(esc);
    print::ViewTextFile(s.tk, s.machine.files, "C:\\REPORT.PRN");
  }
  Report(state);
}

void BM_PrintToFile(benchmark::State& state) {
  Setup& s = Shared();
  const std::string out = s.directory + "/LPT1.OUT";
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(out);
    s.machine.input = std::make_unique<platform::ScriptInput>(std::vector<platform::ScriptStep>{});
    s.machine.printer = std::make_unique<platform::FilePrinter>(out);
    state.ResumeTiming();
    benchmark::DoNotOptimize(print::PrintTextFile(s.tk, s.machine.files, *s.machine.printer, "C:\\REPORT.PRN", 66, false));
  }
  Report(state);
}

// cat FILE
void BM_CatRead(benchmark::State& state) {
  Setup& s = Shared();
  std::vector<char> buffer(128 * 1024);
  for (auto _ : state) {
    const int in = open(s.File().c_str(), O_RDONLY);
    size_t total = 0;
    for (ssize_t n; (n = read(in, buffer.data(), buffer.size())) > 0;) total += static_cast<size_t>(n);
    benchmark::DoNotOptimize(total);
    close(in);
  }
  Report(state);
}

// cat FILE > OUT
void BM_CatToFile(benchmark::State& state) {
  Setup& s = Shared();
  std::vector<char> buffer(128 * 1024);
  const std::string out = s.directory + "/CAT.OUT";
  for (auto _ : state) {
    const int in = open(s.File().c_str(), O_RDONLY);
    const int to = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (ssize_t n; (n = read(in, buffer.data(), buffer.size())) > 0;)
      benchmark::DoNotOptimize(write(to, buffer.data(), static_cast<size_t>(n)));
    close(to);
    close(in);
  }
  Report(state);
}

BENCHMARK(BM_CatRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewToFirstScreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintToFile)->Unit(benchmark::kMillisecond);

}  // namespace
