#include "vaduvoz/programSearch.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/dosName.h"
#include "vaduvoz/hostProgram.h"

namespace vaduvoz {
namespace {

constexpr std::array<std::string_view, 3> kProgramExtensions = {".COM", ".EXE", ".BAT"};

std::string Absolute(const std::string& path) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

}  // namespace

std::optional<std::string> FindInputSystem(std::string_view override, std::string_view selfExecutable,
                                           std::string_view searchPath) {
  if (!override.empty()) return Absolute(std::string(override));
  if (!selfExecutable.empty()) {
    const std::string beside = std::filesystem::path(selfExecutable).parent_path().string() + "/" + std::string(InputSystemFileName());
    if (IsExecutableFile(beside)) return Absolute(beside);
  }
  size_t start = 0;
  while (start <= searchPath.size()) {
    size_t end = searchPath.find(SearchPathSeparator(), start);
    if (end == std::string_view::npos) end = searchPath.size();
    const std::string_view dir = searchPath.substr(start, end - start);
    const std::string candidate = (dir.empty() ? std::string(".") : std::string(dir)) + "/" + std::string(InputSystemFileName());
    if (IsExecutableFile(candidate)) return Absolute(candidate);
    start = end + 1;
  }
  return std::nullopt;
}

std::optional<std::string> FindInputSystemFromEnvironment() {
  const char* override = std::getenv(kInputSystemVariable);
  const char* path = std::getenv("PATH");
  return FindInputSystem(override ? override : "", SelfExecutable(), path ? path : "");
}

std::vector<std::string> ProgramCandidates(std::string_view dosName) {
  std::vector<std::string> names = {std::string(dosName)};
  const size_t nameStart = dosName.find_last_of("\\/:") + 1;  // npos + 1 is 0
  const size_t dot = dosName.rfind('.');
  // A dot before the name belongs to a directory: in C:\V1.2\CALC the dot is at 5 and the name
  // starts at 8, so CALC counts as having no extension.
  if (dot == std::string_view::npos || dot < nameStart) {
    for (std::string_view extension : kProgramExtensions) names.push_back(std::string(dosName) + std::string(extension));
    return names;
  }
  for (std::string_view extension : kProgramExtensions) {
    // calc.exe gives calc.exe and calc, while DATA.TXT matches nothing here and stays the only
    // candidate.
    if (platform::UpperAscii(dosName.substr(dot)) == extension) names.emplace_back(dosName.substr(0, dot));
  }
  return names;
}

}  // namespace vaduvoz
