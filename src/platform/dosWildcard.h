// DOS wildcard matching as find first does it: pattern and name are both
// spread over the 11 places of a directory entry (8 for the base, 3 for the
// extension, blank-filled); "*" fills the rest of its part with "?", and "?"
// matches any character in its place, a blank included. So "*.*" matches
// every name, "*" only names without extension, and "A?C.*" ABC but not AC.
#pragma once

#include <string_view>

namespace platform {

// Case is ignored. The names "." and ".." are matched as bases of their own.
bool MatchesDosPattern(std::string_view pattern, std::string_view name) noexcept;
bool HasWildcards(std::string_view pattern) noexcept;

}  // namespace platform
