// CSV as spreadsheets write it (RFC 4180): records of fields separated by
// commas, a field in double quotes when it holds a comma, a quote or a line
// end, a quote inside doubled. Records end in CR LF; a lone LF is taken too.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace inpc {

// The field as CSV writes it, appended to `out`.
void AppendCsvField(std::string& out, std::string_view text);

// One record's fields, as views: of the text itself, or of the record's own
// copies where a quoted field held doubled quotes. They stand until the
// next record is read into it.
struct CsvRecord {
  std::vector<std::string_view> fields;
  std::deque<std::string> unquoted;  // a deque: a copy added moves none before it
};

// Reads the record at `at` into `record` and moves `at` past it; `line`
// counts the lines read (the record's first line is line + 1 on entry).
// False at the end of the text, or with `error` set for a quoted field that
// does not end or a quote inside an unquoted field.
bool NextCsvRecord(std::string_view text, size_t& at, int& line, CsvRecord& record, std::string& error);

}  // namespace inpc
