// The RootBlock: the root program's block that outlives each start of the
// input system, seen through a typed view over the shared root memory. Every
// field stands at its fixed offset; the calculation programs and the root
// use the same offsets.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/rootMemory.h"
#include "rootFields.h"
#include "rootLayout.h"

namespace root {

class RootBlock : public RootArea {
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
  static_assert(metricUnits.offset + ByteField::kWidth <= kRootBlockBytes);

  // The view of the block at `segment`:0 of `memory`.
  RootBlock(platform::RootMemory& memory, uint16_t segment) noexcept : RootArea(memory, segment) {}
  // The block that the PSP word 0xFE names; none when that word is 0 (the
  // input system was not started by the root).
  static std::optional<RootBlock> Find(platform::RootMemory& memory) noexcept {
    const uint16_t segment = Psp(memory).Get(Psp::rootSegment);
    if (segment == 0) return std::nullopt;
    return RootBlock(memory, segment);
  }
  // For the root program: names the block at its place in the PSP, so that
  // the children find it.
  static RootBlock Name(platform::RootMemory& memory) noexcept {
    Psp(memory).Set(Psp::rootSegment, kRootBlockSegment);
    return RootBlock(memory, kRootBlockSegment);
  }

  // Where editing resumes: handBackScreen, handBackAlternative, handBackPage.
  void SetHandBackPosition(int screen, int alternative, int page) noexcept {
    Set(handBackScreen, static_cast<uint16_t>(screen));
    Set(handBackAlternative, static_cast<uint16_t>(alternative));
    Set(handBackPage, static_cast<uint16_t>(page));
  }
};

}  // namespace root
