/*
 * Turns pattern and name into the same 11-place upper-case form with one helper, so matching is a
 * single pass over two arrays of equal length. Only a "?" on the pattern's side is wild.
 */
#include "dosWildcard.h"

#include <array>

namespace platform {
namespace {

using EntryName = std::array<char, 11>;

char Upper(char c) noexcept { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Fills `count` places from `part`, a "*" turning the rest into "?".
void Spread(std::string_view part, char* places, size_t count) noexcept {
  for (size_t i = 0; i < count; ++i) places[i] = ' ';
  // Characters beyond the places are dropped, so "LONGFILENAME" counts as "LONGFILE".
  for (size_t i = 0; i < part.size() && i < count; ++i) {
    if (part[i] == '*') {
      for (size_t j = i; j < count; ++j) places[j] = '?';
      return;
    }
    places[i] = Upper(part[i]);
  }
}

EntryName ToEntryName(std::string_view text) noexcept {
  EntryName entry{};
  // Split at its first dot, "." would leave all places blank and ".." would become an extension,
  // so both are put whole into the base.
  if (text == "." || text == "..") {
    Spread(text, entry.data(), 8);
    Spread({}, entry.data() + 8, 3);
    return entry;
  }
  const size_t dot = text.find('.');
  Spread(text.substr(0, dot), entry.data(), 8);
  Spread(dot == std::string_view::npos ? std::string_view{} : text.substr(dot + 1), entry.data() + 8, 3);
  return entry;
}

}  // namespace

bool HasWildcards(std::string_view pattern) noexcept {
  return pattern.find_first_of("*?") != std::string_view::npos;
}

bool MatchesDosPattern(std::string_view pattern, std::string_view name) noexcept {
  const EntryName wanted = ToEntryName(pattern);
  const EntryName entry = ToEntryName(name);
  for (size_t i = 0; i < wanted.size(); ++i)
    if (wanted[i] != '?' && wanted[i] != entry[i]) return false;
  return true;
}

}  // namespace platform
