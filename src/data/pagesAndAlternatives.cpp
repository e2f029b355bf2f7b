// Creating and freeing pages and alternatives.
#include "data/pagesAndAlternatives.h"

#include <algorithm>
#include <utility>

#include "data/pagePacking.h"
#include "data/dataFileName.h"

namespace data {
namespace {

// The page goes in at `index` (0-based) without a memory check.
Page& InsertPage(InputData& data, int screenNumber, Alternative& alternative, size_t index, bool fillDefaults) {
  // An alternative that goes past a few pages (a data file read in) gets
  // room for all it may hold at once, where that is small, instead of being
  // moved and its memory touched anew at every doubling.
  auto& pages = alternative.pages;
  constexpr size_t kFewPages = 16;
  constexpr size_t kMostReservedBytes = 256 * 1024;
  if (pages.size() == pages.capacity() && pages.size() >= kFewPages) {
    const size_t most = static_cast<size_t>(std::max<int>(ScreenOf(data, screenNumber).maxPages, 0));
    if (most > pages.size() && most * sizeof(Page) <= kMostReservedBytes) pages.reserve(most);
  }
  auto at = alternative.pages.emplace(alternative.pages.begin() + static_cast<std::ptrdiff_t>(index), data.texts);
  if (fillDefaults) FillDefaults(data, screenNumber, *at);
  return *at;
}

// The new alternatives are made first and linked only when every screen has
// its own, so that a shortage part-way leaves no screen with an alternative
// too many or one without pages.
bool AddAlternativeTo(InputData& data, bool copyDefaults, bool insertAtCurrent, bool checkMemory) {
  std::vector<std::pair<int, Alternative>> made;
  const int screenCount = static_cast<int>(data.screens.size());
  for (int s = 1; s <= screenCount; ++s) {
    if (data.alternativeCount >= ScreenOf(data, s).maxAlternatives) continue;
    if (checkMemory && CheckMemory(data)) return false;
    Alternative alternative(data.heap);
    InsertPage(data, s, alternative, 0, copyDefaults);
    made.emplace_back(s, std::move(alternative));
  }
  for (auto& [s, alternative] : made) {
    auto& alternatives = ScreenDataOf(data, s).alternatives;
    const size_t at = insertAtCurrent
                          ? static_cast<size_t>(std::clamp(data.currentAlternative - 1, 0, static_cast<int>(alternatives.size())))
                          : alternatives.size();
    alternatives.insert(alternatives.begin() + static_cast<std::ptrdiff_t>(at), std::move(alternative));
  }
  ++data.alternativeCount;
  if (!insertAtCurrent) data.currentAlternative = data.alternativeCount;
  return true;
}

}  // namespace

bool AddPage(InputData& data, int screenNumber, Alternative& alternative, int& page, bool fillDefaults,
             bool insertBefore) {
  if (CheckMemory(data)) return false;
  // Inserting puts the page in front of `page`, appending links it after.
  const int index = std::clamp(insertBefore ? page - 1 : page, 0, alternative.PageCount());
  InsertPage(data, screenNumber, alternative, static_cast<size_t>(index), fillDefaults);
  page = index + 1;
  return true;
}

void FillDefaults(InputData& data, int screenNumber, Page& page) {
  const auto& screen = ScreenOf(data, screenNumber);
  const size_t fields = std::min(screen.fields.size(), kValueEntries - 1);
  // Assigned in place: a whole value built aside and copied over is read back
  // before its bytes are stored, a stall on each of the start's defaults.
  for (size_t i = 1; i <= fields; ++i) data.values[i].Assign(screen.fields.DefaultValue(i - 1));
  if (screenNumber == 1) {
    const auto name = data.root.Get(root::RootBlock::dataFileName);
    data.values[1] = name.Empty() ? Value(DataFileName::InDirectory(data.values[1].View(),
                                                                    data.root.Get(root::RootBlock::dataDirectory).View(),
                                                                    data.description.dataExtension.View())
                                              .Path())
                                  : Value(name.View());
  }
  PackPage(data, screen.fieldCount, page, data.values);
}

bool AddAlternative(InputData& data, bool copyDefaults, bool insertAtCurrent) {
  if (CheckMemory(data) || data.alternativeCount >= data.description.maxAlternativeLimit) return false;
  return AddAlternativeTo(data, copyDefaults, insertAtCurrent, true);
}

void ResetAllData(InputData& data, bool copyDefaults) {
  for (auto& screen : data.screens) screen.alternatives.clear();
  data.alternativeCount = 0;
  CheckMemory(data);
  AddAlternativeTo(data, copyDefaults, false, false);
}

void RemovePage(InputData& data, Alternative& alternative, int n) {
  if (n < 1 || n > alternative.PageCount()) return;
  alternative.pages.erase(alternative.pages.begin() + (n - 1));
  CheckMemory(data);
}

void FreeAlternative(InputData& data, Alternative alternative) {
  // Its pages and record go back to the heap before memory is looked at.
  { const Alternative gone = std::move(alternative); }
  CheckMemory(data);
}

void RemoveAlternative(InputData& data, int screenNumber, int n) {
  auto& alternatives = ScreenDataOf(data, screenNumber).alternatives;
  if (n < 1 || n > static_cast<int>(alternatives.size())) return;
  Alternative gone = std::move(alternatives[static_cast<size_t>(n - 1)]);
  alternatives.erase(alternatives.begin() + (n - 1));
  FreeAlternative(data, std::move(gone));
}

void AppendAlternative(InputData& data, int screenNumber, bool copyDefaults) {
  Alternative alternative(data.heap);
  InsertPage(data, screenNumber, alternative, 0, copyDefaults);
  ScreenDataOf(data, screenNumber).alternatives.push_back(std::move(alternative));
}

}  // namespace data
