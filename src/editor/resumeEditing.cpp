// Resuming where the user left.
#include "resumeEditing.h"

#include <string>

#include "commandKeys.h"
#include "data/dataFileName.h"
#include "data/sections.h"
#include "ui/keyCodes.h"
#include "ui/quietFiles.h"

namespace editor {

using root::RootBlock;

namespace {

// The kept numbers come from the root's block, which other programs share:
// a number outside what exists now leaves that part of the position as it is.
void RestorePosition(EditorContext& ctx) {
  auto& data = ctx.data;
  const int alternative = ctx.root.Get(RootBlock::handBackAlternative);
  if (alternative >= 1 && alternative <= data.alternativeCount) data.currentAlternative = alternative;

  const int screen = ctx.root.Get(RootBlock::handBackScreen);
  if (screen >= 1 && screen <= static_cast<int>(data.screens.size())) data.currentScreen = screen;
  data::FindSectionOfScreen(data, data.currentScreen);

  const int page = ctx.root.Get(RootBlock::handBackPage);
  if (auto* shown = data::ShownAlternative(data, data.currentScreen)) {
    if (page >= 1 && page <= shown->PageCount()) shown->currentPage = page;
  }
}

}  // namespace

void ResumeEditing(EditorContext& ctx, CommandHooks& hooks, bool& loadAtStart, bool& exitRequested) {
  ShowCurrentScreen(ctx);
  ctx.root.Set(RootBlock::positionRequest, 0);
  RestorePosition(ctx);

  if (loadAtStart) DispatchCommand(ctx, hooks, ui::key::kF3, exitRequested);
  loadAtStart = false;
  if (ctx.root.IsSet(RootBlock::runAgainRequest)) {
    ctx.root.Set(RootBlock::runAgainRequest, 0);
    DispatchCommand(ctx, hooks, ui::key::kF10, exitRequested);
  }

  if (ctx.root.IsSet(RootBlock::autoPrint)) {
    const std::string report =
        data::DataFileName::AsGiven(ctx.root.Get(RootBlock::dataFileName).View(), ctx.Description().dataExtension.View())
            .WithExtension(kReportExtension);
    if (ui::FileExists(ctx.files, report))
      hooks.PrintTextFile(report, kReportPageLength, ctx.Options().postScriptPrinter != 0);
  }
  hooks.MarkSelections();
  ctx.data.dataChanged = false;
  ShowCurrentScreen(ctx);
}

}  // namespace editor
