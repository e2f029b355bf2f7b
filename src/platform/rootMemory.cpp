#include "rootMemory.h"

#include <algorithm>
#include <cstdlib>

#include "rootFolders.h"

namespace platform {

// make_unique value-initializes the array, so the private block starts as zeros.
RootMemory::RootMemory() : private_(std::make_unique<std::array<uint8_t, kSize>>()) {}

RootMemory::~RootMemory() = default;

RootMemory RootMemory::Mapped(uint8_t* block, std::string path, std::unique_ptr<OwnedFile> owned) {
  RootMemory memory;
  memory.private_.reset();
  memory.mapping_.reset(block);
  memory.path_ = std::move(path);
  memory.owned_ = std::move(owned);
  return memory;
}

void RootMemory::RemoveDeadRootFolders() const noexcept {
  if (owned_ == nullptr) return;
  try {
    const std::string& folder = owned_->directory;
    RemoveFoldersOfDeadRoots(folder.substr(0, folder.find_last_of("/\\")));
  } catch (...) {
    // Out of memory while tidying up: the folders stay for a later start.
  }
}

RootMemory RootMemory::Attach(std::string_view path) {
  if (path.empty()) return RootMemory();
  std::string pathText(path);
  uint8_t* block = MapFileOfOurs(pathText);
  return block != nullptr ? Mapped(block, std::move(pathText)) : RootMemory();
}

RootMemory RootMemory::AttachFromEnvironment() {
  const char* path = std::getenv(kRootMemoryVariable);
  return Attach(path == nullptr ? std::string_view() : std::string_view(path));
}

// Index of the first byte when all count bytes fit in the block, otherwise nothing. Segment 0x0050
// with offset 0x0010 gives 0x500 + 0x10 = 0x510. Comparing count with the room left avoids a sum
// that could overflow, and a count of 0 is accepted even at the very end.
std::optional<size_t> RootMemory::Range(uint16_t segment, uint16_t offset, size_t count) noexcept {
  const size_t linear = size_t{segment} * 16 + offset;
  if (linear > kSize || count > kSize - linear) return std::nullopt;
  return linear;
}

std::optional<size_t> RootMemory::Linear(uint16_t segment, uint16_t offset) noexcept {
  return Range(segment, offset, 1);
}

uint8_t RootMemory::Byte(uint16_t segment, uint16_t offset) const noexcept {
  const auto at = Range(segment, offset, 1);
  return at ? Data()[*at] : 0;
}

void RootMemory::SetByte(uint16_t segment, uint16_t offset, uint8_t value) noexcept {
  if (const auto at = Range(segment, offset, 1)) Data()[*at] = value;
}

// Low byte first: bytes 0x34 0x12 read as 0x1234. Both bytes must lie in the block; a word that
// straddles its end reads 0, just like a stored 0.
uint16_t RootMemory::Word(uint16_t segment, uint16_t offset) const noexcept {
  const auto at = Range(segment, offset, 2);
  if (!at) return 0;
  return static_cast<uint16_t>(Data()[*at] | Data()[*at + 1] << 8);
}

void RootMemory::SetWord(uint16_t segment, uint16_t offset, uint16_t value) noexcept {
  // Both bytes are checked together, so a word is never half written at the end of the block.
  if (const auto at = Range(segment, offset, 2)) {
    Data()[*at] = static_cast<uint8_t>(value & 0xFF);
    Data()[*at + 1] = static_cast<uint8_t>(value >> 8);
  }
}

// Unlike Write, this cuts a range that runs past the end and returns the part that exists; a start
// at or past the end gives an empty string.
std::string RootMemory::Read(uint16_t segment, uint16_t offset, size_t count) const {
  const size_t linear = size_t{segment} * 16 + offset;
  if (linear >= kSize) return {};
  const size_t n = std::min(count, kSize - linear);
  return std::string(reinterpret_cast<const char*>(Data() + linear), n);
}

// All or nothing: bytes that do not fit entirely leave the block unchanged.
bool RootMemory::Write(uint16_t segment, uint16_t offset, std::string_view bytes) noexcept {
  const auto at = Range(segment, offset, bytes.size());
  if (!at) return false;
  std::copy(bytes.begin(), bytes.end(), Data() + *at);
  return true;
}

std::string RootMemory::ReadCounted(uint16_t segment, uint16_t offset, size_t capacity) const {
  const auto at = Range(segment, offset, 1);
  if (!at) return {};
  // A length byte larger than the field is cut to capacity: 200 in a field of 80 counts as 80.
  const size_t length = std::min<size_t>(Data()[*at], capacity);
  return Read(0, static_cast<uint16_t>(*at + 1), length);
}

bool RootMemory::WriteCounted(uint16_t segment, uint16_t offset, size_t capacity, std::string_view text) noexcept {
  // The length has to fit in its single byte.
  capacity = std::min<size_t>(capacity, 255);
  // The whole field must fit, even for a short text: capacity 80 needs 81 bytes.
  const auto at = Range(segment, offset, capacity + 1);
  if (!at) return false;
  const size_t length = std::min(text.size(), capacity);
  Data()[*at] = static_cast<uint8_t>(length);
  // Characters of an older, longer text stay behind the new one; the length byte alone marks where
  // the text ends.
  std::copy_n(text.begin(), length, Data() + *at + 1);
  return true;
}

}  // namespace platform
