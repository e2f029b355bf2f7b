// A set of key codes as a 32-byte bit map: bit (k mod 8) of byte (k div 8).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace ui {

using KeyCode = uint8_t;

class KeySet {
 public:
  constexpr KeySet() noexcept = default;
  constexpr KeySet(std::initializer_list<KeyCode> keys) noexcept {
    for (KeyCode k : keys) Add(k);
  }
  // Key 27 sets bit 3 of byte 3. A KeyCode is at most 255, so the byte index never passes 31;
  // adding a key twice changes nothing.
  constexpr void Add(KeyCode k) noexcept { bits_[k / 8] = static_cast<uint8_t>(bits_[k / 8] | (1u << (k % 8))); }
  constexpr void AddRange(KeyCode first, KeyCode last) noexcept {
    // The counter is an int because a KeyCode would wrap from 255 to 0 and a range ending at 255
    // would never finish. A first above last adds nothing.
    for (int k = first; k <= last; ++k) Add(static_cast<KeyCode>(k));
  }
  constexpr void Remove(KeyCode k) noexcept { bits_[k / 8] = static_cast<uint8_t>(bits_[k / 8] & ~(1u << (k % 8))); }
  constexpr bool Contains(KeyCode k) const noexcept { return (bits_[k / 8] >> (k % 8)) & 1u; }
  constexpr bool Empty() const noexcept {
    for (uint8_t b : bits_)
      if (b != 0) return false;
    return true;
  }
  constexpr void Clear() noexcept { bits_ = {}; }
  friend constexpr bool operator==(const KeySet&, const KeySet&) noexcept = default;

 private:
  std::array<uint8_t, 32> bits_{};
};

}  // namespace ui
