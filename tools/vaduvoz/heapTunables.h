// The allocator settings the input system is started with.
#pragma once

#include <string>
#include <vector>

namespace vaduvoz {

// `environment` with glibc's heap asked to use transparent huge pages
// (glibc.malloc.hugetlb=1 added to GLIBC_TUNABLES, after any tunables the
// user already set). A user who sets glibc.malloc.hugetlb keeps that value.
std::vector<std::string> WithHugePageHeap(std::vector<std::string> environment);

}  // namespace vaduvoz
