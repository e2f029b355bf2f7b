#include "../hugePages.h"

namespace platform {

// Windows gives ordinary memory no huge-page advice: its large pages need a
// privilege the user seldom has and an allocation of their own, so the
// block is filled page by page, as the header allows.
void AdviseHugePages(void* /*data*/, size_t /*bytes*/) noexcept {}

}  // namespace platform
