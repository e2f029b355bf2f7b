// The list of a member file's names, from which the user picks one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dosFileSystem.h"
#include "ui/toolkit.h"

namespace editor {

// Looks the file up in the program directory (entered first), shows its
// members sorted, and returns the chosen member's name padded to 8
// characters; nothing on Esc, and after " NOT FOUND" or " HAS NO MEMBERS"
// on the message line. The string list is left empty.
std::optional<std::string> ChooseMember(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view fileName,
                                        const std::function<void()>& enterProgramDirectory);

}  // namespace editor
