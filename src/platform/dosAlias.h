// How the host names of one directory are presented as DOS names. A name
// that is already an upper-case 8.3 name is shown as it is; an 8.3 name in
// lower or mixed case is shown upper-cased; every other name gets a short
// alias made from the name itself: two of its letters, a 4-digit hash of the
// whole name, "~1" and the first three letters of its extension
// (long file name.txt -> LO3F2A~1.TXT). Paths with aliases are kept across
// runs, so an alias never depends on the order of a listing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The alias of `hostName` with tail number `tail` (1 gives "~1"); the letters
// make room for longer tails.
std::string ShortAlias(std::string_view hostName, int tail);

// The DOS names of all names of one directory, in the order given. Clashes
// are settled the same way whatever the order: exact 8.3 names keep theirs,
// then upper-cased names in byte order of the host names, then aliases in
// byte order, each taking the lowest free tail number. A name that loses its
// upper-cased form to another is aliased.
std::vector<std::string> DosNamesOf(const std::vector<std::string>& hostNames);

}  // namespace platform
