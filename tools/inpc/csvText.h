// CSV as spreadsheets write it (RFC 4180): records of fields separated by
// commas, a field in double quotes when it holds a comma, a quote or a line
// end, a quote inside doubled. Records end in CR LF; a lone LF is taken too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace inpc {

// The field as CSV writes it, appended to `out`.
void AppendCsvField(std::string& out, std::string_view text);

// Reads the record at `at` into `fields` and moves `at` past it; `line`
// counts the lines read (the record's first line is line + 1 on entry).
// False at the end of the text, or with `error` set for a quoted field that
// does not end or a quote inside an unquoted field.
bool NextCsvRecord(std::string_view text, size_t& at, int& line, std::vector<std::string>& fields, std::string& error);

}  // namespace inpc
