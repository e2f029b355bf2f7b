// vaduvoz --report: the way back for a calculation program in any language.
// Started by the root, the program runs this command to leave its message
// and its requests in the root memory that QEL_ROOT_MEMORY names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "zerudaro/calcRoot.h"

namespace vaduvoz {

inline constexpr const char* kReportOption = "--report";

struct ReportRequest {
  std::string message;
  std::optional<std::uint16_t> line;  // with it, the position request
  std::uint16_t field = 1;
  bool runAgain = false;
  friend bool operator==(const ReportRequest&, const ReportRequest&) = default;
};

struct ParsedReport {
  std::optional<ReportRequest> request;
  std::string error;  // in words, when there is no request
};

// The arguments after --report: [--line LINE [--field FIELD]] [--run-again]
// MESSAGE, the numbers 1 to 65535.
ParsedReport ParseReportArguments(const std::vector<std::string>& arguments);

// Writes the request into the root memory; false when the program was not
// started by the root.
bool WriteReport(const ReportRequest& request, zerudaro::CalcRoot& root);

// The whole command: 0 when the report was left, 1 when there is no root
// memory to leave it in, 2 for arguments it cannot read (each said on
// standard error).
int RunReportCommand(const std::vector<std::string>& arguments);

}  // namespace vaduvoz
