#include "platform/commandLine.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct QuotingCase {
  std::vector<std::string> words;
  std::string line;
};

TEST(CommandLineTest, EachWordStaysOneArgument) {
  const QuotingCase cases[] = {
      {{"lp", "-d", "office"}, "lp -d office"},
      {{"C:\\Program Files\\x.exe", "a b"}, "\"C:\\Program Files\\x.exe\" \"a b\""},
      {{"print", ""}, "print \"\""},
      {{"say", "he said \"hi\""}, "say \"he said \\\"hi\\\"\""},
      {{"dir", "C:\\a b\\"}, "dir \"C:\\a b\\\\\""},
      {{"x", "back\\\\\"quote"}, "x \"back\\\\\\\\\\\"quote\""},
      {{"x", "C:\\plain\\path"}, "x C:\\plain\\path"},
      {{"x", "a&b|c>d"}, "x a&b|c>d"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& w : c.words) shown += "[" + w + "]";
    EXPECT_EQ(QuotedCommandLine(c.words), c.line) << shown;
  }
}

}  // namespace
}  // namespace platform
