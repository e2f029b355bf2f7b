// The start of editing, once before the main loop's first pass: the position
// the user had at the last hand-back, then what a start may ask for (the data
// file list of the start menu, a run again, Auto Print of the report).
#pragma once

#include "commandHooks.h"
#include "editorContext.h"

namespace editor {

// The report's extension: the calculation program writes its report as the
// data file name with the extension "PRN".
inline constexpr std::string_view kReportExtension = "PRN";
inline constexpr int kReportPageLength = 66;

// loadAtStart (the start menu's F3) is served and cleared; the commands it
// and a run-again request dispatch may set exitRequested.
void ResumeEditing(EditorContext& ctx, CommandHooks& hooks, bool& loadAtStart, bool& exitRequested);

}  // namespace editor
