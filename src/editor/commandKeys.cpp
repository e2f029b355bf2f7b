// The editing keys and what they do.
#include "commandKeys.h"

#include "dataMenus.h"
#include "generalHelp.h"
#include "screenMenu.h"
#include "statusLine.h"
#include "editor/pageMoves.h"
#include "data/sections.h"
#include "root/rootDirectories.h"
#include "ui/keyCodes.h"

namespace editor {

using root::RootBlock;

namespace {

int ScreenCount(const EditorContext& ctx) { return static_cast<int>(ctx.data.screens.size()); }

// True only with the option on and a screen whose shortInputCount is 0; with the option off no
// screen is passed over.
bool SkippedByShortInput(const EditorContext& ctx, int screenNumber) {
  return ctx.Options().shortInput != 0 && data::ScreenOf(ctx.data, screenNumber).shortInputCount == 0;
}

// One step at a time in the ring, at most once round: a ring of screens that
// short input all passes over would otherwise never end.
int MoveInRing(const EditorContext& ctx, int screenNumber, int step) {
  const int count = ScreenCount(ctx);
  int n = screenNumber;
  for (int i = 0; i < count; ++i) {
    // Adding count keeps the left side of % from going negative. With 5 screens, going back from 1
    // gives (0 - 1 + 5) % 5 + 1 = 5, and going on from 5 gives 10 % 5 + 1 = 1.
    n = (n - 1 + step + count) % count + 1;
    if (!SkippedByShortInput(ctx, n)) break;
  }
  return n;
}

void GoToScreen(EditorContext& ctx, int screenNumber) {
  ctx.data.currentScreen = screenNumber;
  ShowCurrentScreen(ctx);
  ctx.data.currentField = kFirstField;
}

// Unlike F7 and F8 this does not look at shortInput: the first screen of the section is shown even
// when the ring would pass over it. With 3 sections, going back from 1 gives 0 and so 3, going on
// from 3 gives 4 and so 1; with fewer than two nothing happens.
void GoToSection(EditorContext& ctx, int step) {
  const int count = ctx.Description().sectionCount;
  if (count < 2) return;
  int section = ctx.data.currentSection + step;
  if (section < 1) section = count;
  if (section > count) section = 1;
  ctx.data.currentSection = section;
  GoToScreen(ctx, data::CurrentSection(ctx.data).firstScreen);
}

data::Alternative* ShownAlternative(EditorContext& ctx) {
  return data::ShownAlternative(ctx.data, ctx.data.currentScreen);
}

// F5 and F6: whichever alternative is now current is shown from page 1.
void ToFirstPageOfAlternative(EditorContext& ctx) {
  if (auto* alternative = ShownAlternative(ctx)) alternative->currentPage = 1;
  RedrawCurrentData(ctx);
}

void MovePage(EditorContext& ctx, bool forward, bool toFirstField) {
  if (auto* alternative = ShownAlternative(ctx)) {
    if (forward)
      editor::NextPage(ctx.tk, ctx.data, ctx.data.currentScreen, *alternative);
    else
      editor::PreviousPage(*alternative);
  }
  RedrawCurrentData(ctx);
  if (toFirstField) ctx.data.currentField = kFirstField;
}

void JumpToPage(EditorContext& ctx, bool last) {
  if (auto* alternative = ShownAlternative(ctx)) alternative->currentPage = last ? alternative->PageCount() : 1;
  RedrawCurrentData(ctx);
}

void ToggleAutoPrint(EditorContext& ctx) {
  const bool on = ctx.root.IsSet(RootBlock::autoPrint);
  ctx.root.Set(RootBlock::autoPrint, on ? 0 : root::kMarkerSet);
  ShowStatusCorner(ctx);
}

bool HasDataFileName(const EditorContext& ctx) { return !ctx.root.Get(RootBlock::dataFileName).Empty(); }

void Carry(EditorContext& ctx, CommandHooks& hooks, ui::KeyCode key, bool& exitRequested) {
  namespace k = ui::key;
  auto& data = ctx.data;
  const auto& screen = data::ScreenOf(data, data.currentScreen);
  switch (key) {
    case k::kUp:
    case k::kShiftTab: --data.currentField; break;
    case k::kTab:
    case k::kEnter:
    case k::kDown: ++data.currentField; break;
    case k::kEsc:
      // While memory is short the question cannot be shown, and it would
      // count as No: the user could never leave.
      if (AskExit(ctx.tk) || data.lowMemory) exitRequested = true;
      break;
    case k::kF2:
      ShowGeneralHelp(ctx.tk, ctx.files, [&ctx] { root::EnterProgramDirectory(ctx.files, ctx.root); });
      break;
    case k::kF3:
      if (hooks.LoadDataFile()) GoToScreen(ctx, 1);
      break;
    case k::kF4:
      if (HasDataFileName(ctx)) hooks.SaveDataFile();
      break;
    case k::kF5:
      editor::PreviousAlternative(data, data.currentScreen);
      ToFirstPageOfAlternative(ctx);
      break;
    case k::kF6:
      editor::NextAlternative(ctx.tk, data, data.currentScreen);
      ToFirstPageOfAlternative(ctx);
      break;
    case k::kF7: GoToScreen(ctx, PreviousScreenNumber(ctx, data.currentScreen)); break;
    case k::kF8: GoToScreen(ctx, NextScreenNumber(ctx, data.currentScreen)); break;
    case k::kF9: hooks.SelectPrintOptions(); break;
    case k::kF10: hooks.SaveAndRun(); break;
    case k::kCtrlF7: GoToSection(ctx, -1); break;
    case k::kCtrlF8: GoToSection(ctx, +1); break;
    case k::kPgUp: MovePage(ctx, false, true); break;
    case k::kCtrlPgUp: MovePage(ctx, false, false); break;
    case k::kPgDn: MovePage(ctx, true, true); break;
    case k::kCtrlPgDn: MovePage(ctx, true, false); break;
    case k::kHome: JumpToPage(ctx, false); break;
    case k::kEnd: JumpToPage(ctx, true); break;
    case k::kAltM: ToggleUnits(ctx); break;
    case k::kAltF9: ToggleAutoPrint(ctx); break;
    case k::kAltD: DeleteDataMenu(ctx); break;
    case k::kAltC:
      CopyDataMenu(ctx);
      RedrawCurrentData(ctx);
      break;
    case k::kAltI:
      InsertDataMenu(ctx);
      RedrawCurrentData(ctx);
      break;
    case k::kAltP:
      if (screen.maxPages > 1) {
        SelectPageNumber(ctx);
        GoToScreen(ctx, data.currentScreen);
      }
      break;
    case k::kAltS: {
      const int chosen = ScreenMenu(ctx.tk, data);
      if (chosen > 0 && chosen <= ScreenCount(ctx)) GoToScreen(ctx, chosen);
      break;
    }
    case k::kAltO:
      hooks.ChangeOptions();
      ShowCurrentScreen(ctx);
      break;
    case k::kAltE:
      if (hooks.SaveDataFile()) hooks.EditDataFile();
      break;
    case k::kAltF4:
      ctx.tk.mouseRows = ui::KeySet{255};
      if (hooks.ShowSchedule()) ShowCurrentScreen(ctx);
      break;
    default:
      // F1, "=", Alt-R, Alt-T, Ctrl-F1, the field editor's 1 and every
      // other key: the same field is edited again.
      break;
  }
}

}  // namespace

int PreviousScreenNumber(const EditorContext& ctx, int screenNumber) { return MoveInRing(ctx, screenNumber, -1); }
int NextScreenNumber(const EditorContext& ctx, int screenNumber) { return MoveInRing(ctx, screenNumber, +1); }

void ShowCurrentScreen(EditorContext& ctx) {
  // ShowScreen needs places for the alternative and page it shows; nothing here uses them
  // afterwards.
  data::Alternative* alternative = nullptr;
  data::Page* page = nullptr;
  ShowScreen(ctx, ctx.data.currentScreen, alternative, page);
}

void RedrawCurrentData(EditorContext& ctx) {
  data::Alternative* alternative = ShownAlternative(ctx);
  // Drawing is skipped when the current screen has no alternative or no page to show, so callers
  // need not test first.
  if (alternative == nullptr) return;
  const data::Page* page = data::ShownPage(*alternative);
  if (page != nullptr) ShowScreenData(ctx, ctx.data.currentScreen, *alternative, *page);
}

void DispatchCommand(EditorContext& ctx, CommandHooks& hooks, ui::KeyCode key, bool& exitRequested) {
  // Carry reports an exit through the flag rather than ending the program, so the shift display is
  // turned on again after Esc too.
  ctx.tk.shiftDisplayOn = false;
  Carry(ctx, hooks, key, exitRequested);
  ctx.tk.shiftDisplayOn = true;
}

}  // namespace editor
