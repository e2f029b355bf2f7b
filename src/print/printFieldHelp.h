// The help texts of every field: browsed on the screen, or printed.
#pragma once

#include <optional>
#include <string>

#include "editor/editorContext.h"

namespace print {

// Asks screen or printer first. On the printer the help of each field is
// eleven lines (the name, the six help lines, four empty lines) and the
// printout is handed on at its end; gives what went wrong with it, in words.
// On the screen Home goes to the first field, PgDn to the next (after the
// last, the first again), Esc leaves.
std::optional<std::string> PrintFieldHelp(editor::EditorContext& ctx, platform::PrinterDevice& printer);

}  // namespace print
