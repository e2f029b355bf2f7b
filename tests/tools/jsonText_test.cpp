// The JSON reader and writer of inpc: strings quoted and read back, values
// passed over whole, and each kind of broken document told at its line.
#include <gtest/gtest.h>

#include "inpc/csvText.h"
#include "inpc/jsonText.h"

namespace inpc_test {
namespace {

// A document that is one array of scalars, each read; the texts joined by "|".
std::string Scalars(std::string_view text, std::string& error) {
  inpc::JsonReader json(text);
  std::string out;
  inpc::JsonScalar scalar;
  if (json.BeginArray()) {
    while (json.NextElement()) {
      if (!json.Scalar(scalar)) break;
      out += (out.empty() ? "" : "|") + scalar.text;
    }
  }
  if (!json.Failed()) json.AtEnd();
  error = json.Failed() ? std::to_string(json.Line()) + ": " + json.Error() : "";
  return out;
}

TEST(JsonTextTest, ScalarsAndTheirFaults) {
  struct Case {
    std::string text, values, error;
  };
  const std::vector<Case> cases = {
      {R"(["a", "b\"\\\/\n\t", 12, -0.5e+3, true, null])", "a|b\"\\/\n\t|12|-0.5e+3||", ""},
      // A character beyond the basic plane comes as two escapes.
      {R"(["\u00e9\ud83d\ude00"])", "\xC3\xA9\xF0\x9F\x98\x80", ""},
      {"[]", "", ""},
      {"[1,]", "1", "1: expected a value"},
      {"[1 2]", "1", "1: expected \",\" or \"]\" in an array"},
      {"[\n\n\"open", "", "3: a string without its closing quote"},
      {"[\"a\tb\"]", "", "1: a control character in a string (write it as \\u00XX)"},
      {R"(["\x"])", "", "1: an unknown escape \\x in a string"},
      {R"(["\ud800"])", "", "1: a lone high surrogate in a \\u escape"},
      {R"(["\u12"])", "", "1: a \\u escape without four hexadecimal digits"},
      {"[01]", "0", "1: expected \",\" or \"]\" in an array"},
      {"[-]", "", "1: a number without digits"},
      {"[1.]", "", "1: a number without digits after its point"},
      {"[tru]", "", "1: expected a value"},
      {"[1] x", "1", "1: more after the end of the document"},
      {"{}", "", "1: expected an array"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_EQ(Scalars(c.text, error), c.values);
    EXPECT_EQ(error, c.error);
  }
}

TEST(JsonTextTest, SkipPassesOverAValueWhole) {
  inpc::JsonReader json(R"({"a": {"b": [1, {"c": []}, "x"]}, "d\u0041": 2})");
  std::string_view key;
  inpc::JsonScalar scalar;
  ASSERT_TRUE(json.BeginObject());
  ASSERT_TRUE(json.NextMember(key));
  EXPECT_EQ(key, "a");
  ASSERT_TRUE(json.Skip());
  ASSERT_TRUE(json.NextMember(key));
  EXPECT_EQ(key, "dA");  // a key with an escape
  ASSERT_TRUE(json.Scalar(scalar));
  EXPECT_EQ(scalar.text, "2");
  EXPECT_FALSE(json.NextMember(key));
  EXPECT_TRUE(json.AtEnd());

  // Mismatched brackets and a nesting past the limit are faults, not crashes.
  for (const std::string& text : {std::string(R"([{"a": 1]])"), std::string(200, '[')}) {
    inpc::JsonReader broken(text);
    EXPECT_FALSE(broken.Skip());
    EXPECT_TRUE(broken.Failed());
  }
}

TEST(JsonTextTest, StringsWrittenAsTheReaderReadsThem) {
  const std::string text = std::string("a\"b\\c\x01\x1F") + "\xC3\xA9";
  const std::string quoted = inpc::JsonString(text);
  EXPECT_EQ(quoted, "\"a\\\"b\\\\c\\u0001\\u001f\xC3\xA9\"");
  std::string error;
  EXPECT_EQ(Scalars("[" + quoted + "]", error), text);
  EXPECT_EQ(error, "");
}

TEST(CsvTextTest, RecordsAndFields) {
  std::string csv;
  for (const std::string field : {"plain", "a,b", "say \"hi\"", "two\r\nlines", "\"", ""}) {
    inpc::AppendCsvField(csv, field);
    csv += ',';
  }
  csv.back() = '\n';
  EXPECT_EQ(csv, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\",\"\"\"\",\n");
  csv += "x\r\nlast";
  size_t at = 0;
  int line = 0;
  inpc::CsvRecord record;
  const auto& fields = record.fields;
  std::string error;
  ASSERT_TRUE(inpc::NextCsvRecord(csv, at, line, record, error));
  // Two fields with doubled quotes: the second one's copy leaves the first one's standing.
  EXPECT_EQ(fields, (std::vector<std::string_view>{"plain", "a,b", "say \"hi\"", "two\r\nlines", "\"", ""}));
  EXPECT_EQ(line, 2);  // the record took two lines
  ASSERT_TRUE(inpc::NextCsvRecord(csv, at, line, record, error));
  EXPECT_EQ(fields, std::vector<std::string_view>{"x"});
  ASSERT_TRUE(inpc::NextCsvRecord(csv, at, line, record, error));
  EXPECT_EQ(fields, std::vector<std::string_view>{"last"});
  EXPECT_EQ(line, 4);
  EXPECT_FALSE(inpc::NextCsvRecord(csv, at, line, record, error));
  EXPECT_EQ(error, "");

  for (const auto& [text, wanted] : std::vector<std::pair<std::string, std::string>>{
           {"a\"b", "a quote inside a field that does not start with one"},
           {"\"ab\"c", "text after a quoted field's closing quote"},
           {"\"ab", "a quoted field without its closing quote"}}) {
    at = 0;
    error.clear();
    EXPECT_FALSE(inpc::NextCsvRecord(text, at, line, record, error));
    EXPECT_EQ(error, wanted) << text;
  }
}

}  // namespace
}  // namespace inpc_test
