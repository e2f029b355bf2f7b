// vaduvoz --report: its arguments, and what it leaves in the root memory.
#include "vaduvoz/reportCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "root/rootBlock.h"
#include "support/rootBlockFixture.h"

namespace vaduvoz {
namespace {

using root::RootBlock;

ReportRequest Message(std::string text) {
  ReportRequest r;
  r.message = std::move(text);
  return r;
}
ReportRequest At(std::string text, uint16_t line, uint16_t field) {
  ReportRequest r = Message(std::move(text));
  r.line = line;
  r.field = field;
  return r;
}

TEST(ReportCommandTest, ArgumentsReadOrRefusedInWords) {
  ReportRequest again = Message("NO ERRORS");
  again.runAgain = true;
  struct Case {
    std::vector<std::string> arguments;
    std::optional<ReportRequest> request;
    std::string error;
  } cases[] = {
      {{"NO ERRORS"}, Message("NO ERRORS"), ""},
      {{""}, Message(""), ""},
      {{"--line", "13", "--field", "4", "WINDOW TOO LARGE"}, At("WINDOW TOO LARGE", 13, 4), ""},
      {{"BAD", "--line", "7"}, At("BAD", 7, 1), ""},
      {{"--run-again", "NO ERRORS"}, again, ""},
      {{}, std::nullopt, "the message is missing"},
      {{"--line", "3"}, std::nullopt, "the message is missing"},
      {{"TWO", "WORDS"}, std::nullopt, "one message only (quote a message of several words)"},
      {{"--line"}, std::nullopt, "--line needs a number"},
      {{"--line", "0", "X"}, std::nullopt, "--line 0: not a number from 1 to 65535"},
      {{"--line", "65536", "X"}, std::nullopt, "--line 65536: not a number from 1 to 65535"},
      {{"--field", "2x", "X"}, std::nullopt, "--field 2x: not a number from 1 to 65535"},
      {{"--field", "2", "X"}, std::nullopt, "--field goes with --line"},
      {{"--lines", "2", "X"}, std::nullopt, "unknown option --lines"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& a : c.arguments) shown += "[" + a + "]";
    const ParsedReport parsed = ParseReportArguments(c.arguments);
    EXPECT_EQ(parsed.request, c.request) << shown;
    EXPECT_EQ(parsed.error, c.error) << shown;
  }
}

TEST(ReportCommandTest, TheReportLandsInTheRootsBlock) {
  std::error_code error;
  auto memory = platform::RootMemory::Create(error);
  ASSERT_TRUE(memory) << error.message();
  RootBlock block = testing_support::RootBlockIn(*memory);
  ReportRequest request = At("WINDOW AREA OF ROOM 2 EXCEEDS ITS FLOOR AREA", 5, 4);
  request.runAgain = true;
  zerudaro::CalcRoot root = zerudaro::CalcRoot::AttachTo(memory->Path());
  ASSERT_TRUE(WriteReport(request, root));
  EXPECT_EQ(block.Get(RootBlock::message).View(), "WINDOW AREA OF ROOM 2 EXCEEDS ITS FLOOR AREA");
  EXPECT_EQ(block.Get(RootBlock::positionLine), 5);
  EXPECT_EQ(block.Get(RootBlock::currentField), 4);
  EXPECT_TRUE(block.IsSet(RootBlock::positionRequest));
  EXPECT_TRUE(block.IsSet(RootBlock::runAgainRequest));

  // A message alone asks for no position.
  RootBlock fresh = testing_support::RootBlockIn(*memory);
  fresh.Set(RootBlock::positionRequest, 0);
  ASSERT_TRUE(WriteReport(Message("NO ERRORS"), root));
  EXPECT_EQ(fresh.Get(RootBlock::message).View(), "NO ERRORS");
  EXPECT_FALSE(fresh.IsSet(RootBlock::positionRequest));

  zerudaro::CalcRoot none;
  EXPECT_FALSE(WriteReport(request, none));
}

}  // namespace
}  // namespace vaduvoz
