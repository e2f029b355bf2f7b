// The user's data and the editor's position in one place: per screen its
// alternatives, per alternative its pages, each page's values packed as text,
// the value buffer one page is unpacked into, and the numbers of the current
// screen, alternative, field and section. Every routine of the screen data,
// the editor and the data files works on one InputData passed by reference.
// Lists are vectors: the n-th element is element n - 1, and a pointer to a
// page or an alternative holds only until pages or alternatives of that
// screen are added or removed, so positions are kept as numbers.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/pageTexts.h"
#include "description/programDescription.h"
#include "options/programOptions.h"
#include "platform/heapBudget.h"
#include "root/rootBlock.h"
#include "text/countedString.h"

namespace data {

// Entry n holds the value of field n; entry 0 is never used.
inline constexpr size_t kValueEntries = 126;
inline constexpr size_t kValueCapacity = 80;
using Value = text::CountedString<kValueCapacity>;
using ValueBuffer = std::array<Value, kValueEntries>;

// The heap the records take, as on the program's heap: a page is a link and
// a length byte (its text is a block of its own), an alternative three links
// and three numbers.
inline constexpr size_t kPageRecordBytes = 5;
inline constexpr size_t kAlternativeRecordBytes = 17;

// One set of values for a screen's fields, packed: the values joined by "/"
// with trailing empty ones dropped. A page of empty values has no text. The
// page and its text are counted on the heap of its PageTexts, which must
// outlive it, as must the block a page read from the data file keeps its
// card lines in.
class Page {
 public:
  explicit Page(PageTexts& texts) : record_(texts.Heap(), kPageRecordBytes) {}

  // A page that keeps its card lines gets a text of its own here, once.
  std::string_view Text() const;
  size_t TextLength() const noexcept {
    return record_.Bytes() > kPageRecordBytes ? record_.Bytes() - kPageRecordBytes : 0;
  }
  // A text of its own. Its bytes are counted on the heap; running out is
  // run-time error 203.
  void SetText(std::string_view text);
  // The page's card lines as the data file holds them, in its block, the
  // very lines a save writes for the text they read as (`textLength`
  // long): from the first card's values to the last card's, each later card
  // after a CR LF, its identifier (without "/") and "/". Counted as SetText
  // counts that text.
  void PlaceLines(const char* at, size_t textLength);
  void ClearText() noexcept;

  // Whether the page keeps its card lines, and those lines.
  bool KeepsLines() const noexcept { return own_ == nullptr && TextLength() > 0; }
  std::string_view Lines() const noexcept;

 private:
  platform::HeapBlock record_;          // the record and its text
  mutable const char* text_ = nullptr;  // in the data file's block or in own_
  mutable std::unique_ptr<char[]> own_;
};

// One alternative of one screen: its pages, page 1 first (the last one is
// pages.back()), and the page being shown.
class Alternative {
 public:
  explicit Alternative(platform::HeapBudget& heap) : record_(heap, kAlternativeRecordBytes) {}

  std::vector<Page> pages;
  int currentPage = 1;  // 1 to PageCount()
  // 1 when this screen's data of this alternative belongs to the saved input;
  // 0 after the user deleted the section (the data stays and is shown).
  uint8_t inUse = 0;

  int PageCount() const noexcept { return static_cast<int>(pages.size()); }

 private:
  platform::HeapBlock record_;
};

// The data of one screen: alternative 1 first.
struct ScreenData {
  std::vector<Alternative> alternatives;
  int AlternativeCount() const noexcept { return static_cast<int>(alternatives.size()); }
};

// The levels around the data are held by reference: the loaded description
// (its screens and sections), the heap the records are counted on, the
// user's options (autoAddPages, copyPreviousData) and the root's names. They
// must outlive the InputData.
struct InputData {
  InputData(const description::ProgramDescription& description, platform::HeapBudget& heap,
            const options::ProgramOptions& options, root::RootBlock root)
      : description(description), heap(heap), options(options), root(root),
        screens(description.screens.size()) {}
  InputData(const InputData&) = delete;
  InputData& operator=(const InputData&) = delete;

  const description::ProgramDescription& description;
  platform::HeapBudget& heap;
  const options::ProgramOptions& options;
  // Where the page texts live; before the screens, so that it outlives them.
  PageTexts texts{heap};
  // The root's block, for the data file name and data directory that a new
  // page of screen 1 starts with.
  const root::RootBlock root;

  // Per screen, by screen number - 1.
  std::vector<ScreenData> screens;
  ValueBuffer values;

  // Numbers across all screens: every screen holds the lower of
  // alternativeCount and its maxAlternatives alternatives.
  int alternativeCount = 0;
  // The editor's position. Main control copies currentAlternative and
  // currentField to and from the root's block at start-up and hand-back.
  int currentScreen = 1;
  int currentAlternative = 0;
  int currentField = 0;
  int currentSection = 1;

  bool dataChanged = false;  // a page was packed since the last save or load
  bool lowMemory = false;    // see CheckMemory
};

// T or const T: the lookups below give what they are given.
template <typename T, typename Of>
concept ConstOrNot = std::same_as<std::remove_const_t<T>, Of>;

// The screen's definition and data by screen number (from 1); the number
// must name a screen of the description. Inline: the load and the save ask
// for them once or more per card.
inline const description::ScreenDef& ScreenOf(const InputData& data, int screenNumber) {
  return data.description.screens.at(static_cast<size_t>(screenNumber - 1));
}
template <ConstOrNot<InputData> Data>
auto& ScreenDataOf(Data& data, int screenNumber) {
  return data.screens.at(static_cast<size_t>(screenNumber - 1));
}

// The n-th alternative of a screen and the n-th page of an alternative (from
// 1); nothing outside the range.
template <ConstOrNot<InputData> Data>
auto* AlternativeAt(Data& data, int screenNumber, int n) {
  const bool held = screenNumber >= 1 && static_cast<size_t>(screenNumber) <= data.screens.size() && n >= 1 &&
                    n <= ScreenDataOf(data, screenNumber).AlternativeCount();
  return held ? &ScreenDataOf(data, screenNumber).alternatives[static_cast<size_t>(n - 1)] : nullptr;
}
template <ConstOrNot<Alternative> A>
auto* PageAt(A& alternative, int n) {
  return n >= 1 && n <= alternative.PageCount() ? &alternative.pages[static_cast<size_t>(n - 1)] : nullptr;
}

// The alternative a screen is shown with: currentAlternative, or the
// screen's last one when it holds fewer; its page being shown.
template <ConstOrNot<InputData> Data>
auto* ShownAlternative(Data& data, int screenNumber) {
  const bool held = screenNumber >= 1 && static_cast<size_t>(screenNumber) <= data.screens.size();
  const int count = held ? ScreenDataOf(data, screenNumber).AlternativeCount() : 0;
  return AlternativeAt(data, screenNumber, std::max(1, std::min(data.currentAlternative, count)));
}
Page* ShownPage(Alternative& alternative);

// Below 13000 bytes of free heap the data counts as low on memory until
// 14000 bytes are free again. Updates lowMemory and returns it.
inline constexpr size_t kLowMemoryBelowBytes = 13000;
inline constexpr size_t kMemoryRecoveredBytes = 14000;
bool CheckMemory(InputData& data);

}  // namespace data
