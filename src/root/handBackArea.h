// The hand-back area: how the input system, as it terminates, leaves the
// root a command to run (the text in memory that stays untouched until the
// termination, its address in the PSP), and how the root takes it up.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/rootMemory.h"
#include "rootLayout.h"

namespace root {

inline constexpr uint16_t kCommandLeft = 0xFFFF;  // Psp::handBackFlag when a command text is left
inline constexpr size_t kCommandTextCapacity = 255;

// The two parts of a command: the program to run and its argument.
struct HandBackCommand {
  std::string program;
  std::string argument;
  friend bool operator==(const HandBackCommand&, const HandBackCommand&) = default;
};

// The command text: the program, byte 0, the argument, byte 13, cut to 255
// characters.
std::string CommandText(std::string_view runProgram, std::string_view argument);
// The parts of a command text: the program before the first byte 0, the
// argument after it up to the first byte 13. A text without a byte 0 is a
// program alone.
HandBackCommand SplitCommandText(std::string_view text);

// Leaves the command `runProgram` with `pendingCommand` as its argument: the
// command text at the start of the untouched memory, then 0xFFFF, the offset
// of its first character and its segment in PSP words 0x80, 0x82 and 0x84.
// An empty `pendingCommand` means nothing to run: nothing is written and the
// result is false.
bool LeaveCommand(platform::RootMemory& memory, std::string_view runProgram, std::string_view pendingCommand);

// For the root after the input system has ended: the command it left, when
// PSP word 0x80 is 0xFFFF, read as a counted string whose length byte stands
// just before the address in words 0x82 and 0x84. An address outside the
// block gives no command; a text running past the block's end is cut there.
std::optional<std::string> LeftCommandText(platform::RootMemory& memory);
// Clears PSP word 0x80, so that the next termination starts with no command.
void ClearCommand(platform::RootMemory& memory) noexcept;

}  // namespace root
