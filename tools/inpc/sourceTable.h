// Reading one table of a TOML source with the checks every member needs:
// its type, its range or capacity, and no key that the table does not know.
// The first fault ends the compile with a SourceFailure that names the file,
// the line and the member.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <toml++/toml.h>

#include "text/real6.h"

namespace inpc {

struct SourceError {
  std::string file;
  uint32_t line = 0;
  uint32_t column = 0;
  std::string where;  // "screen 2, field 5 (Floor area), high"
  std::string message;

  std::string Text() const;
};

class SourceFailure : public std::runtime_error {
 public:
  explicit SourceFailure(SourceError e) : std::runtime_error(e.Text()), error(std::move(e)) {}
  SourceError error;
};

class SourceTable {
 public:
  SourceTable(const toml::table& table, std::string file, std::string where)
      : table_(table), file_(std::move(file)), where_(std::move(where)) {}

  const toml::table& Table() const { return table_; }
  const std::string& File() const { return file_; }
  const std::string& Where() const { return where_; }

  // Fails on the first key not in the list.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;
  bool Has(std::string_view key) const { return table_.contains(key); }

  // A text converted to code page 437, at most capacity bytes.
  std::string Text(std::string_view key, size_t capacity, std::string_view fallback = {}) const;
  // A byte switch: true, false, or a number 0 to 255 for other stored values.
  uint8_t Switch(std::string_view key, uint8_t fallback) const;
  int64_t Integer(std::string_view key, int64_t low, int64_t high, int64_t fallback) const;
  // A decimal number stored as the nearest six-byte real, or the raw form.
  text::Real6 Number(std::string_view key) const;
  const toml::array* Array(std::string_view key) const;
  // The table under key, as an array of tables (an absent key is empty).
  const toml::array* TableArray(std::string_view key) const;

  // The error at a member, or at the table itself when the member is absent.
  SourceError ErrorAt(std::string_view key, const std::string& message) const;
  [[noreturn]] void Fail(std::string_view key, const std::string& message) const;
  [[noreturn]] void FailAt(const toml::node& node, std::string_view member, const std::string& message) const;
  [[noreturn]] void FailHere(const std::string& message) const;  // at the table itself

  // Text conversion and capacity check of a string node (also for array items).
  std::string TextOf(const toml::node& node, std::string_view member, size_t capacity) const;
  text::Real6 NumberOf(const toml::node& node, std::string_view member) const;
  int64_t IntegerOf(const toml::node& node, std::string_view member, int64_t low, int64_t high) const;

 private:
  std::string Member(std::string_view key) const;
  const toml::table& table_;
  std::string file_;
  std::string where_;
};

}  // namespace inpc
