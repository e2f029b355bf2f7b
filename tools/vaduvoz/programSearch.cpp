#include "vaduvoz/programSearch.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace vaduvoz {
namespace {

constexpr std::array<std::string_view, 3> kProgramExtensions = {".COM", ".EXE", ".BAT"};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

bool IsRegularFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsExecutableFile(const std::string& path) { return IsRegularFile(path) && ::access(path.c_str(), X_OK) == 0; }

std::string Absolute(const std::string& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

std::vector<std::string> Candidates(std::string_view name) {
  std::vector<std::string> names = {std::string(name)};
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) {
    for (std::string_view extension : kProgramExtensions) names.push_back(std::string(name) + std::string(extension));
  } else {
    for (std::string_view extension : kProgramExtensions) {
      if (SameIgnoringCase(name.substr(dot), extension)) names.emplace_back(name.substr(0, dot));
    }
  }
  return names;
}

std::vector<std::string> DirectoryEntries(const std::string& directory) {
  std::vector<std::string> entries;
  DIR* dir = ::opendir(directory.c_str());
  if (dir == nullptr) return entries;
  while (const dirent* entry = ::readdir(dir)) entries.emplace_back(entry->d_name);
  ::closedir(dir);
  std::sort(entries.begin(), entries.end());  // the same choice in every run
  return entries;
}

}  // namespace

std::optional<std::string> FindInputSystem(std::string_view override, std::string_view selfExecutable,
                                           std::string_view searchPath) {
  if (!override.empty()) return Absolute(std::string(override));
  if (!selfExecutable.empty()) {
    const std::string beside = std::filesystem::path(selfExecutable).parent_path().string() + "/zerudaro";
    if (IsExecutableFile(beside)) return Absolute(beside);
  }
  size_t start = 0;
  while (start <= searchPath.size()) {
    size_t end = searchPath.find(':', start);
    if (end == std::string_view::npos) end = searchPath.size();
    const std::string_view dir = searchPath.substr(start, end - start);
    const std::string candidate = (dir.empty() ? std::string(".") : std::string(dir)) + "/zerudaro";
    if (IsExecutableFile(candidate)) return Absolute(candidate);
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::string> FindInputSystemFromEnvironment() {
  const char* override = std::getenv(kInputSystemVariable);
  const char* path = std::getenv("PATH");
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return FindInputSystem(override ? override : "", error ? std::string() : self.string(), path ? path : "");
}

std::optional<std::string> ResolveProgram(const std::string& directory, std::string_view name) {
  if (name.empty() || name.find('/') != std::string_view::npos || name == "." || name == "..") return std::nullopt;
  const std::string base = directory.empty() ? std::string(".") : directory;
  const std::vector<std::string> entries = DirectoryEntries(base);
  for (const std::string& candidate : Candidates(name)) {
    // An exact match first, so that of two names differing in case the one asked for wins.
    if (IsRegularFile(base + "/" + candidate)) return Absolute(base + "/" + candidate);
    for (const std::string& entry : entries) {
      if (SameIgnoringCase(entry, candidate) && IsRegularFile(base + "/" + entry)) return Absolute(base + "/" + entry);
    }
  }
  return std::nullopt;
}

}  // namespace vaduvoz
