// What the user waits for at start-up with the largest description there can
// be (255 screens of 125 fields): from the start of the input system to its
// first editing screen, loading the description as the main loop does (open,
// header, every screen, the start menu answered with F10, the first screen
// drawn) on a headless machine. Set against reading the same file's bytes
// plainly, as cat would, in the same process; "ratio" is the start-up time
// over the plain read.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>

#include "control/mainProgram.h"
#include "control/program.h"
#include "inpc/descriptionWriter.h"
#include "largeFiles.h"
#include "platform/headlessDisplay.h"
#include "platform/testServices.h"

namespace {

namespace fs = std::filesystem;
using namespace description;

// Drive C with the description in C:\PROGS, written once for the run.
struct LargeDescription {
  fs::path drive;
  fs::path file;
  LargeDescription() {
    char pattern[] = "/tmp/zerudaro-startup-XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("no temporary directory");
    drive = pattern;
    fs::create_directories(drive / "PROGS");
    auto bytes = inpc::WriteDescription(bench::LargestDescription());
    if (!bytes.Ok()) throw std::runtime_error(bytes.Error().message);
    file = drive / "PROGS" / "LARGEST.INP";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.Value().data()), static_cast<std::streamsize>(bytes.Value().size()));
  }
  ~LargeDescription() {
    std::error_code ignored;
    fs::remove_all(drive, ignored);
  }
};

const LargeDescription& Description() {
  static const LargeDescription description;
  return description;
}

struct FirstScreenReached {};

// Answers the start menu with F10; the next wait for a key is the first
// editing screen's, where the run is cut short.
class StartMenuThenStop final : public platform::InputSource {
 public:
  void Poll(int, platform::KeyboardBuffer& keyboard, platform::MouseDriver&) override {
    if (answered_) throw FirstScreenReached{};
    keyboard.PushExtended(68);  // F10
    answered_ = true;
  }

 private:
  bool answered_ = false;
};

// One start, up to the first editing screen; gives the last frame's row 1.
std::string StartToFirstScreen() {
  platform::Machine machine;
  machine.clock = std::make_unique<platform::FixedClock>();
  machine.speaker = std::make_unique<platform::RecordingSpeaker>();
  machine.input = std::make_unique<StartMenuThenStop>();
  auto display = std::make_unique<platform::HeadlessDisplay>();
  const platform::HeadlessDisplay* shown = display.get();
  machine.display = std::move(display);
  machine.video.SetMode(3);
  const auto map = platform::ParseDriveMap("C=" + Description().drive.string());
  machine.files = platform::DosFileSystem(map.Value());
  (void)machine.files.ChangeDirectory("C:\\PROGS");
  root::RootBlock::Name(machine.rootMemory);
  control::Program program(machine, {"LARGEST"}, options::OptionsEnvironment{"C:\\PROGS", std::nullopt});
  try {
    control::RunProgram(program);
  } catch (const FirstScreenReached&) {
  }
  const auto& frame = shown->LastFrame();
  return frame.rows > 0 ? std::string(frame.characters.begin(), frame.characters.begin() + 80) : std::string();
}

// The whole file read in 64 KiB blocks, as cat reads it.
size_t ReadPlainly(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) throw std::runtime_error("cannot open " + file.string());
  static char buffer[65536];
  size_t total = 0;
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) total += static_cast<size_t>(n);
  ::close(fd);
  return total;
}

double SecondsOf(auto&& work, int times) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < times; ++i) work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / times;
}

void BM_ReadDescriptionPlainly(benchmark::State& state) {
  const fs::path file = Description().file;
  for (auto _ : state) benchmark::DoNotOptimize(ReadPlainly(file));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * fs::file_size(file)));
}
BENCHMARK(BM_ReadDescriptionPlainly)->Unit(benchmark::kMicrosecond);

void BM_StartToFirstScreen(benchmark::State& state) {
  const fs::path file = Description().file;
  const std::string header = StartToFirstScreen();
  if (header.find("Screen:   1 of  255") == std::string::npos) {
    state.SkipWithError(("the first screen was not reached: " + header).c_str());
    return;
  }
  double total = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(StartToFirstScreen());
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  const double plain = SecondsOf([&] { benchmark::DoNotOptimize(ReadPlainly(file)); }, 200);
  state.counters["fileBytes"] = static_cast<double>(fs::file_size(file));
  state.counters["plainReadUs"] = plain * 1e6;
  state.counters["ratio"] = total / static_cast<double>(state.iterations()) / plain;
}
BENCHMARK(BM_StartToFirstScreen)->Unit(benchmark::kMillisecond);

}  // namespace
