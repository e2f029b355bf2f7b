// Where the parts of the shared root memory lie, by segment (16 bytes
// each), and the PSP and the DOS area as typed views. The RootBlock has its
// own header.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/rootMemory.h"
#include "rootFields.h"

namespace root {

inline constexpr uint16_t kPspSegment = 0;              // bytes 0-255: the input system's PSP
inline constexpr uint16_t kRootBlockSegment = 16;       // bytes 256-767: the RootBlock
inline constexpr size_t kRootBlockBytes = 512;
inline constexpr uint16_t kCommandAreaSegment = 48;     // bytes 768-1023: left alone until termination
inline constexpr size_t kCommandAreaBytes = 256;
inline constexpr uint16_t kDosAreaSegment = 64;         // bytes 1024-1039: the DOS area
inline constexpr size_t kDosAreaBytes = 16;
static_assert(kDosAreaSegment * 16 + kDosAreaBytes == platform::RootMemory::kSize);
static_assert(kRootBlockSegment * 16 + kRootBlockBytes == kCommandAreaSegment * 16);
static_assert(kCommandAreaSegment * 16 + kCommandAreaBytes == kDosAreaSegment * 16);

// The PSP words the root and the input system share: the segment of the
// RootBlock (0: not started by the root), and the address of a command text
// left for the root to run (hand-back flag 0xFFFF when one is left).
class Psp : public RootArea {
 public:
  static constexpr WordField handBackFlag{0x80};
  static constexpr WordField handBackOffset{0x82};
  static constexpr WordField handBackSegment{0x84};
  static constexpr WordField rootSegment{0xFE};

  explicit Psp(platform::RootMemory& memory) noexcept : RootArea(memory, kPspSegment) {}
};

// The DOS area: the return code of the last program the root ran.
class DosArea : public RootArea {
 public:
  static constexpr WordField returnCode{0};

  explicit DosArea(platform::RootMemory& memory) noexcept : RootArea(memory, kDosAreaSegment) {}
};

}  // namespace root
