#include "../hugePages.h"

namespace platform {

// Large pages on Windows need a privilege the user rarely holds and memory
// allocated for them from the start; the advice has nothing to act on.
void AdviseHugePages(void* data, size_t bytes) noexcept {
  (void)data;
  (void)bytes;
}

}  // namespace platform
