// How host paths are written inside the platform layer: with "/" and from
// "/", so that the DOS file services treat every host alike. On POSIX that is
// the path itself; on Windows C:\DIR\NAME is written /C:/DIR/NAME, and the
// host's primitives turn it back at the system's calls.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// A path as the user or the system writes it, in the layer's form (a
// relative path stays relative).
std::string HostPathFromNative(std::string_view nativePath);
// The layer's form of a path as the system and other programs take it.
std::string NativePathFromHost(std::string_view hostPath);
// The drives when QEL_DRIVES is not set: the host's root as C: on POSIX,
// each drive letter of the machine as itself on Windows.
std::string DefaultDriveSetting();

}  // namespace platform
