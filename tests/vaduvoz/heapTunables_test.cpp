// The input system's allocator settings, added to what the user set.
#include "vaduvoz/heapTunables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vaduvoz {
namespace {

TEST(HeapTunablesTest, HugePagesAddedUnlessTheUserChose) {
  using Environment = std::vector<std::string>;
  struct Case {
    Environment given, wanted;
  } const cases[] = {
      {{"HOME=/h"}, {"HOME=/h", "GLIBC_TUNABLES=glibc.malloc.hugetlb=1"}},
      {{"GLIBC_TUNABLES="}, {"GLIBC_TUNABLES=glibc.malloc.hugetlb=1"}},
      {{"A=1", "GLIBC_TUNABLES=glibc.malloc.arena_max=2", "B=2"},
       {"A=1", "GLIBC_TUNABLES=glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1", "B=2"}},
      // The user's own choice stands, wherever it is in the list.
      {{"GLIBC_TUNABLES=glibc.malloc.hugetlb=0"}, {"GLIBC_TUNABLES=glibc.malloc.hugetlb=0"}},
      {{"GLIBC_TUNABLES=glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2"},
       {"GLIBC_TUNABLES=glibc.malloc.arena_max=2:glibc.malloc.hugetlb=2"}},
      // Only the exact name is the user's choice; a variable merely ending in
      // the name is another variable.
      {{"GLIBC_TUNABLES=glibc.malloc.hugetlbx=1"}, {"GLIBC_TUNABLES=glibc.malloc.hugetlbx=1:glibc.malloc.hugetlb=1"}},
      {{"MY_GLIBC_TUNABLES=x"}, {"MY_GLIBC_TUNABLES=x", "GLIBC_TUNABLES=glibc.malloc.hugetlb=1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WithHugePageHeap(c.given), c.wanted) << c.given.back();
}

}  // namespace
}  // namespace vaduvoz
