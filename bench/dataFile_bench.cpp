// Saving and loading an input data file of about 20 MB, set against a plain
// copy (what cp does: read and write in large blocks) and a plain read (what
// cat does) of the same file in the same process. Each case reports the
// file's size and the process's peak resident memory after it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/inputData.h"
#include "fileDialogues/loadDataFile.h"
#include "data/pagePacking.h"
#include "data/pagesAndAlternatives.h"
#include "fileDialogues/saveDataFile.h"
#include "data/sections.h"
#include "platform/machine.h"
#include "root/rootBlock.h"
#include "ui/toolkit.h"

namespace {

// Builds one large data set in memory, saves it once under a temporary directory that stands in
// for drive C, then times four operations on that file. Data, machine and directory live in one
// static Setup, made at the first call of Shared. Each case fetches it before its timing loop, so
// the building is not timed, and ends with Report, which adds the counters. The constants give 10
// x 5 x 3000 = 150,000 pages of 12 values after screen 1.
constexpr int kScreens = 10;       // after screen 1, two sections
constexpr int kAlternatives = 5;
constexpr int kPages = 3000;       // per screen and alternative
constexpr int kFields = 12;        // of 15 characters

description::ProgramDescription BigDescription() {
  description::ProgramDescription d;
  d.dataExtension = "DAT";
  d.maxAlternativeLimit = kAlternatives;
  d.screenCount = kScreens + 1;
  description::ScreenDef first;
  first.fieldCount = 4;
  first.fields.resize(4);
  first.sectionName = "PROJECT";
  first.cardIds[0] = "P";
  first.cardFieldCounts[0] = 4;
  first.maxPages = 1;
  first.maxAlternatives = 1;
  d.screens.push_back(first);
  // Only the first screen of a section carries its name. The two cards of 6 fields have to add up
  // to kFields.
  for (int s = 2; s <= kScreens + 1; ++s) {
    description::ScreenDef screen;
    screen.fieldCount = kFields;
    screen.fields.resize(kFields);
    if (s == 2) screen.sectionName = "WALLS";
    if (s == 7) screen.sectionName = "ZONES";
    screen.interleavePages = s >= 7 ? 1 : 0;
    std::string id(1, 'C');
    id.append(std::to_string(s));
    screen.cardIds[0] = id + 'A';
    screen.cardIds[1] = id + 'B';
    screen.cardFieldCounts[0] = 6;
    screen.cardFieldCounts[1] = 6;
    screen.maxPages = kPages;
    screen.maxAlternatives = kAlternatives;
    d.screens.push_back(screen);
  }
  // First and last screen of each section, counted from 1. They have to agree with the names set
  // above at screens 2 and 7; kScreens moves only the end of the last one.
  d.sections[0] = {1, 1};
  d.sections[1] = {2, 6};
  d.sections[2] = {7, static_cast<uint8_t>(kScreens + 1)};
  d.sectionCount = 3;
  return d;
}

struct Setup {
  std::string directory;
  platform::Machine machine;
  ui::Toolkit tk{machine};
  description::ProgramDescription description = BigDescription();
  options::ProgramOptions options;
  root::RootBlock root = root::RootBlock::Name(machine.rootMemory);
  std::unique_ptr<data::InputData> data;

  Setup() {
    std::string pattern = "/tmp/zerudaro-bench-XXXXXX";
    directory = mkdtemp(pattern.data());
    machine.heap = platform::HeapBudget(size_t{256} << 20);
    platform::DriveMap map;
    map.roots['C' - 'A'] = directory;
    machine.files = platform::DosFileSystem(map);
    machine.video.SetMode(3);
    root.Set(root::RootBlock::dataFileName, "C:\\BIG");
    root.Set(root::RootBlock::dataDirectory, "C:\\");
    data = std::make_unique<data::InputData>(description, machine.heap, options, root);
    data::ResetAllData(*data, false);
    data::ValueBuffer values;
    values[1] = "C:\\BIG";
    values[2] = "A BIG FILE";
    data::PackPage(*data, 4, data->screens[0].alternatives[0].pages[0], values);
    while (data->alternativeCount < kAlternatives) data::AddAlternative(*data, false, false);
    for (int s = 2; s <= kScreens + 1; ++s) {
      for (int a = 1; a <= kAlternatives; ++a) {
        data::Alternative& alternative = *data::AlternativeAt(*data, s, a);
        alternative.inUse = 1;
        for (int p = 1; p <= kPages; ++p) {
          if (p > 1) {
            int last = alternative.PageCount();
            data::AddPage(*data, s, alternative, last, false, false);
          }
          for (int f = 1; f <= kFields; ++f)
            values[static_cast<size_t>(f)] = std::to_string(s * 1000003 + a * 7919 + p * 31 + f) + "." + std::to_string(f);
          data::PackPage(*data, kFields, alternative.pages.back(), values);
        }
      }
    }
    fileDialogues::SaveDataFile(tk, machine.files, *data);
  }
  ~Setup() { std::filesystem::remove_all(directory); }
  std::string File() const { return directory + "/BIG.DAT"; }
};

Setup& Shared() {
  static Setup setup;
  return setup;
}

void Report(benchmark::State& state) {
  // ru_maxrss is the highest value of the whole process so far, in KiB on Linux. It never falls,
  // so it includes the building of Setup and the cases run before.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["fileMB"] = static_cast<double>(std::filesystem::file_size(Shared().File())) / 1e6;
  state.counters["peakRssMB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(Shared().File())));
}

void BM_SaveDataFile(benchmark::State& state) {
  Setup& s = Shared();
  for (auto _ : state) benchmark::DoNotOptimize(fileDialogues::SaveDataFile(s.tk, s.machine.files, *s.data));
  Report(state);
}

void BM_LoadDataFile(benchmark::State& state) {
  Setup& s = Shared();
  for (auto _ : state) fileDialogues::LoadDataFile(s.tk, s.machine.files, *s.data, s.root);
  Report(state);
}

// cp: the file read and written again in 128 KiB blocks, flushed to the disk
// as the save does.
void BM_PlainCopy(benchmark::State& state) {
  Setup& s = Shared();
  std::vector<char> buffer(128 * 1024);
  const std::string copy = s.directory + "/COPY.DAT";
  for (auto _ : state) {
    const int in = open(s.File().c_str(), O_RDONLY);
    const int out = open(copy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (ssize_t n; (n = read(in, buffer.data(), buffer.size())) > 0;) benchmark::DoNotOptimize(write(out, buffer.data(), static_cast<size_t>(n)));
    fsync(out);
    close(out);
    close(in);
  }
  Report(state);
}

// cat: the file read in 128 KiB blocks.
void BM_PlainRead(benchmark::State& state) {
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

// Cases run in the order registered here. The plain ones come first, so their peak memory is that
// of Setup, before the timed saves and loads can raise it.
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveDataFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDataFile)->Unit(benchmark::kMillisecond);

}  // namespace
