#include "checkReport.h"

#include <string_view>
#include <vector>

#include "cp437.h"
#include "jsonText.h"

namespace inpc {
namespace {

constexpr std::string_view kStrayLineMessage =
    "An error was detected in the data file, most likely an invalid card number: ";

std::string Location(const std::string& fileName, int line) {
  return fileName + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": ";
}

// "screen 4 EXTERIOR WALLS, case 2, wall 3": where the editor shows the page,
// named as the screen's header counts it: the alternative where the screen
// takes more than one, the page likewise (not for an alternative as a whole).
std::string PagePlace(const DataFault& fault) {
  std::string place = Named("screen", fault.screen, fault.screenTitle);
  if (fault.alternativeCounted) place += ", " + Named(fault.alternativeLabel, fault.alternative, "");
  if (fault.page > 0 && fault.pageCounted) place += ", " + Named(fault.pageLabel, fault.page, "");
  return place;
}

std::string FieldList(const std::vector<RuleField>& fields, bool wantFilled) {
  std::string text;
  for (const RuleField& field : fields) {
    if (!text.empty()) text += ", ";
    text += Named("field", field.field, field.name);
    if (field.filled != wantFilled) text += field.filled ? " (filled)" : " (empty)";
  }
  return text;
}

std::string RuleLine(const RuleNeeds& rule, size_t number, size_t count) {
  std::string text = "  rule " + std::to_string(number) + " of " + std::to_string(count) + ":";
  if (!rule.filled.empty()) text += " needs filled: " + FieldList(rule.filled, true);
  if (!rule.filled.empty() && !rule.empty.empty()) text += ";";
  if (!rule.empty.empty()) text += " needs empty: " + FieldList(rule.empty, false);
  return text;
}

// A stray line is quoted as far as a screen line goes (a file that is no
// data file at all has lines of any length); the JSON text holds it whole.
constexpr size_t kQuotedLineLength = 80;

std::string Message(const DataFault& fault) {
  if (fault.kind != DataFault::Kind::kStrayLine) return Cp437ToUtf8(fault.message);
  std::string quoted = Cp437ToUtf8(fault.message.substr(0, kQuotedLineLength));
  if (fault.message.size() > kQuotedLineLength) quoted += "...";
  return std::string(kStrayLineMessage) + quoted;
}

std::string Json(std::string_view text) { return JsonString(text); }

std::string JsonFields(const std::vector<RuleField>& fields) {
  std::string text = "[";
  for (const RuleField& field : fields) {
    if (text.size() > 1) text += ",";
    text += "{\"field\":" + std::to_string(field.field) + ",\"name\":" + Json(Cp437ToUtf8(field.name)) +
            ",\"filled\":" + (field.filled ? "true" : "false") + "}";
  }
  return text + "]";
}

std::string_view KindName(DataFault::Kind kind) {
  switch (kind) {
    case DataFault::Kind::kField: return "field";
    case DataFault::Kind::kRules: return "rules";
    case DataFault::Kind::kPage: return "page";
    case DataFault::Kind::kStrayLine: return "card";
    case DataFault::Kind::kMemory: return "memory";
  }
  return "field";
}

}  // namespace

std::string Named(std::string_view what, int number, const std::string& name) {
  std::string text = std::string(what) + " " + std::to_string(number);
  if (!name.empty()) text += " " + Cp437ToUtf8(name);
  return text;
}

std::string FaultLines(const std::string& fileName, const DataFault& fault) {
  const std::string location = Location(fileName, fault.line);
  switch (fault.kind) {
    case DataFault::Kind::kField:
      return location + PagePlace(fault) + ", " + Named("field", fault.field, fault.fieldName) + ": " + Message(fault) +
             "\n";
    case DataFault::Kind::kPage:
    case DataFault::Kind::kRules: {
      std::string lines = location + PagePlace(fault) + ": " + Message(fault) + "\n";
      for (size_t r = 0; r < fault.rules.size(); ++r)
        lines += location + RuleLine(fault.rules[r], r + 1, fault.rules.size()) + "\n";
      return lines;
    }
    case DataFault::Kind::kStrayLine:
    case DataFault::Kind::kMemory:
      break;
  }
  return location + Message(fault) + "\n";
}

std::string FaultJson(const std::string& fileName, const DataFault& fault) {
  std::string json = "{\"file\":" + Json(fileName) +
                     ",\"line\":" + (fault.line > 0 ? std::to_string(fault.line) : std::string("null")) +
                     ",\"kind\":" + Json(KindName(fault.kind));
  if (fault.kind == DataFault::Kind::kField || fault.kind == DataFault::Kind::kRules ||
      fault.kind == DataFault::Kind::kPage) {
    json += ",\"screen\":" + std::to_string(fault.screen) + ",\"screenTitle\":" + Json(Cp437ToUtf8(fault.screenTitle)) +
            ",\"alternative\":" + std::to_string(fault.alternative) +
            ",\"alternativeLabel\":" + Json(Cp437ToUtf8(fault.alternativeLabel)) +
            ",\"page\":" + std::to_string(fault.page) + ",\"pageLabel\":" + Json(Cp437ToUtf8(fault.pageLabel));
  }
  if (fault.kind == DataFault::Kind::kField)
    json += ",\"field\":" + std::to_string(fault.field) + ",\"fieldName\":" + Json(Cp437ToUtf8(fault.fieldName));
  json += ",\"message\":" + Json(Message(fault));
  if (fault.kind == DataFault::Kind::kStrayLine) json += ",\"text\":" + Json(Cp437ToUtf8(fault.message));
  if (fault.kind == DataFault::Kind::kRules) {
    json += ",\"rules\":[";
    for (size_t r = 0; r < fault.rules.size(); ++r) {
      if (r > 0) json += ",";
      json += "{\"needsFilled\":" + JsonFields(fault.rules[r].filled) +
              ",\"needsEmpty\":" + JsonFields(fault.rules[r].empty) + "}";
    }
    json += "]";
  }
  return json + "}\n";
}

}  // namespace inpc
