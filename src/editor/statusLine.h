// The editing screen around the fields: the status corner (unit system,
// Auto Print), the screen header (screen, alternative and page counters,
// section), field labels and values, the switch to another screen, the exit
// question and what happens when the input system starts again after a run.
#pragma once

#include <string_view>

#include "data/inputData.h"
#include "description/programDescription.h"
#include "editorContext.h"
#include "root/rootLayout.h"
#include "ui/toolkit.h"

namespace editor {

// Column 1 of row 1, ten wide: the unit system's name, clicked to toggle it.
inline constexpr int kUnitsNameWidth = 10;

void ShowStatusCorner(EditorContext& ctx);
// Alt-M: SI Metric and English in turn, and the corner shows it.
void ToggleUnits(EditorContext& ctx);

// "Screen:   1 of    3" at column 62 of the row, in ReverseAttr.
void ShowCounter(ui::Toolkit& tk, std::string_view label, int number, int count, int row);
void ShowScreenHeader(EditorContext& ctx, int screenNumber, const data::Alternative& alternative);

// The name and " :" before the field's column, one column left free.
void ShowFieldLabel(ui::Toolkit& tk, const description::FieldDef& field, uint8_t attr);
// Entry n of the value buffer in BrightAttr, or the default in DimAttr when
// the entry is empty, padded and cut to the field's width.
void ShowFieldValue(EditorContext& ctx, const description::FieldDef& field, int n);

// How many of the screen's fields are shown: all, or with the option
// shortInput its shortInputCount when that is fewer.
int ShownFieldCount(const EditorContext& ctx, const description::ScreenDef& screen);

// The redraw of a screen's data (the page unpacked into the value buffer).
void ShowScreenData(EditorContext& ctx, int screenNumber, const data::Alternative& alternative,
                    const data::Page& page);
// Clears rows 5 to 23 and draws the labels dim.
void ShowFieldLabels(EditorContext& ctx, const description::ScreenDef& screen);
// The display switches to the screen: its section becomes current, and the
// alternative and page it is shown with are returned through the references.
void ShowScreen(EditorContext& ctx, int screenNumber, data::Alternative*& alternative, data::Page*& page);

// True when the user confirms "Exit the Program" (No when the box cannot be
// saved for lack of memory).
bool AskExit(ui::Toolkit& tk);

enum class AfterRunOutcome : uint8_t {
  kGoOn,    // load the screens and go on editing
  kEndNow,  // hand back at once with nothing to run
};
// Once per start, after the description's header is read: after a run of
// the calculation program (not the text editor) two tones, then a pause for
// a key when the description asks for one or the program failed, or else an
// end at once when the program reported "NO ERRORS". Clears both markers.
// The DOS area holds the program's return code.
AfterRunOutcome AfterRun(ui::Toolkit& tk, const description::ProgramDescription& description, root::RootBlock& root,
                         const root::DosArea& dosArea);

}  // namespace editor
