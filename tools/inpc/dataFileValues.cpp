#include "dataFileValues.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <tuple>
#include <utility>

#include "data/cardLines.h"
#include "data/inputData.h"
#include "data/pagePacking.h"
#include "data/pagesAndAlternatives.h"
#include "data/readDataFile.h"
#include "options/programOptions.h"
#include "platform/heapBudget.h"
#include "platform/rootMemory.h"
#include "root/rootBlock.h"

namespace inpc {
namespace {

using root::RootBlock;

// A heap of its own for one file, which holds the description as the input
// system's heap would, a root block of its own, and the data on them.
struct Session {
  platform::HeapBudget heap;
  platform::RootMemory rootMemory;
  RootBlock root = RootBlock::Name(rootMemory);
  options::ProgramOptions options;
  platform::HeapBlock descriptionShare;
  data::InputData data;

  explicit Session(const CheckedProgram& program)
      : descriptionShare(heap, program.heap.TotalBytes() - program.heap.TotalFree()),
        data(program.description, heap, options, root) {}
};

// The values as UnpackPage gives them (each cut to a value's capacity, the
// missing ones empty), as views of the page's text or card lines: going
// through the value buffer copied every value twice, and asking a page that
// keeps its card lines for its text would copy every such page.
void PageViewsOf(const data::Page& page, int fieldCount, std::vector<std::string_view>& values) {
  values.assign(static_cast<size_t>(fieldCount), std::string_view());
  data::ForEachPageValue(page, values.size(), [&](size_t k, std::string_view value) {
    values[k - 1] = value.substr(0, std::min(value.size(), data::kValueCapacity));
  });
}

int FieldsOf(const data::InputData& data, int screen) {
  return std::min<int>(data::ScreenOf(data, screen).fieldCount, static_cast<int>(data::kValueEntries) - 1);
}

// What the save writes, in its order: screen 1's first page (null when the
// data has none), then per screen the alternatives in use that the file
// holds, without the empty pages that write no line.
void ForEachWrittenPage(const data::InputData& data,
                        const std::function<void(int screen, int alternative, int page, const data::Page*)>& visit) {
  const data::Alternative* first = data::AlternativeAt(data, 1, 1);
  visit(1, 1, 1, first != nullptr ? data::PageAt(*first, 1) : nullptr);
  const int screens = static_cast<int>(data.screens.size());
  for (int s = 2; s <= screens; ++s) {
    const auto& def = data::ScreenOf(data, s);
    const auto& held = data::ScreenDataOf(data, s);
    for (int j = 1; j <= held.AlternativeCount() && j <= def.maxAlternatives; ++j) {
      const data::Alternative& alternative = held.alternatives[static_cast<size_t>(j - 1)];
      if (alternative.inUse == 0) continue;
      for (int p = 1; p <= alternative.PageCount(); ++p) {
        const data::Page& page = alternative.pages[static_cast<size_t>(p - 1)];
        if (data::PageWritesCards(data, s, page)) visit(s, j, p, &page);
      }
    }
  }
}

// The values of a written page as views: screen 1's without the file name
// (its field 1, which the file does not hold), all of them empty when there
// is no page.
void WrittenViewsOf(const data::InputData& data, int screen, const data::Page* page, std::vector<std::string_view>& values) {
  const int fields = FieldsOf(data, screen);
  if (page != nullptr) {
    PageViewsOf(*page, fields, values);
  } else {
    values.assign(static_cast<size_t>(fields), std::string_view());
  }
  if (screen == 1 && !values.empty()) values[0] = {};
}

// What the save writes, as values with the lines they were read from. Each
// screen's values go to `take` as they are made.
void ValuesOf(const data::InputData& data, std::vector<data::PageSource>& sources,
              const std::function<void(ScreenValues&&)>& take) {
  // The pages read, in the order of their numbers (the file's order, mostly),
  // looked up below in that order by a cursor: a tree node per page cost more
  // than the rest of the load. Of a page read twice, the last reading counts.
  using Key = std::tuple<int, int, int>;
  auto keyOf = [](const data::PageSource& page) { return Key{page.screen, page.alternative, page.page}; };
  std::vector<std::pair<Key, std::vector<data::CardSource>*>> read;
  read.reserve(sources.size());
  for (auto& page : sources) read.emplace_back(keyOf(page), &page.cards);
  if (!std::is_sorted(read.begin(), read.end(), [](const auto& x, const auto& y) { return x.first < y.first; }))
    std::stable_sort(read.begin(), read.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  size_t cursor = 0;
  // The cards of page `key`, asked for in rising order; null when not read.
  auto cardsOf = [&](const Key& key) -> const std::vector<data::CardSource>* {
    while (cursor < read.size() && read[cursor].first < key) ++cursor;
    if (cursor == read.size() || read[cursor].first != key) return nullptr;
    while (cursor + 1 < read.size() && read[cursor + 1].first == key) ++cursor;
    return read[cursor].second;
  };
  ScreenValues screen;
  std::vector<std::string_view> views;
  ForEachWrittenPage(data, [&](int s, int j, int p, const data::Page* page) {
    if (s != screen.screen) {
      if (screen.screen != 0) take(std::move(screen));
      screen = ScreenValues{s, {}};
    }
    if (screen.alternatives.empty() || screen.alternatives.back().alternative != j) screen.alternatives.push_back({j, {}});
    WrittenViewsOf(data, s, page, views);
    PageValues one{p, std::vector<std::string>(views.begin(), views.end()), {}};
    // The lines of screen 1's values, one field a line, up to its fields.
    const int fields = FieldsOf(data, s);
    if (const auto found = cardsOf({s, j, p}))
      for (const auto& card : *found)
        if (s != 1 || card.firstField <= fields) one.cards.push_back({card.firstField, card.line});
    screen.alternatives.back().pages.push_back(std::move(one));
  });
  take(std::move(screen));
}

// The lines gathered into one string as the save's writer gathers them,
// but in room made beforehand: grown by doubling, a large file's bytes were
// copied and the memory touched twice over.
class ReservedCardBytes final : public data::CardLineSink {
 public:
  explicit ReservedCardBytes(size_t room) : CardLineSink(64 * 1024) { bytes_.reserve(room); }

  std::string Finish() {
    block += static_cast<char>(0x1A);
    BlockFull();
    return std::move(bytes_);
  }

 protected:
  void BlockFull() override {
    bytes_ += block;
    block.clear();
  }

 private:
  std::string bytes_;
};

// At least the bytes the save writes of `data`: every page's text with
// every card's id, separator and line end, and a header line for every
// section of every alternative.
size_t SavedBytesBound(const data::InputData& data) {
  size_t bound = 1;  // the end-of-file byte
  for (size_t s = 0; s < data.screens.size(); ++s) {
    const auto& def = data::ScreenOf(data, static_cast<int>(s + 1));
    size_t cards = 0, idBytes = 0;
    for (const auto& id : def.cardIds) {
      if (id.Empty()) continue;
      ++cards;
      idBytes = std::max(idBytes, id.View().size());
    }
    // Screen 1 writes a card a field.
    if (s == 0) cards = std::max<size_t>(cards, static_cast<size_t>(def.fieldCount));
    for (const auto& alternative : data.screens[s].alternatives)
      for (const auto& page : alternative.pages) bound += page.Text().size() + cards * (idBytes + 3);
  }
  return bound + static_cast<size_t>(data.alternativeCount) * description::kMaxSections * 48;
}

// The data as `values` has it; false when memory ran out on the way.
bool Build(data::InputData& data, const DataValues& values) {
  data::ResetAllData(data, false);
  int alternatives = 1;
  for (const auto& screen : values.screens)
    for (const auto& alternative : screen.alternatives) alternatives = std::max(alternatives, alternative.alternative);
  while (data.alternativeCount < alternatives)
    if (!data::AddAlternative(data, false, false)) return false;
  for (auto& screen : data.screens)
    for (auto& alternative : screen.alternatives) alternative.inUse = 0;
  data::ValueBuffer buffer;
  for (const auto& screen : values.screens) {
    const int fields = std::min<int>(data::ScreenOf(data, screen.screen).fieldCount, static_cast<int>(data::kValueEntries) - 1);
    for (const auto& alternative : screen.alternatives) {
      data::Alternative* held = data::AlternativeAt(data, screen.screen, alternative.alternative);
      if (held == nullptr) return false;
      held->inUse = 1;
      for (const auto& page : alternative.pages) {
        for (int last = held->PageCount(); last < page.page;)
          if (!data::AddPage(data, screen.screen, *held, last, false, false)) return false;
        for (int f = 1; f <= fields; ++f)
          buffer[static_cast<size_t>(f)].Assign(f <= static_cast<int>(page.values.size()) ? page.values[static_cast<size_t>(f - 1)] : "");
        data::PackPage(data, fields, *data::PageAt(*held, page.page), buffer);
      }
    }
  }
  data.currentAlternative = 1;
  return true;
}

// The file's bytes loaded into `session`; the faults, the unit system and
// whether the load ran out of memory.
LoadedValues Load(Session& session, const CheckedProgram& program, std::string_view bytes, std::string_view fileName,
                  bool recordCards, data::DataFileRead& read) {
  const std::string stem = std::filesystem::path(std::string(fileName)).stem().string();
  session.root.Set(RootBlock::dataFileName, stem);
  data::ReadRequest request;
  request.fileName = stem;
  request.recordCards = recordCards;
  read = data::ReadDataFile(session.data, bytes, request);
  LoadedValues loaded;
  loaded.faults = ReadFaults(program.description, read.faults);
  // Out of memory the values are empty.
  if (!read.RanLow()) loaded.values.metric = read.metricUnits;
  return loaded;
}

}  // namespace

int LineOfField(const PageValues& page, int field) {
  if (page.cards.empty()) return 0;
  int line = page.cards.front().line;
  for (const auto& card : page.cards)
    if (card.firstField <= field) line = card.line;
  return line;
}

void LoadDataPages(const CheckedProgram& program, std::string_view bytes, std::string_view fileName,
                   const std::function<bool(const LoadedValues&)>& start, const std::function<void(const WrittenPage&)>& page) {
  Session session(program);
  data::DataFileRead read;
  if (!start(Load(session, program, bytes, fileName, false, read)) || read.RanLow()) return;
  std::vector<std::string_view> views;
  ForEachWrittenPage(session.data, [&](int s, int j, int p, const data::Page* held) {
    WrittenViewsOf(session.data, s, held, views);
    page({s, j, p, views});
  });
}

LoadedValues LoadDataValues(const CheckedProgram& program, std::string_view bytes, std::string_view fileName) {
  Session session(program);
  data::DataFileRead read;
  LoadedValues loaded = Load(session, program, bytes, fileName, true, read);
  if (read.RanLow()) return loaded;
  ValuesOf(session.data, read.pages, [&](ScreenValues&& screen) { loaded.values.screens.push_back(std::move(screen)); });
  return loaded;
}

SavedValues SaveDataValues(const CheckedProgram& program, const DataValues& values) {
  SavedValues saved;
  Session session(program);
  if (!Build(session.data, values)) {
    saved.ranLow = true;
    return saved;
  }
  // As data::DataFileBytes writes them.
  ReservedCardBytes sink(SavedBytesBound(session.data));
  data::WriteCardLines(session.data, values.metric ? 1 : 0, sink);
  saved.bytes = sink.Finish();
  return saved;
}

FileCheck CheckDataFileBytes(const CheckedProgram& program, std::string_view bytes, const std::string& name) {
  return CheckDataBytes(program, bytes, name, CheckUnits::kAsFile, std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace inpc
