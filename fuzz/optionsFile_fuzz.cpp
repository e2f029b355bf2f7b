// Fuzz target: arbitrary bytes as the options file. Loading repairs what it
// must and never faults; the options loaded are saved and load back the
// same, and a second save writes the same bytes.
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "options/optionsFile.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Folder {
  std::string root;
  Folder() {
    std::string name = access("/dev/shm", W_OK) == 0 ? "/dev/shm/zerudaro-options-fuzz-XXXXXX"
                                                      : "/tmp/zerudaro-options-fuzz-XXXXXX";
    Check(::mkdtemp(name.data()) != nullptr);
    root = name;
  }
  ~Folder() { (void)!std::system(("rm -rf '" + root + "'").c_str()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  platform::DriveMap drives;
  drives.roots['C' - 'A'] = folder.root;
  platform::DosFileSystem files(drives);
  const options::OptionsEnvironment environment{"C:\\", std::nullopt};
  const auto hostPath = files.HostPathOf(options::OptionsFileName(files, environment), platform::PathUse::kCreate);
  Check(hostPath.Ok());
  std::ofstream(hostPath.Value(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  options::ProgramOptions loaded;
  options::LoadOptions(files, environment, loaded, "C:\\PROGRAMS");
  Check(options::SaveOptions(files, environment, loaded));
  const std::string first = ReadAll(hostPath.Value());

  options::ProgramOptions again;
  options::LoadOptions(files, environment, again, "C:\\PROGRAMS");
  Check(again == loaded);
  Check(options::SaveOptions(files, environment, again));
  Check(ReadAll(hostPath.Value()) == first);
  return 0;
}
