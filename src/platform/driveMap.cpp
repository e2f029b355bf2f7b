#include "driveMap.h"

#include <cstdlib>

#include "hostPathForm.h"

namespace platform {
namespace {

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// "/a//b/./c/" -> "/a/b/c"; a ".." in the setting is refused rather than
// guessed at, since symbolic links make its meaning unclear.
std::optional<std::string> NormalRoot(std::string_view path) {
  std::string out;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(start, end - start);
    // Only a whole part is refused; a name such as "a..b" passes.
    if (part == "..") return std::nullopt;
    if (!part.empty() && part != ".") out += "/" + std::string(part);
    start = end + 1;
  }
  return out.empty() ? std::string("/") : out;
}

}  // namespace

bool DriveMap::Mapped(char letter) const noexcept { return Root(letter).has_value(); }

std::optional<std::string> DriveMap::Root(char letter) const {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  // The index below is letter minus 'A', so this check keeps it within 0 to 25.
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  const std::string& root = roots[static_cast<size_t>(letter - 'A')];
  if (root.empty()) return std::nullopt;
  return root;
}

Result<DriveMap, Problem> ParseDriveMap(std::string_view setting) {
  DriveMap map;
  bool any = false;
  const std::string name = kDrivesVariable;
  size_t start = 0;
  while (start <= setting.size()) {
    size_t end = setting.find(';', start);
    if (end == std::string_view::npos) end = setting.size();
    const std::string_view entry = Trim(setting.substr(start, end - start));
    start = end + 1;
    if (entry.empty()) continue;
    const std::string quoted = "\"" + std::string(entry) + "\"";
    const size_t equals = entry.find('=');
    if (equals == std::string_view::npos)
      return Problem{name + ": the entry " + quoted + " has no \"=\"; write it as C=/host/directory"};
    const std::string_view letterText = Trim(entry.substr(0, equals));
    const std::string hostPath = HostPathFromNative(Trim(entry.substr(equals + 1)));
    const std::string_view path = hostPath;
    char letter = letterText.size() == 1 ? letterText[0] : '\0';
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z')
      return Problem{name + ": the entry " + quoted + " does not begin with a drive letter A to Z"};
    if (path.empty() || path[0] != '/')
      return Problem{name + ": drive " + letter + ": needs an absolute host directory, not \"" +
                           std::string(path) + "\""};
    const std::optional<std::string> root = NormalRoot(path);
    if (!root)
      return Problem{name + ": the directory of drive " + letter + ": must not contain \"..\""};
    std::string& slot = map.roots[static_cast<size_t>(letter - 'A')];
    if (!slot.empty()) return Problem{name + ": drive " + letter + ": is mapped twice"};
    slot = *root;
    any = true;
  }
  if (!any) return Problem{name + " maps no drive; write it as C=/host/directory;D=/other"};
  return map;
}

Result<DriveMap, Problem> DriveMapFromEnvironment() {
  const char* setting = std::getenv(kDrivesVariable);
  if (setting != nullptr) return ParseDriveMap(setting);
  return ParseDriveMap(DefaultDriveSetting());
}

}  // namespace platform
