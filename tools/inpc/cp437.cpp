#include "cp437.h"

#include "platform/cp437.h"

namespace inpc {

std::string Cp437ToUtf8(std::string_view bytes) {
  // Printable ASCII stands as it is: nearly every value.
  bool plain = true;
  for (const char b : bytes) plain = plain && b >= 0x20 && b < 0x7F;
  if (plain) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) {
    // Byte 0 shows as a blank, but must come back as 0.
    if (b == '\0') {
      out += '\0';
    } else {
      out += platform::Cp437ToUtf8(static_cast<uint8_t>(b));
    }
  }
  return out;
}

std::optional<std::string> Utf8ToCp437(std::string_view text, std::string* badCharacter) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto decoded = platform::DecodeUtf8(text);
    if (!decoded) {
      if (badCharacter) *badCharacter = "(a broken UTF-8 sequence)";
      return std::nullopt;
    }
    // Taken before remove_prefix moves text on, so a refused character can still be named whole.
    const std::string_view character = text.substr(0, static_cast<size_t>(decoded->length));
    text.remove_prefix(static_cast<size_t>(decoded->length));
    // Control characters as typed stand for their own byte.
    if (decoded->codePoint < 0x80) {
      out += static_cast<char>(decoded->codePoint);
      continue;
    }
    const auto byte = platform::UnicodeToCp437(decoded->codePoint);
    if (!byte) {
      if (badCharacter) *badCharacter = std::string(character);
      return std::nullopt;
    }
    out += static_cast<char>(*byte);
  }
  return out;
}

}  // namespace inpc
