// The RootBlock: the root program's block that outlives each start of the
// input system, seen through a typed view over the shared root memory. Every
// field stands at its fixed offset; the calculation programs and the root
// use the same offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/rootMemory.h"
#include "ui/countedString.h"

namespace control {

// Where a field lies, by its offset from the start of the block, and what it
// holds. Widths count the bytes the field takes in the block.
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

class RootBlock {
 public:
  static constexpr WordField positionRequest{0};
  static constexpr WordField positionLine{2};
  static constexpr WordField currentField{4};
  static constexpr TextField<80> message{6};
  static constexpr WordField returnMarker{87};
  static constexpr TextField<64> programName{89};
  static constexpr TextField<80> dataFileName{154};
  static constexpr TextField<64> programDirectory{235};
  static constexpr TextField<64> dataDirectory{322};
  static constexpr WordField runAgainRequest{430};
  static constexpr WordField editorRunMarker{432};
  static constexpr TextField<10> handBackTime{434};
  static constexpr TextField<10> handBackDate{445};
  static constexpr WordField autoPrint{467};
  static constexpr WordField currentAlternative{469};
  static constexpr WordField handBackScreen{471};
  static constexpr WordField handBackAlternative{473};
  static constexpr WordField handBackPage{475};
  static constexpr ByteField metricUnits{477};

  // The view of the block at `segment`:0 of `memory`.
  RootBlock(platform::RootMemory& memory, uint16_t segment) noexcept : memory_(&memory), segment_(segment) {}
  // The block that the PSP word 0xFE names; none when that word is 0 (the
  // input system was not started by the root).
  static std::optional<RootBlock> Find(platform::RootMemory& memory) noexcept {
    const uint16_t segment = memory.Word(platform::RootMemory::kPspSegment, platform::RootMemory::kRootSegmentWord);
    if (segment == 0) return std::nullopt;
    return RootBlock(memory, segment);
  }

  uint16_t Segment() const noexcept { return segment_; }

  uint16_t Get(WordField field) const noexcept { return memory_->Word(segment_, field.offset); }
  void Set(WordField field, uint16_t value) noexcept { memory_->SetWord(segment_, field.offset, value); }
  bool IsSet(WordField marker) const noexcept { return Get(marker) == kMarkerSet; }

  uint8_t Get(ByteField field) const noexcept { return memory_->Byte(segment_, field.offset); }
  void Set(ByteField field, uint8_t value) noexcept { memory_->SetByte(segment_, field.offset, value); }

  // A stored length above the capacity reads as the capacity.
  template <size_t N>
  ui::CountedString<N> Get(TextField<N> field) const {
    return ui::CountedString<N>(memory_->ReadCounted(segment_, field.offset, N));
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

}  // namespace control
