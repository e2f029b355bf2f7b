// The calculation programs' view of the root memory (the installed header
// zerudaro/calcRoot.h, standard C++ alone), which the stand-in calculation
// program also uses end to end: the same bytes as the root's own block.
#include "zerudaro/calcRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "root/rootBlock.h"
#include "root/rootLayout.h"
#include "support/rootBlockFixture.h"
#include "support/temporaryDirectory.h"

namespace zerudaro {
namespace {

using platform::RootMemory;
using root::RootBlock;

TEST(CalcRootTest, TheLayoutIsTheRootBlocksOwn) {
  struct Row {
    const char* name;
    std::streamoff header;
    uint16_t block;
  } rows[] = {
      {"positionRequest", rootLayout::kPositionRequest, RootBlock::positionRequest.offset},
      {"positionLine", rootLayout::kPositionLine, RootBlock::positionLine.offset},
      {"currentField", rootLayout::kCurrentField, RootBlock::currentField.offset},
      {"message", rootLayout::kMessage, RootBlock::message.offset},
      {"runAgainRequest", rootLayout::kRunAgainRequest, RootBlock::runAgainRequest.offset},
      {"metricUnits", rootLayout::kMetricUnits, RootBlock::metricUnits.offset},
  };
  for (const Row& row : rows) EXPECT_EQ(row.header, row.block) << row.name;
  EXPECT_EQ(rootLayout::kMessageCapacity, 80u);
  EXPECT_EQ(rootLayout::kMarkerSet, root::kMarkerSet);
  EXPECT_EQ(rootLayout::kFileSize, RootMemory::kSize);
  EXPECT_EQ(rootLayout::kBlockSegmentWord, root::Psp::rootSegment.offset);
  EXPECT_STREQ(rootLayout::kVariable, platform::kRootMemoryVariable);
}

TEST(CalcRootTest, ReachesTheFieldsOfTheRootsBlock) {
  std::error_code error;
  auto memory = RootMemory::Create(error);
  ASSERT_TRUE(memory) << error.message();
  RootBlock block = testing_support::RootBlockIn(*memory);
  block.Set(RootBlock::message, "left by the input system");
  block.Set(RootBlock::metricUnits, 1);

  setenv(platform::kRootMemoryVariable, memory->Path().c_str(), 1);
  CalcRoot calc = CalcRoot::Attach();
  unsetenv(platform::kRootMemoryVariable);
  ASSERT_TRUE(calc.Started());
  EXPECT_EQ(calc.Message(), "left by the input system");
  EXPECT_TRUE(calc.MetricUnits());
  calc.SetMessage(std::string(90, 'E'));
  calc.RequestPosition(42, 3);
  calc.RequestRunAgain();
  EXPECT_EQ(block.Get(RootBlock::message).View(), std::string(80, 'E'));
  EXPECT_EQ(block.Get(RootBlock::positionLine), 42);
  EXPECT_EQ(block.Get(RootBlock::currentField), 3);
  EXPECT_TRUE(block.IsSet(RootBlock::positionRequest));
  EXPECT_TRUE(block.IsSet(RootBlock::runAgainRequest));
  EXPECT_EQ(calc.PositionRequest(), root::kMarkerSet);
  EXPECT_EQ(calc.PositionLine(), 42);
  EXPECT_EQ(calc.CurrentField(), 3);
  EXPECT_EQ(calc.Message(), std::string(80, 'E'));
}

TEST(CalcRootTest, WithoutTheRootNothingIsKept) {
  testing_support::TemporaryDirectory dir{"zerudaro-calcroot"};
  const std::string wrongSize = dir / "short";
  std::ofstream(wrongSize, std::ios::binary) << std::string(100, '\x10');
  const std::string noBlock = dir / "zeros";  // the PSP word 0xFE is 0
  std::ofstream(noBlock, std::ios::binary) << std::string(RootMemory::kSize, '\0');
  struct Case {
    const char* name;
    CalcRoot calc;
  } cases[] = {
      {"no root", CalcRoot()},
      {"no such file", CalcRoot::AttachTo(dir / "missing")},
      {"a file of another size", CalcRoot::AttachTo(wrongSize)},
      {"no block named", CalcRoot::AttachTo(noBlock)},
  };
  for (Case& c : cases) {
    EXPECT_FALSE(c.calc.Started()) << c.name;
    c.calc.SetMessage("lost");
    c.calc.RequestPosition(1, 1);
    EXPECT_EQ(c.calc.Message(), "") << c.name;
    EXPECT_EQ(c.calc.PositionRequest(), 0) << c.name;
  }
  std::ifstream in(noBlock, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), std::string(RootMemory::kSize, '\0'));
}

}  // namespace
}  // namespace zerudaro
