#include "platform/programRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ProgramRunTest, EachWordArrivesAsOneArgumentAndTheExitCodeComesBack) {
  std::string problem;
  // The child exits 0 only when its arguments are exactly these two.
  const std::vector<std::string> words = {"sh", "-c", "[ $# = 2 ] && [ \"$1\" = 'a b' ] && [ \"$2\" = '\"$x;|' ]", "sh",
                                          "a b", "\"$x;|"};
  EXPECT_EQ(platform::RunAndWait(words, problem), 0);
  EXPECT_EQ(platform::RunAndWait({"sh", "-c", "exit 7"}, problem), 7);
  EXPECT_TRUE(problem.empty());
}

TEST(ProgramRunTest, AProgramThatCannotStartIsToldInWords) {
  std::string problem;
  EXPECT_EQ(platform::RunAndWait({"no-such-program-of-ours"}, problem), -1);
  EXPECT_FALSE(problem.empty());
}

}  // namespace
