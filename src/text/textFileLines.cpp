// Text file writes that report failure as a result.
#include "textFileLines.h"

namespace text {

// The file's own Write flushes a device; the status is taken either way, so
// a failure never lingers into the next write.
bool WriteTextOk(platform::DosTextFile& file, std::string_view text) {
  file.Write(text);
  return file.TakeStatus() == platform::DosError::kNone;
}

bool WriteLineOk(platform::DosTextFile& file, std::string_view text) {
  file.WriteLine(text);
  return file.TakeStatus() == platform::DosError::kNone;
}

}  // namespace text
