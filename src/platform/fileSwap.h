// A finished file put in place of another in one step, for files rewritten
// often that need not survive a crash (the headless screen dump). A reader
// of the target sees the old file or the new one, never half of either.
#pragma once

#include <string>

namespace platform {

// Moves `temporary` to `target`, replacing it. True when it is in place;
// otherwise `temporary` is left where it is.
bool PutInPlace(const std::string& temporary, const std::string& target) noexcept;

}  // namespace platform
