// What loading a description reports when it cannot go on: one plain
// sentence naming the file, and a small result type carrying a value or it.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace description {

struct DescriptionError {
  std::string message;
  friend bool operator==(const DescriptionError&, const DescriptionError&) = default;
};

template <typename T>
class DescriptionResult {
 public:
  DescriptionResult(T value) : state_(std::move(value)) {}             // NOLINT: implicit on purpose
  DescriptionResult(DescriptionError error) : state_(std::move(error)) {}  // NOLINT

  bool Ok() const noexcept { return std::holds_alternative<T>(state_); }
  explicit operator bool() const noexcept { return Ok(); }
  const DescriptionError& Error() const { return std::get<DescriptionError>(state_); }
  T& Value() & { return std::get<T>(state_); }
  const T& Value() const& { return std::get<T>(state_); }
  T&& Value() && { return std::get<T>(std::move(state_)); }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }

 private:
  std::variant<T, DescriptionError> state_;
};

struct Loaded {};
using DescriptionStatus = DescriptionResult<Loaded>;
inline DescriptionStatus DescriptionOk() { return Loaded{}; }

}  // namespace description
