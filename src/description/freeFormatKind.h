// The header byte by which a description asks for a free-format file beside
// the input data file: "V" writes an empty record after each alternative of
// screen 3 and on, "Y" writes none; any other byte asks for no file.
#pragma once

#include <cstdint>

namespace description {

inline constexpr uint8_t kFreeFormatWithEmptyRecords = 'V';
inline constexpr uint8_t kFreeFormatPlain = 'Y';

constexpr bool AsksForFreeFormatFile(uint8_t kind) noexcept {
  return kind == kFreeFormatWithEmptyRecords || kind == kFreeFormatPlain;
}

}  // namespace description
