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

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// The input as an open read-only host file.
class BytesStream final : public platform::HostStream {
 public:
  explicit BytesStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  platform::DosResult<size_t> Read(std::span<uint8_t> destination) override {
    const size_t n = std::min(destination.size(), bytes_.size() - position_);
    if (n > 0) std::memcpy(destination.data(), bytes_.data() + position_, n);
    position_ += n;
    return n;
  }
  platform::DosStatus Write(std::span<const uint8_t>) override { return platform::DosError::kAccessDenied; }
  platform::DosResult<uint64_t> Seek(int64_t offset, platform::SeekOrigin origin) override {
    const int64_t base = origin == platform::SeekOrigin::kStart     ? 0
                         : origin == platform::SeekOrigin::kCurrent ? static_cast<int64_t>(position_)
                                                                    : static_cast<int64_t>(bytes_.size());
    const int64_t to = std::clamp<int64_t>(base + offset, 0, static_cast<int64_t>(bytes_.size()));
    position_ = static_cast<size_t>(to);
    return static_cast<uint64_t>(to);
  }
  platform::DosStatus Commit() override { return platform::DosOk(); }
  platform::DosStatus Close() override { return platform::DosOk(); }

 private:
  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::DosFile file(std::make_unique<BytesStream>(std::vector<uint8_t>(data, data + size)),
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
