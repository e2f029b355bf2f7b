// The faults of inpc check as text: one line each in the form compilers use
// (FILE:LINE: where: message), so that editors can jump to the line, or one
// JSON object a line for other tools. Texts come in code page 437 and go out
// as UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "dataFileCheck.h"

namespace inpc {

// "screen 4 EXTERIOR WALLS", "case 2": a number with the description's word
// for it (code page 437) after it, when there is one.
std::string Named(std::string_view what, int number, const std::string& name);

// The lines of one fault, each ended by "\n". `fileName` as the user gave it.
// An unmet rule group is followed by a line for each of its rules.
std::string FaultLines(const std::string& fileName, const DataFault& fault);

// One JSON object on one line, ended by "\n".
std::string FaultJson(const std::string& fileName, const DataFault& fault);

}  // namespace inpc
