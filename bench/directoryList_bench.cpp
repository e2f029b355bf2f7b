// The listing under F3's file list: every entry of a directory of 2000 files
// found with its attributes, against a directory of one file. Each entry
// costs one fstatat on the directory opened once.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dosFileSystem.h"

namespace {

namespace fs = std::filesystem;

struct Folder {
  fs::path path;
  explicit Folder(int files) {
    char pattern[] = "/tmp/zerudaro-listing-XXXXXX";
    path = mkdtemp(pattern);
    for (int i = 0; i < files; ++i) std::ofstream(path / ("F" + std::to_string(i) + ".DAT")) << "x";
  }
  ~Folder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

void ListAll(benchmark::State& state) {
  const Folder folder(static_cast<int>(state.range(0)));
  platform::DosFileSystem files(platform::ParseDriveMap("C=" + folder.path.string()).Value());
  size_t found = 0;
  for (auto _ : state) {
    platform::DosSearch search;
    found = 0;
    for (auto s = files.FindFirst("C:\\*.*", platform::dosAttribute::kAnyFile, search); s; s = files.FindNext(search))
      ++found;
    benchmark::DoNotOptimize(found);
  }
  state.counters["entries"] = static_cast<double>(found);
}
BENCHMARK(ListAll)->Arg(1)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
