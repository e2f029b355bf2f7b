// inpc export's three forms of a data file's values, in UTF-8: one JSON
// document, CSV with a row a value, and one line a value for reading and for
// git's textconv.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "dataValues.h"
#include "description/programDescription.h"

namespace inpc {

enum class ExportFormat { kJson, kCsv, kLines };

// `program` is the description's name (its file name without extension),
// UTF-8. The text is handed to `write` in pieces, in order.
void ExportValues(const description::ProgramDescription& description, std::string_view program, const DataValues& values,
                  ExportFormat format, const std::function<void(std::string_view)>& write);
// The same, whole.
std::string ExportValues(const description::ProgramDescription& description, std::string_view program,
                         const DataValues& values, ExportFormat format);

// The CSV header row's columns, in order, as import reads them back.
inline constexpr std::string_view kCsvHeader = "screen,title,alternative,page,field,name,value,units";
// The name in the row of screen 0 that holds the unit system.
inline constexpr std::string_view kUnitSystemRowName = "unit system";

}  // namespace inpc
