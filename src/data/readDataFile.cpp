// Reading the input data file back, card by card.
#include "data/readDataFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "data/cardLines.h"
#include "data/pagePacking.h"
#include "data/pagesAndAlternatives.h"
#include "data/sections.h"
#include "platform/byteSearch.h"
#include "platform/textLineIndex.h"

namespace data {
namespace {

constexpr std::string_view kCommentStart = "CC/";

// The alternative number of a section header after its name: " - 12".
std::optional<int> HeaderNumber(std::string_view rest) {
  if (!rest.starts_with(" - ") || rest.size() == 3 || rest.size() > 8) return std::nullopt;
  int number = 0;
  for (const char c : rest.substr(3)) {
    if (c < '0' || c > '9') return std::nullopt;
    number = number * 10 + (c - '0');
  }
  return number;
}

int64_t Separators(std::string_view values) noexcept {
  return static_cast<int64_t>(platform::CountByte(values.data(), values.size(), kValueSeparator));
}

// Whether the line starts with card `id` and its "/". Identifiers are short
// and those of one section differ mostly at their end, so they are compared
// from there, without a call.
bool StartsWithCard(std::string_view line, std::string_view id) {
  const size_t n = id.size();
  if (n == 0 || line.size() <= n || line[n] != '/') return false;
  for (size_t i = n; i-- > 0;)
    if (line[i] != id[i]) return false;
  return true;
}

// The card lines of the file's text, read in place: the lines are views of
// the text, and the page texts are put together from them.
class CardReader {
 public:
  CardReader(InputData& data, std::string_view text, uint16_t positionLine)
      : data_(data), rest_(text), positionLine_(positionLine) {}

  int lineCount = 0;        // lines read so far, comment lines included
  // The values of the page just read, joined by "/": put together unless
  // the page keeps its lines; its length either way, and whether it holds
  // a blank.
  std::string pageText;
  size_t pageTextLength = 0;
  bool pageBlank = false;
  int pageLineNumber = 0;   // the number of the page's first line
  int fieldOffset = 0;      // fields of the page before the card on positionLine
  // When the request records them: the cards of the page just read.
  std::vector<CardSource>* cards = nullptr;

  bool Holds() const noexcept { return held_; }
  void Drop() noexcept { held_ = false; }
  bool AtEnd() const noexcept { return !held_ && rest_.empty(); }
  // The number of the last line taken from the file that is not held.
  int LinesConsumed() const noexcept { return lineCount - (held_ ? 1 : 0); }
  // The first line of the page just read, as read: the held line when it
  // matched no card.
  std::string_view PageLine() const noexcept { return pageMatched_ ? pageLine_ : heldLine_; }

  // The next line that is not a comment becomes the held line, unless one is
  // held already; nothing is held at the end of the file.
  void ReadCardLine() {
    while (!held_ && !rest_.empty()) {
      const std::string_view line = platform::TakeLine(rest_).substr(0, kCardLineCapacity);
      ++lineCount;
      if (!line.starts_with(kCommentStart)) {
        heldLine_ = line;
        held_ = true;
      }
    }
  }

  // Section headers before a page: each one makes its section current, and
  // a section met again (or one whose last alternative is taken) starts a
  // new alternative.
  void CheckSectionHeader() {
    const int previous = data_.currentSection;
    for (int i = 1; i <= SectionCount(data_) && held_; ++i) {
      const int firstScreen = data_.description.sections[static_cast<size_t>(i - 1)].firstScreen;
      if (firstScreen < 1 || firstScreen > static_cast<int>(data_.screens.size())) continue;
      const auto& name = ScreenOf(data_, firstScreen).sectionName;
      if (name.Empty() || heldLine_.empty() || heldLine_[0] != name.View()[0] || !heldLine_.starts_with(name.View()))
        continue;
      data_.currentSection = i;
      if ((previous >= i && i > 1) || LastAlternativeInUse(i)) AddAlternative(data_, false, false);
      // The header's number tells an alternative whose sections before this
      // one were all left out (or a whole alternative left out) from one
      // already in use; without it that data would land in the alternative
      // before.
      const std::optional<int> number = HeaderNumber(heldLine_.substr(name.Length()));
      while (number && *number > data_.alternativeCount && data_.alternativeCount < MostAlternatives() &&
             AddAlternative(data_, false, false)) {
      }
      // The section's data of the last alternative belongs to the input.
      MarkSectionInUse(data_, data_.alternativeCount);
      held_ = false;
      ReadCardLine();
    }
  }

