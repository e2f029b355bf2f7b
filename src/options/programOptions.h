// The per-user options record, kept in its file as the bare 152 bytes.
#pragma once

#include <array>
#include <cstdint>

#include "text/countedString.h"

namespace options {

inline constexpr size_t kOptionsRecordBytes = 152;

struct ProgramOptions {
  uint8_t autoFieldHelp = 0;
  uint8_t copyPreviousData = 0;
  uint8_t startInMetric = 0;
  text::CountedString<64> defaultDataDirectory;
  uint8_t autoAddPages = 0;
  uint8_t shortInput = 0;
  text::CountedString<80> optionsFileName;
  uint8_t postScriptPrinter = 0;

  friend bool operator==(const ProgramOptions&, const ProgramOptions&) = default;
};

using OptionsRecord = std::array<uint8_t, kOptionsRecordBytes>;

OptionsRecord EncodeOptions(const ProgramOptions& options);
// A record read from a file; a length byte above a text's capacity is cut
// to it, so a damaged file cannot overrun the texts.
ProgramOptions DecodeOptions(const OptionsRecord& record);

// The menu's toggle: 1 for a flag that was 0, 0 for any other value.
inline uint8_t ToggledFlag(uint8_t flag) { return flag == 0 ? 1 : 0; }

}  // namespace options
