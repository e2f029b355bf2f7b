// Member files built byte by byte for the tests, so that a damaged file is
// as easy to make as a sound one.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace editor_test {

struct MemberFileBytes {
  std::vector<uint8_t> bytes;

  explicit MemberFileBytes(size_t records = 91) : bytes(records * 128, 0) {}
  void Counted(size_t at, const std::string& text, int length = -1) {
    Grow(at + 1 + text.size());
    bytes[at] = static_cast<uint8_t>(length < 0 ? text.size() : static_cast<size_t>(length));
    for (size_t i = 0; i < text.size(); ++i) bytes[at + 1 + i] = static_cast<uint8_t>(text[i]);
  }
  void Title(const std::string& text) { Counted(33, text); }
  // Directory entry k (from 0) names a member in record `record`.
  void Entry(size_t k, const std::string& name, uint16_t record, int length = -1) {
    const size_t at = 128 * (1 + k / 11) + 11 * (k % 11);
    Counted(at, name, length);
    bytes[at + 9] = static_cast<uint8_t>(record & 0xFF);
    bytes[at + 10] = static_cast<uint8_t>(record >> 8);
  }
  void Description(uint16_t record, const std::string& text, int length = -1) {
    Counted(size_t{record} * 128 + 58, text, length);
  }
  // A member in its own record after the directory, as the compiler lays it out.
  void Member(size_t k, const std::string& name, const std::string& description) {
    const auto record = static_cast<uint16_t>(91 + k);
    Entry(k, name, record);
    Description(record, description);
    Grow((record + 1u) * 128);
  }
  void Grow(size_t size) {
    if (bytes.size() < size) bytes.resize(size, 0);
  }
  void WriteTo(const std::string& path) const {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
};

}  // namespace editor_test
