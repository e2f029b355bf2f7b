// The private folders the root keeps its memory in, and the removal of those
// that roots killed outright left behind. A live root holds a lock on its
// folder for as long as it runs; the "lock" file in a folder says that it
// was made so and its lock tells whether its root still runs.
#pragma once

#include <string>

namespace platform {

inline constexpr const char* kRootFolderPrefix = "qel-root-";
inline constexpr const char* kRootMemoryFileName = "memory";
inline constexpr const char* kRootLockFileName = "lock";

// Removes from `base` every folder of ours (a directory, not a link, owned
// by this user and private to it) that carries the lock file and whose lock
// nobody holds, when it holds nothing but the memory and lock files.
// Anything else is left as it is.
void RemoveFoldersOfDeadRoots(const std::string& base) noexcept;

}  // namespace platform
