/*
 * Takes a DOS path apart in one pass from left to right and gives up at the first bad part. The
 * drive is cut off first, because the name check refuses a colon. Nothing is resolved: "." and
 * ".." go into the list like other names.
 */
#include "dosPath.h"

namespace platform {
namespace {

bool ForbiddenInName(unsigned char c, bool wildcardsAllowed) noexcept {
  if (c < 32 || c == 127) return true;
  if (c == '*' || c == '?') return !wildcardsAllowed;
  constexpr std::string_view kForbidden = "\"+,:;<=>[]|";
  return kForbidden.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

DosResult<DosPath> ParseDosPath(std::string_view text, Wildcards wildcards) {
  DosPath path;
  if (text.size() >= 2 && text[1] == ':') {
    char letter = text[0];
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return DosError::kInvalidDrive;
    path.drive = letter;
    text.remove_prefix(2);
  }
  // "C:" alone passes, with no names and absolute false.
  if (text.empty() && path.drive == '\0') return DosError::kPathNotFound;
  path.absolute = !text.empty() && (text[0] == '\\' || text[0] == '/');

  size_t start = 0;
  // For "DIR\A.TXT" start goes 0, 4, 10; 10 is past the size of 9 and ends the loop.
  while (start <= text.size()) {
    size_t end = text.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view name = text.substr(start, end - start);
    // In "A*\" the name does not reach the end of the text, so its wildcard is refused.
    const bool last = end == text.size();
    start = end + 1;
    if (name.empty()) continue;
    for (char c : name)
      if (ForbiddenInName(static_cast<unsigned char>(c), last && wildcards == Wildcards::kInLastName))
        return DosError::kPathNotFound;
    path.names.emplace_back(name);
  }
  return path;
}

}  // namespace platform
