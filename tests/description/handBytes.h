// Description bytes written out by hand, field by field, to hold the reader
// and the writer to the file format independently of each other.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace description_test {

struct HandBytes {
  HandBytes& B(int b) {
    bytes.push_back(static_cast<uint8_t>(b));
    return *this;
  }
  HandBytes& I(int v) { return B(v & 0xFF).B((v >> 8) & 0xFF); }
  HandBytes& L(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    return B(u & 0xFF).B((u >> 8) & 0xFF).B((u >> 16) & 0xFF).B(u >> 24);
  }
  HandBytes& R(double small) {  // small integers 1 to 255 and 0, exactly
    if (small == 0) return B(0).B(0).B(0).B(0).B(0).B(0);
    int exponent = 0;
    int v = static_cast<int>(small < 0 ? -small : small);
    while ((1 << exponent) <= v) ++exponent;
    const uint64_t fraction = (static_cast<uint64_t>(v) << (40 - exponent)) & ((uint64_t{1} << 39) - 1);
    const uint64_t mantissa = fraction | (small < 0 ? uint64_t{1} << 39 : 0);
    B(129 + exponent - 1);
    for (int i = 0; i < 5; ++i) B(static_cast<int>((mantissa >> (8 * i)) & 0xFF));
    return *this;
  }
  HandBytes& S(const std::string& s) {
    B(static_cast<int>(s.size()));
    for (char c : s) B(static_cast<uint8_t>(c));
    return *this;
  }
  HandBytes& Raw(int n, int value) {
    for (int i = 0; i < n; ++i) B(value);
    return *this;
  }
  int32_t Position() const { return static_cast<int32_t>(bytes.size()); }
  void PatchL(int32_t at, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes[static_cast<size_t>(at + i)] = static_cast<uint8_t>((u >> (8 * i)) & 0xFF);
  }
  std::vector<uint8_t> bytes;
};

}  // namespace description_test
