// Typed fields at fixed offsets in one area of the shared root memory, and
// the view that reads and writes them. The areas (the PSP, the RootBlock,
// the DOS area) are laid out in rootLayout.h and rootBlock.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/rootMemory.h"
#include "text/countedString.h"

namespace root {

// Where a field lies, by its offset from the start of its area, and what it
// holds. Widths count the bytes the field takes.
struct WordField {
  uint16_t offset = 0;
  static constexpr size_t kWidth = 2;
};
struct ByteField {
  uint16_t offset = 0;
  static constexpr size_t kWidth = 1;
};
template <size_t N>
struct TextField {
  uint16_t offset = 0;
  static constexpr size_t kCapacity = N;
  static constexpr size_t kWidth = N + 1;  // the length byte and N characters
};

// Marker words shared with other programs: this value means "set".
inline constexpr uint16_t kMarkerSet = 12345;

// The area at `segment`:0 of the root memory, read and written field by
// field. Accesses outside the memory read 0 and drop writes (RootMemory).
class RootArea {
 public:
  RootArea(platform::RootMemory& memory, uint16_t segment) noexcept : memory_(&memory), segment_(segment) {}

  uint16_t Segment() const noexcept { return segment_; }

  uint16_t Get(WordField field) const noexcept { return memory_->Word(segment_, field.offset); }
  void Set(WordField field, uint16_t value) noexcept { memory_->SetWord(segment_, field.offset, value); }
  bool IsSet(WordField marker) const noexcept { return Get(marker) == kMarkerSet; }

  uint8_t Get(ByteField field) const noexcept { return memory_->Byte(segment_, field.offset); }
  void Set(ByteField field, uint8_t value) noexcept { memory_->SetByte(segment_, field.offset, value); }

  // A stored length above the capacity reads as the capacity.
  template <size_t N>
  text::CountedString<N> Get(TextField<N> field) const {
    return text::CountedString<N>(memory_->ReadCounted(segment_, field.offset, N));
  }
  // Stores the first N characters of `text`.
  template <size_t N>
  void Set(TextField<N> field, std::string_view text) noexcept {
    memory_->WriteCounted(segment_, field.offset, N, text);
  }

 private:
  platform::RootMemory* memory_;
  uint16_t segment_;
};

}  // namespace root
