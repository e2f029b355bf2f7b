// The card lines of the input data file, in order.
#include "data/cardLines.h"

#include <algorithm>
#include <vector>

#include "data/pagePacking.h"
#include "data/sections.h"
#include "platform/byteSearch.h"

namespace data {
namespace {

// Cards count up to the first one without an identifier, as the reader
// matches them.
int CardCount(const description::ScreenDef& screen) {
  int count = 0;
  while (count < static_cast<int>(screen.cardIds.size()) && !screen.cardIds[static_cast<size_t>(count)].Empty())
    ++count;
  return count;
}

// Whether alternative j of the screen belongs to the saved input.
const Alternative* WrittenAlternative(const InputData& data, int screenNumber, int j) {
  if (ScreenOf(data, screenNumber).maxAlternatives < j) return nullptr;
  const Alternative* alternative = AlternativeAt(data, screenNumber, j);
  return alternative != nullptr && alternative->inUse != 0 ? alternative : nullptr;
}

// Where the value holds a line end or 0x1A, which would end its card's line,
// or the file for its reader: its size when it holds none.
size_t LineBreakIn(std::string_view value) noexcept { return platform::FindLineStop(value.data(), value.size()); }

// The value as far as a line end or 0x1A, whatever put one in it.
void AppendCardValue(std::string_view value, CardLineSink& sink) {
  const size_t end = LineBreakIn(value);
  if (end < value.size()) ++sink.valuesCut;
  sink.block.append(value.substr(0, end));
}

// The card lines of one page of `screenNumber` with the packed `text`.
void WritePageCards(const InputData& data, int screenNumber, std::string_view text, CardLineSink& sink) {
  const auto& screen = ScreenOf(data, screenNumber);
  const int cards = CardCount(screen);
  if (cards == 0) return;
  std::string& block = sink.block;
  if (text.empty()) {
    if (data.description.writeEmptyCards != 0) {
      block.append(screen.cardIds[0].View()).append("/");
      sink.EndLine();
    }
    return;
  }
  // The values of fields 1 to fieldCount, taken in turn; empty ones at the
  // end of a line are dropped with their "/", so the values after the last
  // one that is not empty write nothing.
  const size_t fields = std::min<size_t>(screen.fieldCount, kValueEntries - 1);
  size_t position = 0;
  size_t taken = 0;
  bool more = true;
  for (int c = 0; c < cards; ++c) {
    // Values beyond what the cards carry go on the last card, where the
    // reader takes the rest of the line as the following fields.
    const bool last = c == cards - 1;
    const size_t take = std::min(last ? fields : static_cast<size_t>(screen.cardFieldCounts[static_cast<size_t>(c)]),
                                 fields - taken);
    // The card's values stand together in the text, up to the separator
    // after the last one it takes; written in one piece unless one of them
    // is longer than a value can be or holds a line end.
    const size_t from = position;
    size_t to = position;
    size_t got = 0;
    if (more && take > 0) {
      const auto end = platform::FindNthByte(text.data() + position, text.size() - position, kValueSeparator, take);
      to = position + end.at;
      more = to < text.size();
      got = more ? take : end.count + 1;
      taken += got;
      position = to + 1;
    }
    const std::string_view values = got > 0 ? text.substr(from, to - from) : std::string_view();
    const auto& id = screen.cardIds[static_cast<size_t>(c)].View();
    // The line is built where it is written, and taken back when it stays empty.
    const size_t start = block.size();
    block.append(id);
    if (got > 0) {
      block += '/';
      if (!HasValueTooLong(values) && LineBreakIn(values) == values.size()) {
        block.append(values);
      } else {
        for (size_t at = 0;;) {
          const size_t end = std::min(values.find(kValueSeparator, at), values.size());
          AppendCardValue(values.substr(at, std::min(end - at, kValueCapacity)), sink);
          if (end == values.size()) break;
          block += '/';
          at = end + 1;
        }
      }
    }
    const size_t bare = start + id.size();
    while (block.size() > bare && block.back() == '/') block.pop_back();
    // The first card starts the page for the reader: without it the values
    // of the later cards would be read as a line that fits nowhere.
    if (block.size() == bare && c == 0) block += '/';
    if (block.size() > bare) {
      sink.EndLine();
    } else {
      block.resize(start);
    }
  }
}

}  // namespace

bool WrittenPageByPage(const InputData& data, const description::Section& section, int screenNumber) {
  const int last = std::min(static_cast<int>(section.lastScreen), static_cast<int>(data.screens.size()));
  if (section.firstScreen < 1 || section.firstScreen > last) return false;
  if (ScreenOf(data, section.firstScreen).interleavePages == 0) return false;
  return ScreenOf(data, last).interleavePages != 0 || screenNumber != last;
}

std::string SectionHeaderLine(std::string_view name, int alternative) {
  return std::string(name) + " - " + std::to_string(alternative);
}

bool PageWritesCards(const InputData& data, int screenNumber, const Page& page) {
  // A page with text always writes its first card.
  return CardCount(ScreenOf(data, screenNumber)) > 0 && (page.TextLength() > 0 || data.description.writeEmptyCards != 0);
}

namespace {

void WriteSection(InputData& data, int k, int j, CardLineSink& sink) {
  const auto& section = data.description.sections[static_cast<size_t>(k - 1)];
  const int first = section.firstScreen;
  const int last = std::min(static_cast<int>(section.lastScreen), static_cast<int>(data.screens.size()));
  if (first < 1 || first > last) return;
  const auto& firstScreen = ScreenOf(data, first);
  const bool headerIsLineOne = first == 1 && j == 1;
  std::string header;
  if (!firstScreen.sectionName.Empty() && !headerIsLineOne) header = SectionHeaderLine(firstScreen.sectionName.View(), j);
  // The header goes out just before the section's first line, so a section
  // that writes nothing has none.
  const auto write = [&](int s, const Page& page) {
    if (!header.empty() && PageWritesCards(data, s, page)) {
      sink.Line(header);
      header.clear();
    }
    // Card lines kept as read are what their text writes.
    if (page.KeepsLines()) {
      sink.block.append(ScreenOf(data, s).cardIds[0].View()).append("/").append(page.Lines());
      sink.EndLine();
    } else {
      WritePageCards(data, s, page.Text(), sink);
    }
  };

  std::vector<std::pair<int, const Alternative*>> interleaved;
  std::vector<std::pair<int, const Alternative*>> single;
  for (int s = std::max(first, 2); s <= last; ++s) {
    const Alternative* alternative = WrittenAlternative(data, s, j);
    if (alternative == nullptr) continue;
    (WrittenPageByPage(data, section, s) ? interleaved : single).emplace_back(s, alternative);
  }
  // Page 1 of every interleaved screen, then page 2 of every one that has
  // one, and so on until a pass finds no page.
  for (int p = 1;; ++p) {
    bool any = false;
    for (const auto& [s, alternative] : interleaved)
      if (const Page* page = PageAt(*alternative, p)) {
        any = true;
        write(s, *page);
      }
    if (!any) break;
  }
  for (const auto& [s, alternative] : single)
    for (const auto& page : alternative->pages) write(s, page);
}

}  // namespace

void WriteCardLines(InputData& data, uint8_t metricUnits, CardLineSink& sink) {
  if (data.screens.empty()) return;
  const auto& screen1 = ScreenOf(data, 1);
  if (!screen1.sectionName.Empty()) sink.Line(SectionHeaderLine(screen1.sectionName.View(), 1));
  const Alternative* alternative = AlternativeAt(data, 1, 1);
  const Page* page = alternative != nullptr ? PageAt(*alternative, 1) : nullptr;
  if (page != nullptr) {
    UnpackPage(*page, data.values);
  } else {
    for (auto& entry : data.values) entry = Value();
  }
  if (metricUnits != 0) data.values[3].Append("/S");
  const int fields = std::min(static_cast<int>(screen1.fieldCount), static_cast<int>(kValueEntries) - 1);
  for (int i = 2; i <= fields; ++i) {
    sink.block.append(screen1.cardIds[0].View()).append("/");
    AppendCardValue(data.values[static_cast<size_t>(i)].View(), sink);
    sink.EndLine();
  }
  for (int j = 1; j <= data.alternativeCount; ++j)
    for (int k = 1; k <= SectionCount(data); ++k) WriteSection(data, k, j, sink);
}

}  // namespace data
