#include "csvText.h"

#include <algorithm>

namespace inpc {
namespace {

// What ends an unquoted field, or may not stand in one.
bool Special(char c) { return c == ',' || c == '\r' || c == '\n' || c == '"'; }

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

bool NextCsvRecord(std::string_view text, size_t& at, int& line, std::vector<std::string>& fields, std::string& error) {
  if (at >= text.size()) {
    fields.clear();
    return false;
  }
  ++line;
  // The strings of the record before are filled again, not made anew.
  size_t count = 0;
  for (;;) {
    if (count == fields.size()) fields.emplace_back();
    std::string& field = fields[count++];
    field.clear();
    if (at < text.size() && text[at] == '"') {
      ++at;
      for (;;) {
        const size_t quote = text.find('"', at);
        if (quote == std::string_view::npos) {
          fields.resize(count - 1);
          error = "a quoted field without its closing quote";
          return false;
        }
        const std::string_view part = text.substr(at, quote - at);
        for (const char c : part) line += c == '\n';
        field.append(part);
        at = quote + 1;
        if (at < text.size() && text[at] == '"') {
          field += '"';
          ++at;
          continue;
        }
        break;
      }
      if (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n') {
        fields.resize(count - 1);
        error = "text after a quoted field's closing quote";
        return false;
      }
    } else {
      size_t end = at;
      while (end < text.size() && !Special(text[end])) ++end;
      if (end < text.size() && text[end] == '"') {
        fields.resize(count - 1);
        error = "a quote inside a field that does not start with one";
        return false;
      }
      field.assign(text.substr(at, end - at));
      at = end;
    }
    if (at >= text.size()) break;
    const char c = text[at++];
    if (c == ',') continue;
    if (c == '\r' && at < text.size() && text[at] == '\n') ++at;
    break;
  }
  fields.resize(count);
  return true;
}

}  // namespace inpc
