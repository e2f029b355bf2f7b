// Fuzz target: arbitrary text as DOS paths over a real tree mapped as two
// drives, D: inside C:. Each line is a path, translated for every use and
// made the current directory: whatever it says ("..", drives, aliases,
// case), the host path found lies inside the drive's directory, and so
// does every current directory.
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/dosFileSystem.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

bool Inside(const std::string& root, const std::string& path) {
  return path == root || (path.size() > root.size() && path.compare(0, root.size(), root) == 0 && path[root.size()] == '/');
}

struct Tree {
  std::string root;
  Tree() {
    char name[] = "/tmp/zerudaro-paths-fuzz-XXXXXX";
    Check(::mkdtemp(name) != nullptr);
    char resolved[PATH_MAX];
    Check(::realpath(name, resolved) != nullptr);
    root = resolved;
    for (const char* directory : {"/SUB", "/SUB/DEEP", "/lower", "/Long Directory Name", "/SUB/DEEP/X.Y"})
      Check(::mkdir((root + directory).c_str(), 0755) == 0);
    for (const char* file : {"/README.TXT", "/readme.txt", "/Mixed.Dat", "/SUB/inner.inp", "/SUB/DEEP/a b.c"})
      std::ofstream(root + file) << "x";
  }
  ~Tree() { (void)!std::system(("rm -rf '" + root + "'").c_str()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Tree tree;
  platform::DriveMap drives;
  drives.roots['C' - 'A'] = tree.root;
  drives.roots['D' - 'A'] = tree.root + "/SUB";
  platform::DosFileSystem files(drives);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view path = text.substr(start, end - start);
    start = end + 1;
    for (auto use : {platform::PathUse::kExisting, platform::PathUse::kCreate, platform::PathUse::kDirectory}) {
      const auto host = files.HostPathOf(path, use);
      if (!host) continue;
      const bool onD = (path.size() >= 2 && path[1] == ':' && (path[0] == 'd' || path[0] == 'D')) ||
                       ((path.size() < 2 || path[1] != ':') && files.CurrentDrive() == 'D');
      Check(Inside(onD ? tree.root + "/SUB" : tree.root, host.Value()));
    }
    (void)files.ChangeDirectory(path);
    for (char drive : {'C', 'D'}) {
      const auto current = files.CurrentDirectory(drive);
      Check(current.Ok());
      Check(current->size() >= 3 && current->rfind(std::string(1, drive) + ":\\", 0) == 0);
      const auto host = files.HostPathOf(current.Value(), platform::PathUse::kDirectory);
      Check(host.Ok());
      Check(Inside(drive == 'D' ? tree.root + "/SUB" : tree.root, host.Value()));
    }
  }
  return 0;
}
