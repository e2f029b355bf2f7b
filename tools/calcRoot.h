// What a calculation program of the family reaches in the root memory: it
// attaches through QEL_ROOT_MEMORY, as the input system does, and reads or
// writes the RootBlock fields the family uses (the message it leaves for the
// user, and the request to open the place of a line of the input data file).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "root/rootBlock.h"
#include "platform/rootMemory.h"

namespace tools {

class CalcRoot {
 public:
  // Attaches to the memory named in QEL_ROOT_MEMORY.
  static CalcRoot Attach() { return CalcRoot(platform::RootMemory::AttachFromEnvironment()); }
  explicit CalcRoot(platform::RootMemory memory) : memory_(std::move(memory)) {}

  // False when the program was not started by the root: nothing is kept then.
  bool Started() noexcept { return Block().has_value(); }

  std::string Message() { return Started() ? Block()->Get(root::RootBlock::message).Str() : std::string(); }
  // Leaves a message for the user, cut to 80 characters; "NO ERRORS" in it
  // tells the input system the run found none.
  void SetMessage(std::string_view text) {
    if (auto block = Block()) block->Set(root::RootBlock::message, text);
  }

  uint16_t PositionRequest() noexcept { return Word(root::RootBlock::positionRequest); }
  uint16_t PositionLine() noexcept { return Word(root::RootBlock::positionLine); }
  uint16_t CurrentField() noexcept { return Word(root::RootBlock::currentField); }
  void SetPositionRequest(uint16_t value) noexcept { SetWord(root::RootBlock::positionRequest, value); }
  void SetPositionLine(uint16_t value) noexcept { SetWord(root::RootBlock::positionLine, value); }
  void SetCurrentField(uint16_t value) noexcept { SetWord(root::RootBlock::currentField, value); }
  // Asks the input system to open the entry that produced `line` of the
  // input data file, at field `field`.
  void RequestPosition(uint16_t line, uint16_t field) noexcept {
    SetPositionLine(line);
    SetCurrentField(field);
    SetPositionRequest(root::kMarkerSet);
  }

 private:
  std::optional<root::RootBlock> Block() noexcept { return root::RootBlock::Find(memory_); }
  uint16_t Word(root::WordField field) noexcept { return Started() ? Block()->Get(field) : 0; }
  void SetWord(root::WordField field, uint16_t value) noexcept {
    if (auto block = Block()) block->Set(field, value);
  }

  platform::RootMemory memory_;
};

}  // namespace tools
