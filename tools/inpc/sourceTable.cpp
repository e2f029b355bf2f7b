#include "sourceTable.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "cp437.h"
#include "real6Text.h"

namespace inpc {

std::string SourceError::Text() const {
  std::string out = file;
  if (line > 0) out += ":" + std::to_string(line) + ":" + std::to_string(column);
  out += ": ";
  if (!where.empty()) out += where + ": ";
  return out + message;
}

namespace {

std::string TypeName(const toml::node& node) {
  switch (node.type()) {
    case toml::node_type::string: return "a text";
    case toml::node_type::integer: return "a whole number";
    case toml::node_type::floating_point: return "a number";
    case toml::node_type::boolean: return "true or false";
    case toml::node_type::array: return "a list";
    case toml::node_type::table: return "a table";
    default: return "a date or time";
  }
}

}  // namespace

std::string SourceTable::Member(std::string_view key) const {
  return where_.empty() ? std::string(key) : where_ + ", " + std::string(key);
}

// The position comes from the node, so a bad list item is reported where it stands and not where
// its list begins.
void SourceTable::FailAt(const toml::node& node, std::string_view member, const std::string& message) const {
  const auto& begin = node.source().begin;
  throw SourceFailure({file_, begin.line, begin.column, Member(member), message});
}

// Returns the error without throwing it; Fail is the throwing form. The braces fill SourceError in
// declaration order, and line and column share a type, so swapping those fields there would go
// unnoticed.
SourceError SourceTable::ErrorAt(std::string_view key, const std::string& message) const {
  const toml::node* node = table_.get(key);
  const auto& begin = node ? node->source().begin : table_.source().begin;
  return {file_, begin.line, begin.column, Member(key), message};
}

void SourceTable::Fail(std::string_view key, const std::string& message) const { throw SourceFailure(ErrorAt(key, message)); }

void SourceTable::FailHere(const std::string& message) const {
  const auto& begin = table_.source().begin;
  throw SourceFailure({file_, begin.line, begin.column, where_, message});
}

void SourceTable::AllowOnly(std::initializer_list<std::string_view> keys) const {
  // toml++ keeps the keys of a table sorted, so with two unknown keys the one reported is first by
  // name, not necessarily first in the file.
  for (const auto& [key, node] : table_) {
    bool known = false;
    for (auto k : keys) known = known || k == key.str();
    if (known) continue;
    std::string list;
    for (auto k : keys) list += (list.empty() ? "" : ", ") + std::string(k);
    FailAt(node, key.str(), "unknown member; allowed here: " + list);
  }
}

std::string SourceTable::TextOf(const toml::node& node, std::string_view member, size_t capacity) const {
  const auto* s = node.as_string();
  if (!s) FailAt(node, member, "is " + TypeName(node) + ", must be a text in quotes");
  std::string bad;
  const auto bytes = Utf8ToCp437(s->get(), &bad);
  if (!bytes) FailAt(node, member, "the character " + bad + " is not in code page 437");
  // Capacity is measured after conversion, in stored bytes: an accented letter that takes two
  // bytes in UTF-8 counts as one here.
  if (bytes->size() > capacity) {
    FailAt(node, member, "text of " + std::to_string(bytes->size()) + " characters is over the capacity of " +
                             std::to_string(capacity));
  }
  return *bytes;
}

std::string SourceTable::Text(std::string_view key, size_t capacity, std::string_view fallback) const {
  const toml::node* node = table_.get(key);
  // The fallback is returned as given, neither converted nor held to the capacity.
  if (!node) return std::string(fallback);
  return TextOf(*node, key, capacity);
}

uint8_t SourceTable::Switch(std::string_view key, uint8_t fallback) const {
  const toml::node* node = table_.get(key);
  if (!node) return fallback;
  if (const auto* b = node->as_boolean()) return b->get() ? 1 : 0;
  // Testing the type first keeps IntegerOf's narrower message away from other types; its range of
  // 0 to 255 makes the cast lossless.
  if (node->is_integer()) return static_cast<uint8_t>(IntegerOf(*node, key, 0, 255));
  FailAt(*node, key, "is " + TypeName(*node) + ", must be true, false or a byte value 0 to 255");
}

int64_t SourceTable::IntegerOf(const toml::node& node, std::string_view member, int64_t low, int64_t high) const {
  const auto* i = node.as_integer();
  if (!i) FailAt(node, member, "is " + TypeName(node) + ", must be a whole number " + std::to_string(low) + " to " + std::to_string(high));
  const int64_t v = i->get();
  // Both bounds are allowed values, and a number beyond them fails instead of being clamped.
  if (v < low || v > high) {
    FailAt(node, member, std::to_string(v) + " is outside the range " + std::to_string(low) + " to " + std::to_string(high));
  }
  return v;
}

int64_t SourceTable::Integer(std::string_view key, int64_t low, int64_t high, int64_t fallback) const {
  const toml::node* node = table_.get(key);
  if (!node) return fallback;
  return IntegerOf(*node, key, low, high);
}

text::Real6 SourceTable::NumberOf(const toml::node& node, std::string_view member) const {
  double value = 0;
  if (const auto* i = node.as_integer()) {
    value = static_cast<double>(i->get());
  } else if (const auto* f = node.as_floating_point()) {
    value = f->get();
  } else if (const auto* s = node.as_string()) {
    if (auto raw = ParseRawReal6(s->get())) return *raw;
    const std::string text(s->get());
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    if (!text.empty() && end == text.c_str() + text.size()) {
      FailAt(node, member, "write the number without quotes: " + std::string(member) + " = " + text);
    }
    FailAt(node, member, "\"" + text + "\" is not a number; write one without quotes, as in " + std::string(member) +
                             " = 12.5 (decompiled files may also hold the stored bytes, \"0x\" and six hex bytes)");
  } else {
    FailAt(node, member, "is " + TypeName(node) + ", must be a number");
  }
  const auto real = text::Real6::FromDouble(value);
  if (!real) FailAt(node, member, "the number is outside the range of a six-byte real (about 1.7e38)");
  return *real;
}

text::Real6 SourceTable::Number(std::string_view key) const {
  const toml::node* node = table_.get(key);
  if (!node) return text::Real6{};
  return NumberOf(*node, key);
}

const toml::array* SourceTable::Array(std::string_view key) const {
  const toml::node* node = table_.get(key);
  // Null means absent; a list written as [ ] gives a pointer to an empty array.
  if (!node) return nullptr;
  const auto* a = node->as_array();
  if (!a) FailAt(*node, key, "is " + TypeName(*node) + ", must be a list [ ... ]");
  return a;
}

const toml::array* SourceTable::TableArray(std::string_view key) const {
  const toml::array* a = Array(key);
  if (!a) return nullptr;
  // Checking the entries here lets callers treat them as tables without testing again.
  for (const auto& item : *a) {
    if (!item.is_table()) FailAt(item, key, "each entry must be a table ([[" + std::string(key) + "]] or { ... })");
  }
  return a;
}

}  // namespace inpc