  // Whether the section already holds data of the last alternative. Only
  // screens that hold every alternative can tell: one that takes fewer (its
  // last alternative is an earlier one) would start one alternative too
  // many. Screen 1 is the exception: its data is that of alternative 1
  // only, so once it is in use, every header of its section starts one.
  bool LastAlternativeInUse(int i) const {
    const auto& section = data_.description.sections[static_cast<size_t>(i - 1)];
    const int last = std::min(static_cast<int>(section.lastScreen), static_cast<int>(data_.screens.size()));
    for (int t = section.firstScreen; t <= last; ++t) {
      const auto& alternatives = ScreenDataOf(data_, t).alternatives;
      if (alternatives.empty()) continue;
      if (t == 1 ? alternatives.front().inUse != 0
                 : static_cast<int>(alternatives.size()) == data_.alternativeCount && alternatives.back().inUse != 0)
        return true;
    }
    return false;
  }

  // The most alternatives any screen holds.
  int MostAlternatives() const {
    int most = 0;
    for (const auto& screen : data_.description.screens) most = std::max<int>(most, screen.maxAlternatives);
    return most;
  }

  // The screen from..to whose card `card` (0-based) starts the line, and in
  // `rest` where the line goes on after its identifier and "/". 0 when none.
  int MatchCard(std::string_view line, size_t card, int from, int to, size_t& rest) const {
    to = std::min(to, static_cast<int>(data_.screens.size()));
    for (int s = std::max(from, 1); s <= to; ++s) {
      const auto& id = ScreenOf(data_, s).cardIds[card];
      if (StartsWithCard(line, id.View())) {
        rest = id.Length() + 1;
        return s;
      }
    }
    return 0;
  }

  // One page: its first card and the later cards of the same screen that
  // follow it. The screen number, 0 when the line fits no screen of the
  // current section (it stays held) or the file has ended.
  int ReadPage() {
    ReadCardLine();
    CheckSectionHeader();
    fieldOffset = 0;
    pageMatched_ = false;
    if (!held_) return 0;
    pageLineNumber = lineCount;
    const auto& section = CurrentSection(data_);
    size_t rest = 0;
    const int s = MatchCard(heldLine_, 0, section.firstScreen, section.lastScreen, rest);
    if (s == 0) return 0;
    if (cards) cards->assign(1, {1, lineCount});
    // The first line is kept as it was read where it may be shown: a line of
    // screen 1 after the values, where no page may start.
    pageMatched_ = true;
    held_ = false;
    if (s == 1) pageLine_.assign(heldLine_);
    pieces_[0] = {heldLine_.substr(rest), 0};
    pieceCount_ = 1;
    pageTextLength = pieces_[0].values.size();
    const auto& screen = ScreenOf(data_, s);
    const auto hasCard = [&screen](size_t c) { return c < screen.cardIds.size() && !screen.cardIds[c].Empty(); };
    lines_ = heldLine_.substr(rest);
    size_t lastCard = 0;
    int64_t lineSeparators = Separators(lines_);
    bool asWritten = LineAsWritten(heldLine_, rest);
    // The "/" in the page's text so far.
    int64_t slashes = lineSeparators;
    int f = 1;  // the first field of card c
    for (size_t c = 1; hasCard(c); ++c) {
      f += screen.cardFieldCounts[c - 1];
      ReadCardLine();
      if (!held_ || MatchCard(heldLine_, c, s, s, rest) == 0) continue;
      if (positionLine_ == lineCount) fieldOffset = f - 1;
      // Written by the save only when the line before held its card's
      // values, no more and no fewer, and nothing stood between them.
      asWritten = asWritten && lastCard + 1 == c && lineSeparators + 1 == screen.cardFieldCounts[c - 1] &&
                  heldLine_.data() == lines_.data() + lines_.size() + 2 &&
                  screen.cardIds[c].View().find('/') == std::string_view::npos && LineAsWritten(heldLine_, rest);
      const size_t pad = slashes < f - 1 ? static_cast<size_t>(f - 1 - slashes) : 0;
      slashes += static_cast<int64_t>(pad);
      if (cards) cards->push_back({static_cast<int>(slashes) + 1, lineCount});
      const std::string_view values = heldLine_.substr(rest);
      pieces_[pieceCount_++] = {values, pad};
      pageTextLength += pad + values.size();
      lineSeparators = Separators(values);
      slashes += lineSeparators;
      lines_ = {lines_.data(), static_cast<size_t>(values.data() + values.size() - lines_.data())};
      lastCard = c;
      held_ = false;
    }
    // The last line holds no more values than its card takes, and the page
    // no more than the save writes of it. A blank in a card's identifier
    // keeps the lines out too, as a blank in a value does.
    const bool lastTakesAll = !hasCard(lastCard + 1);
    keepsLines_ = asWritten && (lastTakesAll || lineSeparators < screen.cardFieldCounts[lastCard]) &&
                  slashes < std::min<int64_t>(screen.fieldCount, kValueEntries - 1) &&
                  std::memchr(lines_.data(), ' ', lines_.size()) == nullptr;
    // The text is put together only where it is wanted: kept lines read as
    // their values with one "/" for each line end and identifier.
    pageText.clear();
    pageBlank = false;
    if (keepsLines_ && s != 1) return s;
    for (size_t i = 0; i < pieceCount_; ++i) pageText.append(pieces_[i].pad, '/').append(pieces_[i].values);
    pageBlank = pageText.find(' ') != std::string::npos;
    return s;
  }

