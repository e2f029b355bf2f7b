#include "../hostPathForm.h"

#include "../driveMap.h"

namespace platform {

std::string HostPathFromNative(std::string_view nativePath) { return std::string(nativePath); }

std::string NativePathFromHost(std::string_view hostPath) { return std::string(hostPath); }

std::string DefaultDriveSetting() { return std::string(kDefaultDrives); }

}  // namespace platform
