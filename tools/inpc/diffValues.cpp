#include "diffValues.h"

#include <algorithm>
#include <map>
#include <utility>

#include "checkReport.h"
#include "cp437.h"
#include "dataFileCheck.h"
#include "jsonText.h"
#include "screenNames.h"

namespace inpc {
namespace {

using Alternatives = std::map<std::pair<int, int>, const AlternativeValues*>;

Alternatives ByNumber(const DataValues& values) {
  Alternatives alternatives;
  for (const auto& screen : values.screens)
    for (const auto& alternative : screen.alternatives) alternatives[{screen.screen, alternative.alternative}] = &alternative;
  return alternatives;
}

std::map<int, const PageValues*> PagesOf(const AlternativeValues* alternative) {
  std::map<int, const PageValues*> pages;
  if (alternative != nullptr)
    for (const auto& page : alternative->pages) pages[page.page] = &page;
  return pages;
}

// A value in a line of the diff (code page 437, as the check's messages are).
std::string Shown(const std::string& value) { return value.empty() ? "(empty)" : value; }

class Differ {
 public:
  Differ(const description::ProgramDescription& description, const std::string& nameA, const std::string& nameB, bool json)
      : description_(description), nameA_(nameA), nameB_(nameB), json_(json) {}

  DiffOutput output;

  void Units(const DataValues& a, const DataValues& b) {
    if (a.metric == b.metric) return;
    int line = 0;
    if (!b.screens.empty() && !b.screens.front().alternatives.empty() && !b.screens.front().alternatives.front().pages.empty())
      line = LineOfField(b.screens.front().alternatives.front().pages.front(), 3);
    const std::string from = UnitSystemName(description_, a.metric), to = UnitSystemName(description_, b.metric);
    ++output.differences;
    if (json_) {
      output.text += "{\"file\":" + JsonString(nameB_) + ",\"line\":" + Line(line) + ",\"kind\":\"units\",\"a\":" +
                     JsonString(from) + ",\"b\":" + JsonString(to) + "}\n";
    } else {
      output.text += nameB_ + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": unit system: " + from + " -> " + to + "\n";
    }
  }

  void Alternative(int screen, int number, const AlternativeValues* a, const AlternativeValues* b) {
    if (a == nullptr || b == nullptr) {
      const AlternativeValues* only = a != nullptr ? a : b;
      Only(screen, number, 0, a != nullptr, only->pages.empty() ? 0 : LineOfField(only->pages.front(), 1));
      return;
    }
    const auto pagesA = PagesOf(a), pagesB = PagesOf(b);
    auto ia = pagesA.begin();
    auto ib = pagesB.begin();
    while (ia != pagesA.end() || ib != pagesB.end()) {
      if (ib == pagesB.end() || (ia != pagesA.end() && ia->first < ib->first)) {
        Only(screen, number, ia->first, true, LineOfField(*ia->second, 1));
        ++ia;
      } else if (ia == pagesA.end() || ib->first < ia->first) {
        Only(screen, number, ib->first, false, LineOfField(*ib->second, 1));
        ++ib;
      } else {
        Page(screen, number, *ia->second, *ib->second);
        ++ia;
        ++ib;
      }
    }
  }

 private:
  static std::string Line(int line) { return line > 0 ? std::to_string(line) : std::string("null"); }

  DataFault Place(int screen, int alternative, int page) const {
    DataFault fault;
    fault.screen = screen;
    fault.alternative = alternative;
    fault.page = page;
    NamePlace(fault, description_.screens[static_cast<size_t>(screen - 1)]);
    return fault;
  }

  std::string JsonPlace(const DataFault& place, const std::string& file, int line, const char* kind) const {
    std::string json = "{\"file\":" + JsonString(file) + ",\"line\":" + Line(line) + ",\"kind\":\"" + kind +
                       "\",\"screen\":" + std::to_string(place.screen) +
                       ",\"screenTitle\":" + JsonString(Cp437ToUtf8(place.screenTitle)) +
                       ",\"alternative\":" + std::to_string(place.alternative);
    if (place.page > 0) json += ",\"page\":" + std::to_string(place.page);
    return json;
  }

  // A page (0: the whole alternative) that only one file holds.
  void Only(int screen, int alternative, int page, bool inA, int line) {
    ++output.differences;
    const std::string& file = inA ? nameA_ : nameB_;
    DataFault fault = Place(screen, alternative, page);
    if (json_) {
      output.text += JsonPlace(fault, file, line, "only") + ",\"in\":\"" + (inA ? "A" : "B") + "\"}\n";
      return;
    }
    fault.kind = DataFault::Kind::kPage;
    fault.line = line;
    fault.message = inA ? "only in A" : "only in B";
    output.text += FaultLines(file, fault);
  }

  void Page(int screen, int alternative, const PageValues& a, const PageValues& b) {
    const size_t fields = std::max(a.values.size(), b.values.size());
    const auto& def = description_.screens[static_cast<size_t>(screen - 1)];
    static const std::string kEmpty;
    for (size_t i = screen == 1 ? 1 : 0; i < fields; ++i) {
      const std::string& va = i < a.values.size() ? a.values[i] : kEmpty;
      const std::string& vb = i < b.values.size() ? b.values[i] : kEmpty;
      if (va == vb) continue;
      ++output.differences;
      const int field = static_cast<int>(i + 1);
      DataFault fault = Place(screen, alternative, b.page);
      fault.field = field;
      fault.fieldName = i < def.fields.size() ? def.fields[i].name : std::string();
      const int line = LineOfField(b, field);
      if (json_) {
        output.text += JsonPlace(fault, nameB_, line, "value") + ",\"field\":" + std::to_string(field) +
                       ",\"fieldName\":" + JsonString(Cp437ToUtf8(fault.fieldName)) +
                       ",\"a\":" + JsonString(Cp437ToUtf8(va)) + ",\"b\":" + JsonString(Cp437ToUtf8(vb)) + "}\n";
        continue;
      }
      fault.kind = DataFault::Kind::kField;
      fault.line = line;
      fault.message = Shown(va) + " -> " + Shown(vb);
      output.text += FaultLines(nameB_, fault);
    }
  }

  const description::ProgramDescription& description_;
  const std::string& nameA_;
  const std::string& nameB_;
  bool json_;
};

}  // namespace

DiffOutput DiffValues(const description::ProgramDescription& description, const DataValues& a, const std::string& nameA,
                      const DataValues& b, const std::string& nameB, bool json) {
  Differ differ(description, nameA, nameB, json);
  differ.Units(a, b);
  const Alternatives inA = ByNumber(a), inB = ByNumber(b);
  auto ia = inA.begin();
  auto ib = inB.begin();
  while (ia != inA.end() || ib != inB.end()) {
    if (ib == inB.end() || (ia != inA.end() && ia->first < ib->first)) {
      differ.Alternative(ia->first.first, ia->first.second, ia->second, nullptr);
      ++ia;
    } else if (ia == inA.end() || ib->first < ia->first) {
      differ.Alternative(ib->first.first, ib->first.second, nullptr, ib->second);
      ++ib;
    } else {
      differ.Alternative(ia->first.first, ia->first.second, ia->second, ib->second);
      ++ia;
      ++ib;
    }
  }
  return std::move(differ.output);
}

}  // namespace inpc
