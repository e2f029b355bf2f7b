#include "reportCommand.h"

#include <charconv>
#include <cstdio>

namespace vaduvoz {
namespace {

constexpr int kNotStarted = 1;
constexpr int kBadArguments = 2;

std::optional<std::uint16_t> ReadNumber(const std::string& text) {
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1 || value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

}  // namespace

ParsedReport ParseReportArguments(const std::vector<std::string>& arguments) {
  ReportRequest request;
  std::optional<std::string> message;
  bool fieldGiven = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--line" || argument == "--field") {
      if (i + 1 == arguments.size()) return {std::nullopt, argument + " needs a number"};
      const auto number = ReadNumber(arguments[++i]);
      if (!number) return {std::nullopt, argument + " " + arguments[i] + ": not a number from 1 to 65535"};
      if (argument == "--line") {
        request.line = *number;
      } else {
        request.field = *number;
        fieldGiven = true;
      }
    } else if (argument == "--run-again") {
      request.runAgain = true;
    } else if (argument.starts_with("--")) {
      return {std::nullopt, "unknown option " + argument};
    } else if (message) {
      return {std::nullopt, "one message only (quote a message of several words)"};
    } else {
      message = argument;
    }
  }
  if (!message) return {std::nullopt, "the message is missing"};
  if (fieldGiven && !request.line) return {std::nullopt, "--field goes with --line"};
  request.message = *message;
  return {request, {}};
}

bool WriteReport(const ReportRequest& request, zerudaro::CalcRoot& root) {
  if (!root.Started()) return false;
  root.SetMessage(request.message);
  if (request.line) root.RequestPosition(*request.line, request.field);
  if (request.runAgain) root.RequestRunAgain();
  return true;
}

int RunReportCommand(const std::vector<std::string>& arguments) {
  const ParsedReport parsed = ParseReportArguments(arguments);
  if (!parsed.request) {
    std::fprintf(stderr,
                 "vaduvoz --report: %s\n"
                 "usage: vaduvoz --report [--line LINE [--field FIELD]] [--run-again] MESSAGE\n",
                 parsed.error.c_str());
    return kBadArguments;
  }
  zerudaro::CalcRoot root = zerudaro::CalcRoot::Attach();
  if (!WriteReport(*parsed.request, root)) {
    std::fprintf(stderr, "vaduvoz --report: not started by vaduvoz (%s names no root memory)\n",
                 zerudaro::rootLayout::kVariable);
    return kNotStarted;
  }
  return 0;
}

}  // namespace vaduvoz
