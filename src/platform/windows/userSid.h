// The user this process runs as, as the SID string that access lists and
// owners are compared with (empty when the system does not say).
#pragma once

#include <string>

namespace platform {

std::wstring UserSid();

}  // namespace platform
