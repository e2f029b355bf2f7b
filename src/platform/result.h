// A value, or the error that kept an operation from giving one. The error of
// a result that holds a value is the error type's own empty value (no DOS
// error, no message).
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace platform {

template <typename T, typename E>
class Result {
 public:
  Result(T value) : state_(std::move(value)) {}  // NOLINT: implicit on purpose
  Result(E error) : state_(std::move(error)) {}  // NOLINT

  bool Ok() const noexcept { return std::holds_alternative<T>(state_); }
  explicit operator bool() const noexcept { return Ok(); }
  E Error() const { return Ok() ? E{} : std::get<E>(state_); }
  T& Value() & { return std::get<T>(state_); }
  const T& Value() const& { return std::get<T>(state_); }
  T&& Value() && { return std::get<T>(std::move(state_)); }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }

 private:
  std::variant<T, E> state_;
};

// Why something cannot be done, in words for the user (empty: no problem).
struct Problem {
  std::string message;
};

}  // namespace platform
