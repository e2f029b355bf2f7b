// Resuming where the user left.
#include "resumeEditing.h"

#include <string>

#include "commandKeys.h"
#include "data/sections.h"
#include "ui/keyCodes.h"
#include "ui/quietFiles.h"

namespace editor {
namespace {

// The kept numbers come from the root's block, which other programs share:
// a number outside what exists now leaves that part of the position as it is.
void RestorePosition(EditorContext& ctx) {
  auto& data = ctx.data;
  const int alternative = ctx.root.Word(RootWord::kHandBackAlternative);
  if (alternative >= 1 && alternative <= data.alternativeCount) data.currentAlternative = alternative;

  const int screen = ctx.root.Word(RootWord::kHandBackScreen);
  if (screen >= 1 && screen <= static_cast<int>(data.screens.size())) data.currentScreen = screen;
  data::FindSectionOfScreen(data, data.currentScreen);

  const int page = ctx.root.Word(RootWord::kHandBackPage);
  if (auto* shown = data::ShownAlternative(data, data.currentScreen)) {
    if (page >= 1 && page <= shown->PageCount()) shown->currentPage = page;
  }
}

}  // namespace

void ResumeEditing(EditorContext& ctx, CommandHooks& hooks, bool& loadAtStart, bool& exitRequested) {
  ShowCurrentScreen(ctx);
  ctx.root.SetWord(RootWord::kPositionRequest, 0);
  RestorePosition(ctx);

  if (loadAtStart) DispatchCommand(ctx, hooks, ui::key::kF3, exitRequested);
  loadAtStart = false;
  if (ctx.root.IsSet(RootWord::kRunAgainRequest)) {
    ctx.root.SetWord(RootWord::kRunAgainRequest, 0);
    DispatchCommand(ctx, hooks, ui::key::kF10, exitRequested);
  }

  if (ctx.root.IsSet(RootWord::kAutoPrint)) {
    const std::string report = ctx.root.DataFileName().Str() + std::string(kReportExtension);
    if (ui::FileExists(ctx.tk, report))
      hooks.PrintTextFile(report, kReportPageLength, ctx.Options().postScriptPrinter != 0);
  }
  hooks.MarkSelections();
  ctx.data.dataChanged = false;
  ShowCurrentScreen(ctx);
}

}  // namespace editor
