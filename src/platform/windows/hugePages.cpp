#include "../hugePages.h"

namespace platform {

// Large pages on Windows need a privilege the user rarely holds; blocks are
// filled page by page.
void AdviseHugePages(void* /*data*/, size_t /*bytes*/) noexcept {}

}  // namespace platform
