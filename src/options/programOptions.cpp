#include "programOptions.h"

#include <algorithm>
#include <string_view>

namespace options {
namespace {

// Each offset follows from the field before it: the directory takes 1 + 64 bytes from 3 to 67, so
// the next flag is at 68. The file name takes 1 + 80 bytes from 70 to 150, which leaves 151, the
// last byte, for the printer flag.
constexpr size_t kDefaultDataDirectoryAt = 3;
constexpr size_t kAutoAddPagesAt = 68;
constexpr size_t kShortInputAt = 69;
constexpr size_t kOptionsFileNameAt = 70;
constexpr size_t kPostScriptPrinterAt = 151;

template <size_t N>
void PutText(OptionsRecord& record, size_t at, const text::CountedString<N>& text) {
  record[at] = static_cast<uint8_t>(text.Length());
  std::copy_n(text.View().begin(), text.Length(), record.begin() + static_cast<long>(at) + 1);
}

template <size_t N>
text::CountedString<N> GetText(const OptionsRecord& record, size_t at) {
  const size_t length = std::min<size_t>(record[at], N);
  return std::string_view(reinterpret_cast<const char*>(record.data() + at + 1), length);
}

}  // namespace

OptionsRecord EncodeOptions(const ProgramOptions& options) {
  // Starts as zeros, so the unused bytes behind a short text are the same each time and equal
  // options give equal records.
  OptionsRecord record{};
  record[0] = options.autoFieldHelp;
  record[1] = options.copyPreviousData;
  record[2] = options.startInMetric;
  PutText(record, kDefaultDataDirectoryAt, options.defaultDataDirectory);
  record[kAutoAddPagesAt] = options.autoAddPages;
  record[kShortInputAt] = options.shortInput;
  PutText(record, kOptionsFileNameAt, options.optionsFileName);
  record[kPostScriptPrinterAt] = options.postScriptPrinter;
  return record;
}

ProgramOptions DecodeOptions(const OptionsRecord& record) {
  ProgramOptions options;
  options.autoFieldHelp = record[0];
  options.copyPreviousData = record[1];
  options.startInMetric = record[2];
  options.defaultDataDirectory = GetText<64>(record, kDefaultDataDirectoryAt);
  options.autoAddPages = record[kAutoAddPagesAt];
  options.shortInput = record[kShortInputAt];
  options.optionsFileName = GetText<80>(record, kOptionsFileNameAt);
  options.postScriptPrinter = record[kPostScriptPrinterAt];
  return options;
}

}  // namespace options
