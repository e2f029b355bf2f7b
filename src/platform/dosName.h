// The rules of DOS 8.3 names: which characters a name may hold, the split
// into base and extension, and the upper-casing DOS applies (ASCII only, so
// the code page 437 letters above 127 are left as they are).
#pragma once

#include <string>
#include <string_view>

namespace platform {

inline constexpr size_t kDosBaseLength = 8;
inline constexpr size_t kDosExtensionLength = 3;

// A character DOS accepts inside a file name (letters of either case).
bool IsDosNameChar(char c) noexcept;
std::string UpperAscii(std::string_view text);
// True for NAME or NAME.EXT of 1-8 and 0-3 valid characters. Lower case
// counts as valid here; IsShortName also asks for upper case.
bool IsShortNameIgnoringCase(std::string_view name) noexcept;
// A name that DOS would show exactly as it is: 8.3 and upper case.
bool IsShortName(std::string_view name) noexcept;

}  // namespace platform
