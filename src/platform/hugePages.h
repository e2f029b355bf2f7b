// Large blocks read whole (a description, a data file): backed by huge pages
// where the host has them, so that filling one takes a page fault every 2 MiB
// rather than every 4 KiB.
#pragma once

#include <cstddef>

namespace platform {

// Advises the host for the whole huge pages inside the block; nothing where
// it has none.
void AdviseHugePages(void* data, size_t bytes) noexcept;

}  // namespace platform
