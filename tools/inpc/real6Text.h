// Six-byte reals as a description source writes them: the shortest decimal
// that reads back to the same bytes, or, for bytes no decimal reaches (a zero
// with mantissa bits, a negative zero), the bytes themselves as "0x" and
// twelve hex digits in file order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/real6.h"

namespace inpc {

// The text to write: a TOML integer or float, or a quoted raw form.
std::string Real6ToSource(const text::Real6& value);

// True when the value needs the raw form.
bool NeedsRawForm(const text::Real6& value);

// "0x82 21 A2 DA 0F C9" (blanks optional) to the real; nullopt when malformed.
std::optional<text::Real6> ParseRawReal6(std::string_view text);

// The decimal alone, for dump output: "100", "0.5", "1e+30".
std::string Real6ToDecimal(const text::Real6& value);

}  // namespace inpc
