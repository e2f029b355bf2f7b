// Fuzz target: arbitrary bytes as the general help file, read through the
// DOS text file as the help does. Every line holds at most 80 characters,
// and at most one caret fewer than the file's line did.
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "editor/generalHelp.h"
#include "platform/dosFile.h"
#include "platform/memoryStream.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::DosFile file(std::make_unique<platform::MemoryStream>(std::string(reinterpret_cast<const char*>(data), size)),
                         platform::DosAccess::kRead);
  platform::DosTextFile text(std::move(file), platform::DosTextFile::Mode::kRead);
  const auto lines = editor::ReadHelpLines(text);
  Check(lines.size() <= size + 1);
  for (const auto& line : lines) Check(line.size() <= 80);

  // The caret rule alone, on the whole input as one line.
  const std::string_view whole(reinterpret_cast<const char*>(data), size);
  const std::string shown = editor::HelpLineText(whole);
  const bool hasCaret = whole.find('^') != std::string_view::npos;
  Check(shown.size() == whole.size() - (hasCaret ? 1 : 0));
  return 0;
}
