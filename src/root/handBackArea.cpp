/*
 * Passes a command from the input system to the root through shared memory. LeaveCommand writes
 * the text first, then its flag and address in the PSP. LeftCommandText follows that address back
 * to the text, SplitCommandText takes it apart, and ClearCommand resets the flag.
 */
#include "handBackArea.h"

namespace root {
namespace {
using platform::RootMemory;
}  // namespace

std::string CommandText(std::string_view runProgram, std::string_view argument) {
  std::string text(runProgram);
  text.push_back('\0');
  text.append(argument);
  text.push_back('\r');
  // The cut can take off the closing byte 13; SplitCommandText then takes all that follows byte 0
  // as the argument.
  if (text.size() > kCommandTextCapacity) text.resize(kCommandTextCapacity);
  return text;
}

HandBackCommand SplitCommandText(std::string_view text) {
  const size_t zero = text.find('\0');
  if (zero == std::string_view::npos) return {std::string(text.substr(0, text.find('\r'))), {}};
  const std::string_view argument = text.substr(zero + 1);
  return {std::string(text.substr(0, zero)), std::string(argument.substr(0, argument.find('\r')))};
}

bool LeaveCommand(RootMemory& memory, std::string_view runProgram, std::string_view pendingCommand) {
  if (pendingCommand.empty()) return false;
  const std::string text = CommandText(runProgram, pendingCommand);
  // The length byte at offset 0 of the untouched memory, the characters after it.
  constexpr uint16_t kFirstCharacter = 1;
  // Written before the flag, so a failed write leaves the PSP words as they were.
  if (!memory.WriteCounted(kCommandAreaSegment, 0, kCommandTextCapacity, text)) return false;
  Psp psp(memory);
  psp.Set(Psp::handBackFlag, kCommandLeft);
  psp.Set(Psp::handBackOffset, kFirstCharacter);
  psp.Set(Psp::handBackSegment, kCommandAreaSegment);
  return true;
}

std::optional<std::string> LeftCommandText(RootMemory& memory) {
  const Psp psp(memory);
  if (psp.Get(Psp::handBackFlag) != kCommandLeft) return std::nullopt;
  const uint16_t offset = psp.Get(Psp::handBackOffset);
  const uint16_t segment = psp.Get(Psp::handBackSegment);
  const auto first = RootMemory::Linear(segment, offset);
  // Address 0 has no byte before it to hold the length.
  if (!first || *first == 0) return std::nullopt;
  // Linear addresses in the block fit an offset from segment 0.
  const auto lengthAt = static_cast<uint16_t>(*first - 1);
  return memory.ReadCounted(0, lengthAt, kCommandTextCapacity);
}

void ClearCommand(RootMemory& memory) noexcept {
  Psp(memory).Set(Psp::handBackFlag, 0);
}

}  // namespace root
