/*
 * Works a path out as a list of names: a relative path starts from the names of the drive's
 * current directory, an absolute one from an empty list. Each name of the path is then added,
 * skipped or used to step back, and the list is joined behind the drive letter. Errors from
 * parsing or from the current directory are passed on unchanged.
 */
#include "dosExpand.h"

#include <vector>

#include "dosPath.h"

namespace platform {
namespace {

std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The names of "X:\A\B" after the root.
std::vector<std::string> NamesOf(const std::string& full) {
  std::vector<std::string> names;
  std::string name;
  // Starts behind the three characters of "X:\", so a root gives an empty list.
  for (size_t i = 3; i < full.size(); ++i) {
    if (full[i] == '\\') {
      if (!name.empty()) names.push_back(name);
      name.clear();
    } else {
      name += full[i];
    }
  }
  if (!name.empty()) names.push_back(name);
  return names;
}

}  // namespace

DosResult<std::string> ExpandDosPath(DosFileSystem& files, std::string_view path) {
  if (path.empty()) return files.CurrentDirectory();
  auto parsed = ParseDosPath(path);
  if (!parsed) return parsed.Error();
  // The parser leaves the drive as a zero character when the path names none.
  const char drive = parsed->drive != '\0' ? parsed->drive : files.CurrentDrive();

  std::vector<std::string> names;
  if (!parsed->absolute) {
    // Asks for the directory of the path's own drive, so "D:X" is relative to where D stands, not
    // the current drive.
    auto current = files.CurrentDirectory(drive);
    if (!current) return current.Error();
    names = NamesOf(current.Value());
  }
  for (const std::string& name : parsed->names) {
    if (name == ".") continue;
    if (name == "..") {
      // With C:\A\X current, "..\B" drops X and gives C:\A\B.
      if (!names.empty()) names.pop_back();
      continue;
    }
    names.push_back(Upper(name));
  }

  std::string full = std::string(1, drive) + ":\\";
  for (size_t i = 0; i < names.size(); ++i) {
    // The separator goes between names only; a lone root keeps the one backslash it already has.
    if (i > 0) full += '\\';
    full += names[i];
  }
  return full;
}

}  // namespace platform
