// Fuzz target: arbitrary bytes as a screen dump. Reading ends with a screen or
// nothing, never outside a buffer; a screen that reads writes back to a dump
// that reads as the same screen. The UTF-8 decoder sees the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/cp437.h"
#include "platform/screenDump.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (std::string_view rest = text; !rest.empty();) {
    const auto decoded = platform::DecodeUtf8(rest);
    const size_t used = decoded ? static_cast<size_t>(decoded->length) : 1;
    Check(used >= 1 && used <= 4 && used <= rest.size());
    rest.remove_prefix(used);
  }
  const auto dump = platform::ParseScreenDump(text);
  if (!dump) return 0;
  Check(dump->characters.size() == static_cast<size_t>(dump->rows) * 80);
  Check(dump->attributes.size() == dump->characters.size());
  const auto again = platform::ParseScreenDump(platform::FormatScreenDump(*dump));
  Check(again && *again == *dump);
  return 0;
}
