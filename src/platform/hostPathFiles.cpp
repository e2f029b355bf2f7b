#include "platform/hostPathFiles.h"

namespace platform {

std::string WriteWholeFile(const std::string& path, std::string_view bytes, const std::string& source) {
  StreamedOutput output(path, source);
  output.Write(bytes);
  return output.Finish(true);
}

}  // namespace platform
