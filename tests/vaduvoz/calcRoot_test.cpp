// The calculation programs' view of the root memory (tools/calcRoot.h), which
// the stand-in calculation program also uses end to end.
#include "calcRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/rootBlockFixture.h"

namespace tools {
namespace {

using root::RootBlock;
using platform::RootMemory;

// Writes through CalcRoot and reads back through a separate RootBlock on the same memory, so both
// must agree on where the fields lie.
TEST(CalcRootTest, ReachesTheFieldsOfTheRootsBlock) {
  std::error_code error;
  auto memory = RootMemory::Create(error);
  ASSERT_TRUE(memory) << error.message();
  RootBlock block = testing_support::RootBlockIn(*memory);
  block.Set(RootBlock::message, "left by the input system");

  // Attach finds the memory through this environment variable. It is unset straight afterwards so
  // that later tests in the process do not inherit it.
  setenv(platform::kRootMemoryVariable, memory->Path().c_str(), 1);
  CalcRoot calc = CalcRoot::Attach();
  unsetenv(platform::kRootMemoryVariable);
  ASSERT_TRUE(calc.Started());
  EXPECT_EQ(calc.Message(), "left by the input system");
  // The message field holds 80 characters, so the last 10 are cut.
  calc.SetMessage(std::string(90, 'E'));
  calc.RequestPosition(42, 3);
  EXPECT_EQ(block.Get(RootBlock::message).View(), std::string(80, 'E'));
  EXPECT_EQ(block.Get(RootBlock::positionLine), 42);
  EXPECT_EQ(block.Get(RootBlock::currentField), 3);
  EXPECT_TRUE(block.IsSet(RootBlock::positionRequest));
  EXPECT_EQ(calc.PositionRequest(), root::kMarkerSet);
}

// With an empty RootMemory the setters do nothing, and the getters return an empty text and 0.
TEST(CalcRootTest, WithoutTheRootNothingIsKept) {
  CalcRoot calc{RootMemory()};
  EXPECT_FALSE(calc.Started());
  calc.SetMessage("lost");
  calc.RequestPosition(1, 1);
  EXPECT_EQ(calc.Message(), "");
  EXPECT_EQ(calc.PositionRequest(), 0);
}

}  // namespace
}  // namespace tools
