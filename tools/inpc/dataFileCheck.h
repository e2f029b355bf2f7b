// inpc check: a data file loaded as the input system loads it and checked as
// it is checked before a run, without the screen, every fault kept with the
// line of the file it comes from. One description serves any number of
// checks, also at once from several threads: everything a check changes (the
// machine with its heap, the toolkit with its string list, the root's block,
// the data) is its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/inputData.h"
#include "description/descriptionError.h"
#include "description/programDescription.h"
#include "check/inputCheck.h"
#include "data/readDataFile.h"
#include "platform/heapBudget.h"

namespace inpc {

// The description, loaded once and then only read.
struct CheckedProgram {
  platform::HeapBudget heap;  // what the description's records take
  description::ProgramDescription description;
};

// The description from the bytes of its .INP file; an error names the file.
description::DescriptionResult<std::unique_ptr<CheckedProgram>> LoadCheckedProgram(const std::string& bytes,
                                                                                     const std::string& fileName);

// The unit system the limits are taken from: the one the file names (as
// loading it sets it), or either one whatever the file says.
enum class CheckUnits { kAsFile, kEnglish, kMetric };

struct RuleField {
  int field = 0;
  std::string name;
  bool filled = false;  // the page has a value for it
};

// One rule of an unmet group: the fields it needs filled and needs empty.
struct RuleNeeds {
  std::vector<RuleField> filled;
  std::vector<RuleField> empty;
};

struct DataFault {
  enum class Kind {
    kField,     // a value the field check refuses
    kRules,     // a page that meets none of the rules of a group
    kStrayLine, // a line that fits no screen, left out of the data
    kMemory,    // the file is too large to load
    kPage,      // a page as a whole (or an alternative, page 0), with a message
  };
  Kind kind = Kind::kField;
  int line = 0;  // the line of the file that holds it, from 1; 0 when none does
  // Where the editor would show it (from 1) and the description's words for it.
  int screen = 0, alternative = 0, page = 0, field = 0;
  std::string screenTitle, alternativeLabel, pageLabel, fieldName;
  // Whether the screen's header counts its alternatives and its pages: it
  // does where the screen takes more than one.
  bool alternativeCounted = true, pageCounted = true;
  // The editor's message; for a stray line the line itself.
  std::string message;
  std::vector<RuleNeeds> rules;  // the group's rules, for kRules
};

// The description's words for a place on a screen: its title (its first
// text) and the labels of its alternatives and pages, without blanks around.
struct ScreenWords {
  std::string title, alternativeLabel, pageLabel;
};
ScreenWords WordsOf(const description::ScreenDef& screen);
// The fault's place named in those words, and counted as the screen's
// header counts it.
void NamePlace(DataFault& fault, const description::ScreenDef& screen);

// A fault the check of all input found in `data`, in the description's
// words; its line is 0.
DataFault DescribeInputFault(const data::InputData& data, const check::InputFault& found);

// The reader's faults as inpc reports them. A line that fits no screen is
// reported once: the lines right after it that begin with a later card of a
// page (its second card or after), which the reader leaves out with it as
// they start no page, are not reported again.
std::vector<DataFault> ReadFaults(const description::ProgramDescription& description,
                                  const std::vector<data::DataFileFault>& found);

// The order faults are reported in: those with a line by line; then those
// without one by screen, alternative and page; faults at one place in the
// order the check found them.
void PutInReportOrder(std::vector<DataFault>& faults);

struct FileCheck {
  std::string problem;  // not empty when the file cannot be read: why
  std::vector<DataFault> faults;
};

// Every fault of the file at `path`, in the order of the check. Texts are in
// code page 437, as the input system holds them. Nothing is written.
FileCheck CheckDataFile(const CheckedProgram& program, const std::string& path, CheckUnits units);
// The same over the file's bytes, `path` the name it goes by; the pages of
// a large file on up to `threads` threads.
FileCheck CheckDataBytes(const CheckedProgram& program, std::string_view bytes, const std::string& path, CheckUnits units,
                         unsigned threads = 1);

}  // namespace inpc
