/*
 * Passes a command through fixed words of root memory: LeaveCommand stores the text and its
 * address, LeftCommandText finds it again, and ClearCommand withdraws it by zeroing the flag word
 * alone. The text is the program, a zero character, the argument and a carriage return, a form
 * that CommandText builds and SplitCommandText takes apart.
 */
#include "handBackArea.h"

namespace control {
namespace {
using platform::RootMemory;
}  // namespace

// For EDIT.EXE and A.DAT the text has 8 + 1 + 5 + 1 = 15 characters. Text over the capacity is cut
// at its end, the carriage return going first.
std::string CommandText(std::string_view runProgram, std::string_view argument) {
  std::string text(runProgram);
  text.push_back('\0');
  text.append(argument);
  text.push_back('\r');
  if (text.size() > kCommandTextCapacity) text.resize(kCommandTextCapacity);
  return text;
}

HandBackCommand SplitCommandText(std::string_view text) {
  const size_t zero = text.find('\0');
  // Without a zero character, the text up to the return is all program and the argument is empty.
  // A missing return is accepted: find gives npos and substr takes the rest.
  if (zero == std::string_view::npos) return {std::string(text.substr(0, text.find('\r'))), {}};
  const std::string_view argument = text.substr(zero + 1);
  return {std::string(text.substr(0, zero)), std::string(argument.substr(0, argument.find('\r')))};
}

bool LeaveCommand(RootMemory& memory, std::string_view runProgram, std::string_view pendingCommand) {
  if (pendingCommand.empty()) return false;
  const std::string text = CommandText(runProgram, pendingCommand);
  // The length byte at offset 0 of the untouched memory, the characters after it.
  constexpr uint16_t kFirstCharacter = 1;
  // The text goes in before the flag word, so a failed write returns with the flag unchanged.
  if (!memory.WriteCounted(RootMemory::kUntouchedSegment, 0, kCommandTextCapacity, text)) return false;
  memory.SetWord(RootMemory::kPspSegment, RootMemory::kHandBackFlagWord, kCommandLeft);
  memory.SetWord(RootMemory::kPspSegment, RootMemory::kHandBackOffsetWord, kFirstCharacter);
  memory.SetWord(RootMemory::kPspSegment, RootMemory::kHandBackSegmentWord, RootMemory::kUntouchedSegment);
  return true;
}

std::optional<std::string> LeftCommandText(const RootMemory& memory) {
  if (memory.Word(RootMemory::kPspSegment, RootMemory::kHandBackFlagWord) != kCommandLeft) return std::nullopt;
  const uint16_t offset = memory.Word(RootMemory::kPspSegment, RootMemory::kHandBackOffsetWord);
  const uint16_t segment = memory.Word(RootMemory::kPspSegment, RootMemory::kHandBackSegmentWord);
  const auto first = RootMemory::Linear(segment, offset);
  // The length byte lies just before the first character, so a first character at 0 leaves no
  // place for it; one at 0x501 has its length at 0x500.
  if (!first || *first == 0) return std::nullopt;
  // Linear addresses in the block fit an offset from segment 0.
  const auto lengthAt = static_cast<uint16_t>(*first - 1);
  return memory.ReadCounted(0, lengthAt, kCommandTextCapacity);
}

void ClearCommand(RootMemory& memory) noexcept {
  memory.SetWord(RootMemory::kPspSegment, RootMemory::kHandBackFlagWord, 0);
}

}  // namespace control
