// Moving among pages and alternatives.
#include "editor/pageMoves.h"

#include <string>

#include "data/dataCopies.h"
#include "data/pagesAndAlternatives.h"
#include "data/sections.h"
#include "text/textRoutines.h"
#include "ui/askYesNo.h"

namespace editor {
namespace {

// A new page or alternative is added without a question with autoAddPages.
bool MayAdd(ui::Toolkit& tk, const data::InputData& data, std::string_view label) {
  if (data.options.autoAddPages != 0) return true;
  return ui::AskYesNo(tk, std::string("ADD A NEW ") + std::string(text::UpperCase(label).View()));
}

}  // namespace

void NextPage(ui::Toolkit& tk, data::InputData& data, int screenNumber, data::Alternative& alternative) {
  const auto& screen = ScreenOf(data, screenNumber);
  if (alternative.currentPage >= screen.maxPages) return;
  if (alternative.currentPage < alternative.PageCount()) {
    ++alternative.currentPage;
    return;
  }
  if (!MayAdd(tk, data, screen.pageLabel.View())) return;
  int page = alternative.PageCount();
  if (!AddPage(data, screenNumber, alternative, page, data.description.copyDefaultData != 0, false)) return;
  alternative.currentPage = alternative.PageCount();
  if (data.options.copyPreviousData != 0) CopyPreviousPageData(data, alternative, page);
}

void PreviousPage(data::Alternative& alternative) {
  if (alternative.currentPage >= 2) --alternative.currentPage;
}

void NextAlternative(ui::Toolkit& tk, data::InputData& data, int screenNumber) {
  // The alternative shown has a next one exactly when currentAlternative is
  // below the number the screen holds.
  if (data.currentAlternative < ScreenDataOf(data, screenNumber).AlternativeCount()) {
    ++data.currentAlternative;
    return;
  }
  const auto& screen = ScreenOf(data, screenNumber);
  if (data.alternativeCount >= screen.maxAlternatives) return;
  if (!MayAdd(tk, data, screen.alternativeLabel.View())) return;
  if (!AddAlternative(data, data.description.copyDefaultData != 0, false)) return;
  if (data.options.copyPreviousData != 0) {
    CopyPreviousAlternativeData(data);
    MarkSectionInUse(data, data.currentAlternative);
  }
}

void PreviousAlternative(data::InputData& data, int screenNumber) {
  if (data.currentAlternative >= 2 && ScreenOf(data, screenNumber).maxAlternatives >= data.currentAlternative) {
    --data.currentAlternative;
  }
}

}  // namespace editor
