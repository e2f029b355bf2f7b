// inpc export's three forms of a data file's values, in UTF-8: one JSON
// document, CSV with a row a value, and one line a value for reading and for
// git's textconv.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dataFileValues.h"
#include "dataValues.h"
#include "screenNames.h"
#include "description/programDescription.h"

namespace inpc {

enum class ExportFormat { kJson, kCsv, kLines };

// `program` is the description's name (its file name without extension),
// UTF-8. The text is handed to `write` in pieces, in order.
void ExportValues(const description::ProgramDescription& description, std::string_view program, const DataValues& values,
                  ExportFormat format, const std::function<void(std::string_view)>& write);
// The same, whole.
std::string ExportValues(const description::ProgramDescription& description, std::string_view program,
                         const DataValues& values, ExportFormat format);

// The same a screen or a page at a time, as the values are loaded: the
// start at construction, the screens or pages in order, the end at Finish.
// The text is handed on a megabyte at a time, so that a large file's export
// is never held whole.
class ValuesExport {
 public:
  ValuesExport(const description::ProgramDescription& description, std::string_view program, bool metric,
               ExportFormat format, const std::function<void(std::string_view)>& write);
  void Screen(const ScreenValues& screen);
  void Page(const WrittenPage& page);
  void Finish();

 private:
  void BeginScreen(int screen);
  void BeginAlternative(int alternative);
  void PageOf(int page, const std::vector<std::string_view>& values);
  void EndAlternative();
  void EndScreen();
  void PageDone();

  static constexpr size_t kChunkBytes = 1 << 20;
  const description::ProgramDescription& description_;
  ExportFormat format_;
  std::vector<ScreenNames> names_;
  const std::function<void(std::string_view)>& write_;
  std::string text_;
  // Where the export stands: the screen and alternative open (0 for none),
  // and whether the alternative has no page yet.
  int screen_ = 0, alternative_ = 0;
  bool firstPage_ = true;
  bool firstScreen_ = true;
  // The current screen's fields: each one's text before and after its value,
  // made once; the screen's, the alternative's and the page's part of a CSV
  // row or a line, and the labels of the lines.
  std::vector<std::string> fieldHeads_, fieldTails_;
  std::string screenHead_, alternativeHead_, pageHead_;
  std::string alternativeLabel_, pageLabel_;
};

// The CSV header row's columns, in order, as import reads them back.
inline constexpr std::string_view kCsvHeader = "screen,title,alternative,page,field,name,value,units";
// The name in the row of screen 0 that holds the unit system.
inline constexpr std::string_view kUnitSystemRowName = "unit system";

}  // namespace inpc
