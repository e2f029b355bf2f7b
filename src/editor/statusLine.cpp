// The editing screen's fixed parts and the return from a run.
#include "statusLine.h"

#include <algorithm>
#include <string>

#include "data/pagePacking.h"
#include "data/sections.h"
#include "editor/screenTexts.h"
#include "text/numberText.h"
#include "text/textRoutines.h"
#include "ui/askYesNo.h"
#include "ui/getKey.h"
#include "ui/keyCodes.h"
#include "text/numberText.h"
#include "ui/screenOutput.h"
#include "text/textRoutines.h"

namespace editor {

using root::RootBlock;

namespace {

// The text padded with blanks and cut to exactly `width` characters.
std::string Fitted(std::string_view text, int width) {
  // Cutting and padding to a fixed width lets a new text fully cover a longer one written at the
  // same place.
  std::string fitted(text.substr(0, static_cast<size_t>(width)));
  fitted.resize(static_cast<size_t>(width), ' ');
  return fitted;
}

// Columns 62 to 80, up to the right edge. A counter line fills them exactly: 6 for the label, 1
// for the colon, 4 for the number, 4 for " of " and 4 for the count.
constexpr int kHeaderColumn = 62;
constexpr int kHeaderWidth = 19;

std::string Padded(int number, int width) {
  return text::FormatNumberPadded(text::Real6::Of(number), width, 0).Str();
}

}  // namespace

void ShowStatusCorner(EditorContext& ctx) {
  const auto& d = ctx.Description();
  auto& tk = ctx.tk;
  if (d.hasMetricValues != 0) {
    // Entry 1 holds the metric name and entry 0 the other; any nonzero word counts as metric.
    const auto& name = d.unitsNames[ctx.root.Get(RootBlock::metricUnits) != 0 ? 1 : 0];
    ui::WriteAt(tk, Fitted(name, kUnitsNameWidth), 1, 1, tk.display.brightAttr);
  }
  const bool autoPrint = ctx.root.IsSet(RootBlock::autoPrint);
  // Ten blanks wipe "Auto Print" when the marker is no longer set.
  ui::WriteAt(tk, autoPrint ? "Auto Print" : std::string(10, ' '), 1, 2, tk.display.brightAttr);
}

void ToggleUnits(EditorContext& ctx) {
  // Only the word in the root's block and the corner change here; the field values are neither
  // converted nor redrawn.
  ctx.root.Set(RootBlock::metricUnits, ctx.root.Get(RootBlock::metricUnits) == 0 ? 1 : 0);
  ShowStatusCorner(ctx);
}

void ShowCounter(ui::Toolkit& tk, std::string_view label, int number, int count, int row) {
  const std::string name = text::Capitalise(label.substr(0, 6)).Str();
  const std::string line = std::string(6 - name.size(), ' ') + name + ":" + Padded(number, 4) + " of " + Padded(count, 4);
  ui::WriteAt(tk, line, kHeaderColumn, row, tk.display.reverseAttr);
}

void ShowScreenHeader(EditorContext& ctx, int screenNumber, const data::Alternative& alternative) {
  auto& tk = ctx.tk;
  const auto& d = ctx.Description();
  const auto& screen = data::ScreenOf(ctx.data, screenNumber);
  const std::string blanks(kHeaderWidth, ' ');
  ShowCounter(tk, "Screen", screen.screenNumber, d.screenCount, 1);
  // A screen without alternatives blanks the row in the same attribute, so no counter of an
  // earlier screen remains. The page row below works the same way.
  if (screen.maxAlternatives < 2)
    ui::WriteAt(tk, blanks, kHeaderColumn, 2, tk.display.reverseAttr);
  else
    ShowCounter(tk, screen.alternativeLabel, ctx.data.currentAlternative, ctx.data.alternativeCount, 2);
  if (screen.maxPages < 2)
    ui::WriteAt(tk, blanks, kHeaderColumn, 3, tk.display.reverseAttr);
  else
    ShowCounter(tk, screen.pageLabel, alternative.currentPage, alternative.PageCount(), 3);
  if (d.sectionCount >= 2) {
    // The section is held within 1 to sectionCount before it indexes the zero-based array, so a
    // current section of 0 shows the first one.
    const int section = std::clamp<int>(ctx.data.currentSection, 1, d.sectionCount);
    // A section has its name from its first screen; if that screen is not found, the name stays
    // blank.
    const auto* first = description::ScreenAt(d, d.sections[static_cast<size_t>(section - 1)].firstScreen);
    const std::string name = first ? std::string(first->sectionName.View()) : std::string();
    // The prefix takes 8 of the 19 columns, which leaves 11 for the name.
    ui::WriteAt(tk, Fitted("  Sect: " + name, kHeaderWidth), kHeaderColumn, 4, tk.display.reverseAttr);
  }
}

void ShowFieldLabel(ui::Toolkit& tk, const description::FieldDef& field, uint8_t attr) {
  const int start = field.column - static_cast<int>(field.name.size()) - 3;
  ui::WriteAt(tk, field.name + " :", start, field.row, attr);
}

void ShowFieldValue(EditorContext& ctx, const description::FieldDef& field, int n) {
  auto& tk = ctx.tk;
  const auto& value = ctx.data.values[static_cast<size_t>(n)];
  const bool empty = value.Empty();
  const std::string_view shown = empty ? std::string_view(field.defaultValue) : value.View();
  if (field.Width() == 0) return;
  ui::WriteAt(tk, Fitted(shown, field.Width()), field.column, field.row,
              empty ? tk.display.dimAttr : tk.display.brightAttr);
}

int ShownFieldCount(const EditorContext& ctx, const description::ScreenDef& screen) {
  // The declared count may differ from the number of fields held, and the smaller one keeps
  // callers inside the vector. With 30 declared, 28 held and a short input count of 12, short
  // input shows 12.
  int count = std::min<int>(screen.fieldCount, static_cast<int>(screen.fields.size()));
  if (ctx.Options().shortInput != 0) count = std::min<int>(count, std::max<int>(screen.shortInputCount, 0));
  // Entry 0 belongs to no field, so the buffer has room for one field fewer than its entries.
  return std::min<int>(count, static_cast<int>(data::kValueEntries) - 1);
}

void ShowScreenData(EditorContext& ctx, int screenNumber, const data::Alternative& alternative,
                    const data::Page& page) {
  ShowStatusCorner(ctx);
  data::UnpackPage(page, ctx.data.values);
  ShowScreenHeader(ctx, screenNumber, alternative);
  const auto& screen = data::ScreenOf(ctx.data, screenNumber);
  editor::ShowScreenTexts(ctx.tk, screen);
  const int shown = ShownFieldCount(ctx, screen);
  for (int i = 1; i <= shown; ++i) ShowFieldValue(ctx, screen.fields[static_cast<size_t>(i - 1)], i);
}

void ShowFieldLabels(EditorContext& ctx, const description::ScreenDef& screen) {
  // This also wipes the values and texts in these rows, so the labels have to be drawn before the
  // screen's data, as ShowScreen does.
  ui::ClearArea(ctx.tk, 1, 5, 80, 23);
  const int shown = ShownFieldCount(ctx, screen);
  for (int i = 0; i < shown; ++i) ShowFieldLabel(ctx.tk, screen.fields[static_cast<size_t>(i)], ctx.tk.display.dimAttr);
}

void ShowScreen(EditorContext& ctx, int screenNumber, data::Alternative*& alternative, data::Page*& page) {
  // The section must be settled first, because ShowScreenHeader reads it from the data.
  data::FindSectionOfScreen(ctx.data, screenNumber);
  alternative = data::ShownAlternative(ctx.data, screenNumber);
  // Either pointer can come back null. Then only the labels are drawn, and the value buffer keeps
  // the entries of the page unpacked before.
  page = alternative ? data::ShownPage(*alternative) : nullptr;
  const auto& screen = data::ScreenOf(ctx.data, screenNumber);
  ShowFieldLabels(ctx, screen);
  if (alternative && page) ShowScreenData(ctx, screenNumber, *alternative, *page);
}

bool AskExit(ui::Toolkit& tk) {
  tk.terminal.keyboard.EndCloseRequest();  // a window's close has come where it was going
  return ui::AskYesNo(tk, "Exit the Program");
}

AfterRunOutcome AfterRun(ui::Toolkit& tk, const description::ProgramDescription& description, root::RootBlock& root,
                         const root::DosArea& dosArea) {
  const bool programRan = root.IsSet(RootBlock::returnMarker) && !root.IsSet(RootBlock::editorRunMarker);
  // Cleared whatever ran, so that a text editor run leaves no marker behind
  // to hide the result of the next program run.
  root.Set(RootBlock::returnMarker, 0);
  root.Set(RootBlock::editorRunMarker, 0);
  if (!programRan) return AfterRunOutcome::kGoOn;
  auto outcome = AfterRunOutcome::kGoOn;
  ui::Beep(tk, 262, 50);
  ui::Beep(tk, 523, 25);
  const uint16_t returnCode = dosArea.Get(root::DosArea::returnCode);
  if ((description.pauseAfterRun != 0 || returnCode != 0) && !root.IsSet(RootBlock::autoPrint) &&
      !root.IsSet(RootBlock::positionRequest)) {
    // What the program wrote stays in sight above the line.
    tk.terminal.ShowOutputScreen(true);
    ui::ClearLine(tk, 25);
    ui::WriteCentred(tk, "Strike any key to continue...", 25, tk.display.brightAttr);
    ui::ShowEscMark(tk);
    tk.mouseRows = ui::KeySet{25, 255};
    if (ui::GetKey(tk) == ui::key::kEsc && AskExit(tk)) outcome = AfterRunOutcome::kEndNow;
    tk.terminal.ShowOutputScreen(false);
  } else if (root.Get(RootBlock::message).View().find("NO ERRORS") != std::string_view::npos) {
    outcome = AfterRunOutcome::kEndNow;
  }
  return outcome;
}

}  // namespace editor
