// Shared by the JSON and CSV import fuzz targets: arbitrary bytes read as
// the values of a data file of the LOADS sample. Reading never faults; what
// is taken contains nothing that cannot stand in a card; a CSV read on
// threads gives what one walk gives; and the data file it saves to settles:
// loading and saving it again writes the same bytes.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "inpc/dataFileValues.h"
#include "inpc/importValues.h"
#include "inpc/inpcCommands.h"

namespace fuzz_import {

inline void Check(bool condition) {
  if (!condition) std::abort();
}

inline const inpc::CheckedProgram& Program() {
  static const std::unique_ptr<inpc::CheckedProgram> program = [] {
    std::ifstream in(ZERUDARO_EXAMPLES_SOURCE "/LOADS.toml");
    std::stringstream source;
    source << in.rdbuf();
    const std::vector<uint8_t> bytes = inpc::CompileToBytes(source.str(), "LOADS.toml");
    auto loaded = inpc::LoadCheckedProgram(std::string(bytes.begin(), bytes.end()), "LOADS.INP");
    Check(loaded.Ok());
    return std::move(loaded).Value();
  }();
  return *program;
}

inline int Run(const uint8_t* data, size_t size, inpc::ImportFormat format) {
  const inpc::CheckedProgram& program = Program();
  const std::string text(reinterpret_cast<const char*>(data), size);
  const inpc::ImportedValues imported = inpc::ImportValues(program.description, text, format);
  if (format == inpc::ImportFormat::kCsv) {
    // Read on threads, the same as one walk.
    const inpc::ImportedValues threaded = inpc::ImportValues(program.description, text, format, 3);
    Check(threaded.problems == imported.problems && threaded.values == imported.values);
  }
  if (!imported.problems.empty()) return 0;
  for (const auto& screen : imported.values.screens)
    for (const auto& alternative : screen.alternatives)
      for (const auto& page : alternative.pages)
        for (const std::string& value : page.values) Check(value.find_first_of("/\r\n\x1A") == std::string::npos);
  const inpc::SavedValues first = inpc::SaveDataValues(program, imported.values);
  if (first.ranLow) return 0;
  const inpc::LoadedValues loaded = inpc::LoadDataValues(program, first.bytes, "FUZZ.LDS");
  Check(loaded.faults.empty());
  const inpc::SavedValues second = inpc::SaveDataValues(program, loaded.values);
  Check(second.bytes == first.bytes);
  // The check of what was written finds no line that fits no screen.
  for (const auto& fault : inpc::CheckDataFileBytes(program, first.bytes, "FUZZ.LDS").faults)
    Check(fault.kind == inpc::DataFault::Kind::kField || fault.kind == inpc::DataFault::Kind::kRules);
  return 0;
}

}  // namespace fuzz_import