  // Whether the card lines of the page just read are those the save writes
  // for its text (as the save of an unedited page keeps them), and where
  // they are: from the first card's values to the last card's.
  bool KeepsLines() const noexcept { return keepsLines_; }
  std::string_view Lines() const noexcept { return lines_; }

 private:
  // A card line as the save writes it: ended by CR LF (not cut, not the end
  // of the file), no empty value at its end, none longer than a value. The
  // line is the one taken last, so the text after its end is rest_.
  bool LineAsWritten(std::string_view line, size_t rest) const noexcept {
    const std::string_view values = line.substr(rest);
    const char* const end = line.data() + line.size();
    return !values.empty() && values.back() != '/' && rest_.data() == end + 2 && end[0] == '\r' && end[1] == '\n' &&
           !HasValueTooLong(values);
  }

  InputData& data_;
  std::string_view rest_;  // the text after the lines read
  uint16_t positionLine_;
  // The values of each card line of the page, and the "/" put before them.
  struct Piece {
    std::string_view values;
    size_t pad = 0;
  };
  std::array<Piece, 10> pieces_{};
  size_t pieceCount_ = 0;
  std::string_view lines_;
  bool keepsLines_ = false;
  std::string_view heldLine_;  // a line read but not yet consumed, when held_: in the file's buffer
  bool held_ = false;
  std::string pageLine_;
  bool pageMatched_ = false;
};

// The last page of the screen's last alternative, after a new page was
// added when there is room and the last one is filled already. The screens
// that the writer puts out page by page take a page together, so that their
// page numbers stay aligned; the group is the writer's, so that a screen
// whose own setting differs from its section's is read as it was written.
Page& PageToFill(InputData& data, int s) {
  Alternative& alternative = ScreenDataOf(data, s).alternatives.back();
  if (alternative.PageCount() < ScreenOf(data, s).maxPages && alternative.pages.back().TextLength() > 0) {
    const auto& section = CurrentSection(data);
    const bool together = WrittenPageByPage(data, section, s);
    const int last = std::min(static_cast<int>(section.lastScreen), static_cast<int>(data.screens.size()));
    for (int t = section.firstScreen; t <= last; ++t) {
      if (t != s && (!together || !WrittenPageByPage(data, section, t))) continue;
      auto& alternatives = ScreenDataOf(data, t).alternatives;
      // Only screens that hold the same alternative: a page added to an
      // earlier alternative of another screen would change data read before.
      if (alternatives.size() != ScreenDataOf(data, s).alternatives.size()) continue;
      Alternative& other = alternatives.back();
      if (other.PageCount() >= ScreenOf(data, t).maxPages) continue;
      int page = other.PageCount();
      AddPage(data, t, other, page, false, false);
    }
  }
  return alternative.pages.back();
}

}  // namespace

DataFileRead ReadDataFile(InputData& data, std::string_view bytes, const ReadRequest& request) {
  platform::WholeFile file;
  file.bytes = std::make_unique_for_overwrite<char[]>(bytes.size());
  std::memcpy(file.bytes.get(), bytes.data(), bytes.size());
  file.size = bytes.size();
  return ReadDataFile(data, std::move(file), request);
}

DataFileRead ReadDataFile(InputData& data, platform::WholeFile file, const ReadRequest& request) {
  DataFileRead result;
  std::optional<PositionRequest> wanted = request.position;
  data.currentSection = 1;
  ResetAllData(data, false);
  // No page points into the block of the file read before any more.
  char* const block = data.texts.TakeFile(std::move(file.bytes));

  CardReader reader(data, platform::TextOf({block, file.size}), wanted ? static_cast<uint16_t>(wanted->line) : 0);
  std::vector<CardSource> cards;
  if (request.recordCards) reader.cards = &cards;

  // Where the requested line is once it has been read.
  auto notePosition = [&](int screen, int alternative, int page, int field) {
    if (!wanted || wanted->line > reader.LinesConsumed()) return;
    result.position = EntryPosition{screen, alternative, page, field};
    wanted.reset();
  };

  int s = reader.ReadPage();
  MarkSectionInUse(data, data.alternativeCount);

  // Screen 1: one value to a line, after the file name.
  ValueBuffer& values = data.values;
  for (auto& entry : values) entry = Value();
  values[1] = Value(request.fileName);
  int n = 1;
  PageSource screenOne{1, 1, 1, {}};
  while (s == 1) {
    ++n;
    if (request.recordCards) screenOne.cards.push_back({n, reader.pageLineNumber});
    // A line of screen 1 carries one value, that of field n; a further "/"
    // ends it, as no value holds the separator (field 3 keeps its "/S" for
    // the units until they are read).
    if (n < static_cast<int>(kValueEntries)) {
      const std::string_view line = reader.pageText;
      values[static_cast<size_t>(n)] = Value(n == 3 ? line : line.substr(0, line.find('/')));
    }
    notePosition(1, 1, 1, n);
    s = reader.ReadPage();
  }
  const std::string third(values[3].View());
  const size_t metric = third.find("/S");
  result.metricUnits = metric != std::string::npos;
  const std::string unitsLeftOut = metric != std::string::npos ? third.substr(0, metric) + third.substr(metric + 2) : third;
  values[3] = Value(unitsLeftOut.substr(0, unitsLeftOut.find('/')));
  PackPage(data, ScreenOf(data, 1).fieldCount, ScreenDataOf(data, 1).alternatives.front().pages.front(), values);
  if (request.recordCards) result.pages.push_back(std::move(screenOne));

  bool ranLow = false;
  // The page read last for screen 1 is handled first, even at the end.
  for (bool firstPass = true; firstPass || !reader.AtEnd(); firstPass = false) {
    ranLow = CheckMemory(data);
    if (ranLow) break;
    if (!firstPass) s = reader.ReadPage();
    if (s == 0 || s == 1) {
      if (s == 0 && !reader.Holds()) continue;  // only comments or headers were left
      result.faults.push_back(
          {DataFileFault::Kind::kStrayLine, reader.pageLineNumber, std::string(reader.PageLine())});
      if (s == 0) reader.Drop();
      continue;
    }
    Page& page = PageToFill(data, s);
    if (reader.KeepsLines()) {
      page.PlaceLines(reader.Lines().data(), reader.pageTextLength);
    } else {
      page.SetText(reader.pageText);
    }
    // Packed anew unless already as packing leaves it (no blank around a
    // value, no empty value at the end), so that a save writes what the
    // next load reads back the same.
    if (reader.pageBlank || reader.pageText.ends_with('/')) {
      UnpackPage(page, values);
      PackPage(data, ScreenOf(data, s).fieldCount, page, values);
    }
    const int pageNumber = ScreenDataOf(data, s).alternatives.back().PageCount();
    if (wanted) notePosition(s, data.currentAlternative, pageNumber, wanted->field + reader.fieldOffset);
    if (request.recordCards) {
      const auto& alternatives = ScreenDataOf(data, s).alternatives;
      result.pages.push_back({s, static_cast<int>(alternatives.size()), pageNumber, cards});
    }
  }
  result.readError = file.error;

  if (ranLow) {
    result.faults.push_back({DataFileFault::Kind::kLowMemory, 0, std::string(kLowMemoryLoadMessage)});
    ResetAllData(data, data.description.copyDefaultData != 0);
  }
  data.dataChanged = false;
  data.currentSection = 1;
  data.currentAlternative = 1;
  return result;
}

}  // namespace data
