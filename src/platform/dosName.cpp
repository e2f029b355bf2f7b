/*
 * Checks names against the 8.3 form and makes them upper case, by ASCII ranges alone, so the
 * locale never changes a result.
 */
#include "dosName.h"

#include <algorithm>

namespace platform {

bool IsDosNameChar(char c) noexcept {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  constexpr std::string_view kSpecials = "!#$%&'()-@^_`{}~";
  return kSpecials.find(c) != std::string_view::npos;
}

std::string UpperAscii(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return upper;
}

bool IsShortNameIgnoringCase(std::string_view name) noexcept {
  // Splits at the first point, so A.B.C leaves B.C as the extension, which the character check
  // refuses because of its point.
  const size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  // The empty base also turns away ".", ".." and names such as .profile.
  if (base.empty() || base.size() > kDosBaseLength || extension.size() > kDosExtensionLength) return false;
  // A trailing point (NAME.) is not a name DOS stores.
  if (dot != std::string_view::npos && extension.empty()) return false;
  return std::all_of(base.begin(), base.end(), IsDosNameChar) &&
         std::all_of(extension.begin(), extension.end(), IsDosNameChar);
}

// Readme.txt passes the check that ignores case but fails here on its small letters.
bool IsShortName(std::string_view name) noexcept {
  return IsShortNameIgnoringCase(name) &&
         std::none_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace platform
