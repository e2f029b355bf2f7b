// DOS wildcard matching on the 11 places of a directory entry.
#include "platform/dosWildcard.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct MatchCase {
  const char* pattern;
  const char* name;
  bool matches;
};

TEST(DosWildcardTest, MatchesAsFindFirstDoes) {
  const MatchCase cases[] = {
      {"*.*", "README.TXT", true},   {"*.*", "README", true},     {"*.*", "..", true},
      {"*", "README", true},         {"*", "README.TXT", false},  // "*" alone: no extension
      {"*.INP", "LOADS.INP", true},  {"*.INP", "LOADS.IN", false}, {"*.inp", "LOADS.INP", true},
      {"A?C.*", "ABC.DAT", true},    {"A?C.*", "AC.DAT", false},  {"A?C.*", "ABCD.DAT", false},
      {"AB?.*", "AB.DAT", true},     // "?" also matches the blank of a short name
      {"A*B.*", "AXYZ.DAT", true},   // the rest of the base after "*" is ignored
      {"*.T*", "A.TXT", true},       {"*.T*", "A.DAT", false},    {"README.TXT", "readme.txt", true},
      {"????????.???", "ABCDEFGH.IJK", true}, {"*.", "README", true}, {"*.", "README.TXT", false},
  };
  for (const MatchCase& c : cases)
    EXPECT_EQ(MatchesDosPattern(c.pattern, c.name), c.matches) << c.pattern << " against " << c.name;
}

}  // namespace
}  // namespace platform
