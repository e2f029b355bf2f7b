// Texts as the program keeps them: a length and up to N characters of code
// page 437. Assigning or appending more than fits keeps the first N, as the
// original string type did; nothing is ever written past the capacity.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace text {

template <size_t N>
class CountedString {
  static_assert(N >= 1 && N <= 255, "a counted string holds 1 to 255 characters");

 public:
  static constexpr size_t kCapacity = N;

  constexpr CountedString() noexcept = default;
  constexpr CountedString(std::string_view text) noexcept { Assign(text); }  // NOLINT: implicit on purpose
  constexpr CountedString(const char* text) noexcept : CountedString(std::string_view(text)) {}  // NOLINT
  CountedString(const std::string& text) noexcept : CountedString(std::string_view(text)) {}  // NOLINT
  template <size_t M>
  constexpr CountedString(const CountedString<M>& other) noexcept { Assign(other.View()); }  // NOLINT

  constexpr void Assign(std::string_view text) noexcept {
    length_ = static_cast<uint8_t>(std::min(text.size(), N));
    std::copy_n(text.begin(), length_, chars_.begin());
  }
  constexpr void Append(std::string_view text) noexcept {
    const size_t n = std::min(text.size(), N - length_);
    std::copy_n(text.begin(), n, chars_.begin() + length_);
    length_ = static_cast<uint8_t>(length_ + n);
  }
  constexpr void Append(char c) noexcept { Append(std::string_view(&c, 1)); }
  constexpr void Truncate(size_t length) noexcept { length_ = static_cast<uint8_t>(std::min<size_t>(length, length_)); }

  constexpr size_t Length() const noexcept { return length_; }
  constexpr bool Empty() const noexcept { return length_ == 0; }
  constexpr std::string_view View() const noexcept { return {chars_.data(), length_}; }
  constexpr operator std::string_view() const noexcept { return View(); }  // NOLINT
  std::string Str() const { return std::string(View()); }

  // 0-based; positions at or past the length read as 0.
  constexpr uint8_t At(size_t i) const noexcept { return i < length_ ? static_cast<uint8_t>(chars_[i]) : 0; }
  constexpr void Set(size_t i, char c) noexcept {
    if (i < length_) chars_[i] = c;
  }

  template <size_t M>
  constexpr bool operator==(const CountedString<M>& other) const noexcept { return View() == other.View(); }
  constexpr bool operator==(std::string_view other) const noexcept { return View() == other; }

 private:
  uint8_t length_ = 0;
  std::array<char, N> chars_{};
};

// The common text of up to 255 characters.
using Text = CountedString<255>;

}  // namespace text
