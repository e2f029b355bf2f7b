#include "csvText.h"

#include <algorithm>
#include <array>

namespace inpc {
namespace {

// What ends an unquoted field, or may not stand in one: a table, as the
// test of four bytes for every byte of a field cost more than the rest.
constexpr std::array<bool, 256> kSpecial = [] {
  std::array<bool, 256> special{};
  for (const char c : {',', '\r', '\n', '"'}) special[static_cast<unsigned char>(c)] = true;
  return special;
}();
bool Special(char c) { return kSpecial[static_cast<unsigned char>(c)]; }

}  // namespace

void AppendCsvField(std::string& out, std::string_view text) {
  bool plain = true;
  for (const char c : text) plain = plain && !Special(c);
  if (plain) {
    out.append(text);
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

bool NextCsvRecord(std::string_view text, size_t& at, int& line, CsvRecord& record, std::string& error) {
  auto& fields = record.fields;
  fields.clear();
  if (at >= text.size()) return false;
  ++line;
  size_t copies = 0;  // of record.unquoted in use; the strings are filled again, not made anew
  for (;;) {
    if (at < text.size() && text[at] == '"') {
      const size_t start = ++at;
      std::string* copy = nullptr;  // made at the first doubled quote
      for (;;) {
        const size_t quote = text.find('"', at);
        if (quote == std::string_view::npos) {
          error = "a quoted field without its closing quote";
          return false;
        }
        const std::string_view part = text.substr(at, quote - at);
        line += static_cast<int>(std::count(part.begin(), part.end(), '\n'));
        at = quote + 1;
        if (at < text.size() && text[at] == '"') {
          if (copy == nullptr) {
            if (copies == record.unquoted.size()) record.unquoted.emplace_back();
            copy = &record.unquoted[copies++];
            copy->clear();
          }
          copy->append(part).push_back('"');
          ++at;
          continue;
        }
        if (copy == nullptr) {
          fields.push_back(text.substr(start, quote - start));
        } else {
          copy->append(part);
          fields.push_back(*copy);
        }
        break;
      }
      if (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n') {
        error = "text after a quoted field's closing quote";
        return false;
      }
    } else {
      size_t end = at;
      while (end < text.size() && !Special(text[end])) ++end;
      if (end < text.size() && text[end] == '"') {
        error = "a quote inside a field that does not start with one";
        return false;
      }
      fields.push_back(text.substr(at, end - at));
      at = end;
    }
    if (at >= text.size()) break;
    const char c = text[at++];
    if (c == ',') continue;
    if (c == '\r' && at < text.size() && text[at] == '\n') ++at;
    break;
  }
  return true;
}

}  // namespace inpc
