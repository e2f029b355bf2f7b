#include "dataFileCheck.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <span>
#include <tuple>
#include <utility>

#include "data/inputData.h"
#include "data/loadDataFile.h"
#include "data/pagePacking.h"
#include "description/descriptionFile.h"
#include "description/descriptionReader.h"
#include "description/screenDefinitions.h"
#include "editor/inputCheck.h"
#include "editor/inputRules.h"
#include "options/programOptions.h"
#include "outputFile.h"
#include "platform/dosFile.h"
#include "platform/dosTextFile.h"
#include "platform/machine.h"
#include "platform/memoryStream.h"
#include "root/rootBlock.h"
#include "schedule/schedulePages.h"
#include "ui/screenOutput.h"
#include "ui/toolkit.h"

namespace inpc {
namespace {

using root::RootBlock;

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Where each page's cards came from, by screen, alternative and page; a page
// filled again keeps the lines of its last filling.
using PageKey = std::tuple<int, int, int>;
using CardSources = std::map<PageKey, std::vector<data::LoadRecord::Card>>;

int LineOf(const CardSources& sources, int screen, int alternative, int page, int field) {
  const auto found = sources.find({screen, alternative, page});
  if (found == sources.end() || found->second.empty()) return 0;
  // The card that holds the field is the last one to start at or before it.
  int line = found->second.front().line;
  for (const auto& card : found->second)
    if (card.firstField <= field) line = card.line;
  return line;
}

std::vector<RuleNeeds> GroupNeeds(const description::ScreenDef& screen, editor::RuleGroup group,
                                  const data::ValueBuffer& values) {
  std::vector<RuleNeeds> needs;
  for (int r = group.firstRule; r <= group.lastRule; ++r) {
    RuleNeeds rule;
    for (const auto [n, mark] : editor::MarkedFields(screen, screen.rules[static_cast<size_t>(r - 1)])) {
      RuleField field{n, std::string(screen.fields[static_cast<size_t>(n - 1)].name.View()),
                      !values[static_cast<size_t>(n)].Empty()};
      (mark == editor::RuleMark::kRequired ? rule.filled : rule.empty).push_back(std::move(field));
    }
    needs.push_back(std::move(rule));
  }
  return needs;
}

// The fault as the check found it, with its line and the description's words.
DataFault FaultOf(const data::InputData& data, const CardSources& sources, const editor::InputFault& found) {
  const auto& screen = data::ScreenOf(data, found.screen);
  DataFault fault;
  fault.kind = found.rules ? DataFault::Kind::kRules : DataFault::Kind::kField;
  fault.line = LineOf(sources, found.screen, found.alternative, found.page, std::max(found.field, 1));
  fault.screen = found.screen;
  fault.alternative = found.alternative;
  fault.page = found.page;
  fault.field = found.field;
  ScreenWords words = WordsOf(screen);
  fault.screenTitle = std::move(words.title);
  fault.alternativeLabel = std::move(words.alternativeLabel);
  fault.pageLabel = std::move(words.pageLabel);
  fault.message = found.message;
  if (found.rules) {
    fault.message = editor::kRuleGroupNotMet;
    data::ValueBuffer values;
    data::UnpackPage(*data::PageAt(*data::AlternativeAt(data, found.screen, found.alternative), found.page), values);
    fault.rules = GroupNeeds(screen, *found.rules, values);
  } else {
    fault.fieldName = screen.fields[static_cast<size_t>(found.field - 1)].name.View();
  }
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

description::DescriptionResult<std::unique_ptr<CheckedProgram>> LoadCheckedProgram(const std::string& bytes,
                                                                                     const std::string& fileName) {
  auto program = std::make_unique<CheckedProgram>();
  description::DescriptionReader reader;
  reader.Open(std::make_unique<description::MemoryDescriptionFile>(std::vector<uint8_t>(bytes.begin(), bytes.end())),
              fileName);
  auto loaded = description::LoadDescription(reader, program->heap);
  if (!loaded) return loaded.Error();
  program->description = std::move(loaded).Value();
  return program;
}

FileCheck CheckDataFile(const CheckedProgram& program, const std::string& path, CheckUnits units) {
  FileCheck result;
  std::string bytes;
  if (!ReadWholeFile(path, bytes, result.problem)) return result;
  return CheckDataBytes(program, std::move(bytes), path, units);
}

FileCheck CheckDataBytes(const CheckedProgram& program, std::string bytes, const std::string& path, CheckUnits units) {
  FileCheck result;
  // A machine of the file's own, whose heap holds the description as the
  // input system's heap would.
  platform::Machine machine;
  machine.video.SetMode(3);
  ui::Toolkit tk(machine);
  ui::InitToolkit(tk);
  const platform::HeapBlock descriptionShare(machine.heap, program.heap.TotalBytes() - program.heap.TotalFree());
  RootBlock root = RootBlock::Name(machine.rootMemory);
  root.Set(RootBlock::dataFileName, std::filesystem::path(path).stem().string());
  const options::ProgramOptions options;
  data::InputData data(program.description, machine.heap, options, root);

  data::LoadRecord record;
  platform::DosTextFile file(platform::DosFile(std::make_unique<platform::MemoryStream>(std::move(bytes)), platform::DosAccess::kRead),
                             platform::DosTextFile::Mode::kRead);
  data::LoadDataFile(tk, data, root, std::move(file), path, &record);
  if (record.readError != platform::DosError::kNone) {
    result.problem = path + ": read failed";
    return result;
  }
  for (const auto& stray : record.strayLines) {
    DataFault& fault = result.faults.emplace_back();
    fault.kind = DataFault::Kind::kStrayLine;
    fault.line = stray.line;
    fault.message = stray.text;
  }
  if (record.ranLow) {
    DataFault& fault = result.faults.emplace_back();
    fault.kind = DataFault::Kind::kMemory;
    fault.message = "NOT ENOUGH MEMORY TO LOAD FILE";
    return result;
  }
  if (units != CheckUnits::kAsFile) root.Set(RootBlock::metricUnits, units == CheckUnits::kMetric ? 1 : 0);

  CardSources sources;
  for (auto& page : record.pages) sources[{page.screen, page.alternative, page.page}] = std::move(page.cards);

  // As before a run: the schedules in order, then every page checked.
  schedule::NormaliseSchedulePages(data);
  editor::InputCheckHandlers handlers;
  handlers.onFault = [&](const editor::InputFault& found) {
    result.faults.push_back(FaultOf(data, sources, found));
    return true;
  };
  editor::CheckEveryPage(tk, data, root, handlers);

  // In the order of the file, as a compiler reports; what no line holds last.
  std::stable_sort(result.faults.begin(), result.faults.end(), [](const DataFault& a, const DataFault& b) {
    return (a.line == 0 ? INT32_MAX : a.line) < (b.line == 0 ? INT32_MAX : b.line);
  });
  return result;
}

}  // namespace inpc
