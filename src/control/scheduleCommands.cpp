#include "scheduleCommands.h"

#include <optional>
#include <string>

#include "schedule/scheduleKind.h"
#include "schedule/schedulePages.h"
#include "scheduleGraph/scheduleGraph.h"
#include "ui/savedScreen.h"

namespace control {
namespace {

schedule::ScheduleKind KindOf(const Program& program) {
  return schedule::ScheduleKindOf(program.description.dataExtension.View());
}

// The schedule routines take the text with "/" in front of its first value.
std::string Slashed(const data::Page& page) { return "/" + std::string(page.Text()); }

}  // namespace

bool ShowCurrentSchedule(Program& program) {
  const schedule::ScheduleKind kind = KindOf(program);
  if (kind == schedule::ScheduleKind::kNone) return false;
  data::InputData& data = *program.data;
  data::Alternative* alternative = data::ShownAlternative(data, data.currentScreen);
  data::Page* page = alternative ? data::ShownPage(*alternative) : nullptr;
  if (page == nullptr) return false;
  // Without room for the copy the graph is shown all the same; the editing
  // screen is then drawn again from scratch.
  std::optional<ui::SavedScreen> saved = ui::SaveScreen(program.toolkit);
  const std::string normalised = schedule::ShowScheduleGraph(program.toolkit, kind, Slashed(*page));
  ui::RestoreScreen(program.toolkit, saved);
  page->SetText(normalised);
  return true;
}

void NormaliseSchedulePages(Program& program) { schedule::NormaliseSchedulePages(*program.data); }

}  // namespace control
