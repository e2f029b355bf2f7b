#include "dataFileCheck.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <span>
#include <tuple>
#include <utility>

#include "check/inputCheck.h"
#include "check/inputRules.h"
#include "data/inputData.h"
#include "data/pagePacking.h"
#include "data/readDataFile.h"
#include "description/descriptionFile.h"
#include "description/descriptionReader.h"
#include "description/screenDefinitions.h"
#include "options/programOptions.h"
#include "pageChecks.h"
#include "platform/hostPathFiles.h"
#include "platform/rootMemory.h"
#include "root/rootBlock.h"
#include "schedule/schedulePages.h"

namespace inpc {
namespace {

// Strips blanks only, at both ends. "  AB " has its first other character at 2 and its last at 3,
// so 3 - 2 + 1 = 2 characters are kept. Text of blanks alone has to return early, as substr would
// throw on npos.
std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Where each page's cards came from, by screen, alternative and page; a page
// filled again keeps the lines of its last filling.
// Sorted by page, in the order read within one (a tree node a page cost a
// tenth of a large file's check, and only faults look a page up).
using PageKey = std::tuple<int, int, int>;
using CardSources = std::vector<std::pair<PageKey, std::vector<data::CardSource>>>;

CardSources SourcesOf(std::vector<data::PageSource>& pages) {
  CardSources sources;
  sources.reserve(pages.size());
  for (auto& page : pages) sources.emplace_back(PageKey{page.screen, page.alternative, page.page}, std::move(page.cards));
  const auto byPage = [](const auto& x, const auto& y) { return x.first < y.first; };
  if (!std::is_sorted(sources.begin(), sources.end(), byPage)) std::stable_sort(sources.begin(), sources.end(), byPage);
  return sources;
}

int LineOf(const CardSources& sources, int screen, int alternative, int page, int field) {
  const PageKey key{screen, alternative, page};
  const auto after = std::upper_bound(sources.begin(), sources.end(), key,
                                      [](const PageKey& k, const auto& source) { return k < source.first; });
  if (after == sources.begin() || std::prev(after)->first != key) return 0;
  const auto& cards = std::prev(after)->second;  // the last filling of the page
  if (cards.empty()) return 0;
  // The card that holds the field is the last one to start at or before it.
  int line = cards.front().line;
  for (const auto& card : cards)
    if (card.firstField <= field) line = card.line;
  return line;
}

std::vector<RuleNeeds> GroupNeeds(const description::ScreenDef& screen, check::RuleGroup group,
                                  const data::ValueBuffer& values) {
  std::vector<RuleNeeds> needs;
  for (int r = group.firstRule; r <= group.lastRule; ++r) {
    RuleNeeds rule;
    for (const auto [n, mark] : check::MarkedFields(screen, screen.rules[static_cast<size_t>(r - 1)])) {
      RuleField field{n, screen.fields[static_cast<size_t>(n - 1)].name,
                      !values[static_cast<size_t>(n)].Empty()};
      (mark == check::RuleMark::kRequired ? rule.filled : rule.empty).push_back(std::move(field));
    }
    needs.push_back(std::move(rule));
  }
  return needs;
}

// The fault as the check found it, with its line and the description's words.
DataFault FaultOf(const data::InputData& data, const CardSources& sources, const check::InputFault& found) {
  DataFault fault = DescribeInputFault(data, found);
  fault.line = LineOf(sources, found.screen, found.alternative, found.page, std::max(found.field, 1));
  return fault;
}

}  // namespace

ScreenWords WordsOf(const description::ScreenDef& screen) {
  ScreenWords words;
  if (!screen.texts.empty()) words.title = Trimmed(screen.texts.front().text.View());
  words.alternativeLabel = Trimmed(screen.alternativeLabel.View());
  words.pageLabel = Trimmed(screen.pageLabel.View());
  return words;
}

void NamePlace(DataFault& fault, const description::ScreenDef& screen) {
  ScreenWords words = WordsOf(screen);
  fault.screenTitle = std::move(words.title);
  fault.alternativeLabel = std::move(words.alternativeLabel);
  fault.pageLabel = std::move(words.pageLabel);
  fault.alternativeCounted = screen.maxAlternatives >= 2;
  fault.pageCounted = screen.maxPages >= 2;
}

DataFault DescribeInputFault(const data::InputData& data, const check::InputFault& found) {
  const auto& screen = data::ScreenOf(data, found.screen);
  DataFault fault;
  fault.kind = found.rules ? DataFault::Kind::kRules : DataFault::Kind::kField;
  fault.screen = found.screen;
  fault.alternative = found.alternative;
  fault.page = found.page;
  fault.field = found.field;
  NamePlace(fault, screen);
  fault.message = found.message;
  if (found.rules) {
    fault.message = check::kRuleGroupNotMet;
    data::ValueBuffer values;
    data::UnpackPage(*data::PageAt(*data::AlternativeAt(data, found.screen, found.alternative), found.page), values);
    fault.rules = GroupNeeds(screen, *found.rules, values);
  } else {
    fault.fieldName = screen.fields[static_cast<size_t>(found.field - 1)].name;
  }
  return fault;
}

std::vector<DataFault> ReadFaults(const description::ProgramDescription& description,
                                  const std::vector<data::DataFileFault>& found) {
  const auto laterCard = [&description](std::string_view line) {
    for (const auto& screen : description.screens)
      for (size_t c = 1; c < screen.cardIds.size(); ++c) {
        const std::string_view id = screen.cardIds[c].View();
        if (!id.empty() && line.size() > id.size() && line.starts_with(id) && line[id.size()] == '/') return true;
      }
    return false;
  };
  std::vector<DataFault> faults;
  int lastStray = -1;  // the line of the stray line before, reported or not
  for (const data::DataFileFault& read : found) {
    const bool stray = read.kind == data::DataFileFault::Kind::kStrayLine;
    const bool leftOutWithIt = stray && read.line == lastStray + 1 && laterCard(read.text);
    lastStray = stray ? read.line : -1;
    if (leftOutWithIt) continue;
    DataFault& fault = faults.emplace_back();
    fault.kind = stray ? DataFault::Kind::kStrayLine : DataFault::Kind::kMemory;
    fault.line = read.line;
    fault.message = read.text;
  }
  return faults;
}

void PutInReportOrder(std::vector<DataFault>& faults) {
  std::stable_sort(faults.begin(), faults.end(), [](const DataFault& a, const DataFault& b) {
    if (a.line != b.line) return (a.line == 0 ? INT32_MAX : a.line) < (b.line == 0 ? INT32_MAX : b.line);
    if (a.line != 0) return false;
    return std::tie(a.screen, a.alternative, a.page) < std::tie(b.screen, b.alternative, b.page);
  });
}

description::DescriptionResult<std::unique_ptr<CheckedProgram>> LoadCheckedProgram(const std::string& bytes,
                                                                                     const std::string& fileName) {
  auto program = std::make_unique<CheckedProgram>();
  description::DescriptionReader reader;
  reader.Open(std::make_unique<description::MemoryDescriptionFile>(std::vector<uint8_t>(bytes.begin(), bytes.end())),
              fileName);
  auto loaded = description::LoadDescription(reader, program->heap);
  if (!loaded) return loaded.Error();
  program->description = std::move(loaded).Value();
  // The files are checked on threads that share the description.
  description::ReadAllFields(program->description);
  return program;
}

FileCheck CheckDataFile(const CheckedProgram& program, const std::string& path, CheckUnits units) {
  FileCheck result;
  // No file larger than the heap can be held, so none is read: the memory of
  // a check stays within a heap and a file's bytes for each file at once.
  const size_t heapBytes = platform::HeapBudget().TotalBytes();
  std::string bytes;
  const platform::FileRead read = platform::ReadRegularFile(path, heapBytes, bytes, result.problem);
  if (read == platform::FileRead::kRefused) return result;
  if (read == platform::FileRead::kTooLarge) {
    DataFault& fault = result.faults.emplace_back();
    fault.kind = DataFault::Kind::kMemory;
    fault.message = "The file is larger than the " + std::to_string(heapBytes >> 20) +
                    " MiB the input system can hold; it was not read";
    return result;
  }
  return CheckDataBytes(program, bytes, path, units);
}

FileCheck CheckDataBytes(const CheckedProgram& program, std::string_view bytes, const std::string& path, CheckUnits units,
                         unsigned threads) {
  FileCheck result;
  // A heap of the file's own, which holds the description as the input
  // system's heap would, and a root block of its own that names the file.
  platform::HeapBudget heap;
  const platform::HeapBlock descriptionShare(heap, program.heap.TotalBytes() - program.heap.TotalFree());
  platform::RootMemory rootMemory;
  root::RootBlock root = root::RootBlock::Name(rootMemory);
  const std::string stem = std::filesystem::path(path).stem().string();
  root.Set(root::RootBlock::dataFileName, stem);
  const options::ProgramOptions options;
  data::InputData data(program.description, heap, options, root);

  data::ReadRequest request;
  request.fileName = stem;
  request.recordCards = true;
  data::DataFileRead loaded = data::ReadDataFile(data, bytes, request);
  if (loaded.readError != platform::DosError::kNone) {
    result.problem = path + ": read failed";
    return result;
  }
  result.faults = ReadFaults(program.description, loaded.faults);
  if (loaded.RanLow()) return result;
  const bool metricUnits = units == CheckUnits::kAsFile ? loaded.metricUnits : units == CheckUnits::kMetric;

  // As before a run: the schedules in order, then every page checked.
  schedule::NormaliseSchedulePages(data);
  const std::vector<check::InputFault> found = EveryPageFault(data, metricUnits, threads);
  // The pages' lines only for the faults: sorting them cost a third of the
  // main thread's check of a large file that has none.
  if (!found.empty()) {
    const CardSources sources = SourcesOf(loaded.pages);
    for (const check::InputFault& fault : found) result.faults.push_back(FaultOf(data, sources, fault));
  }

  // In the order of the file, as a compiler reports; what no line holds last.
  PutInReportOrder(result.faults);
  return result;
}

}  // namespace inpc
