// The root's block for tests: the real view over a root memory (a test
// machine's, or one made to be shared with a calculation program), named in
// the PSP as the root program names it for the input system.
#pragma once

#include "platform/rootMemory.h"
#include "root/rootBlock.h"

namespace testing_support {

inline root::RootBlock RootBlockIn(platform::RootMemory& memory) { return root::RootBlock::Name(memory); }

}  // namespace testing_support
