#include "dataCommands.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>

#include "checkCommand.h"
#include "checkReport.h"
#include "dataFileValues.h"
#include "diffValues.h"
#include "exportValues.h"
#include "importValues.h"
#include "platform/hostPathFiles.h"

namespace inpc {
namespace {

struct Request {
  std::vector<std::string> names;
  std::string output;
  std::string format = "json";
  bool noCheck = false;
  bool json = false;
};

// The options a command takes; false with `problem` set on anything else.
bool Parse(const std::string& command, const std::vector<std::string>& args, Request& request, std::string& problem) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    auto value = [&](const std::string& option) -> std::optional<std::string> {
      if (arg.starts_with(option + "=")) return arg.substr(option.size() + 1);
      if (i + 1 < args.size()) return args[++i];
      problem = option + " needs a value";
      return std::nullopt;
    };
    if ((arg == "-o" || arg == "--output" || arg.starts_with("--output=")) && command != "diff") {
      const auto output = value(arg == "-o" ? "-o" : "--output");
      if (!output) return false;
      request.output = *output;
    } else if ((arg == "--format" || arg.starts_with("--format=")) && command == "export") {
      const auto format = value("--format");
      if (!format) return false;
      if (*format != "json" && *format != "csv" && *format != "lines") {
        problem = "--format takes json, csv or lines, not " + *format;
        return false;
      }
      request.format = *format;
    } else if (arg == "--no-check" && command == "import") {
      request.noCheck = true;
    } else if (arg == "--json" && command == "diff") {
      request.json = true;
    } else if (arg.starts_with("-") && arg != "-") {
      problem = "unknown option " + arg + " for " + command;
      return false;
    } else {
      request.names.push_back(arg);
    }
  }
  const size_t wanted = command == "diff" ? 3 : 2;
  if (request.names.size() != wanted) {
    problem = command + (command == "diff" ? " needs a description and two data files"
                                           : command == "export" ? " needs a description and a data file"
                                                                 : " needs a description and a JSON or CSV file");
    return false;
  }
  return true;
}

int Usage(std::ostream& err, const std::string& problem) {
  err << "inpc: " << problem << "\nTry 'inpc --help'.\n";
  return kCheckUnreadable;
}

// "-" is the standard input.
bool Read(const std::string& path, std::string& bytes, std::string& problem) {
  return platform::ReadHostFile(path == "-" ? "/dev/stdin" : path, bytes, problem);
}

std::unique_ptr<CheckedProgram> LoadProgram(const std::string& path, std::ostream& err) {
  std::string bytes, problem;
  if (!Read(path, bytes, problem)) {
    err << "inpc: " << problem << "\n";
    return nullptr;
  }
  auto loaded = LoadCheckedProgram(bytes, path);
  if (!loaded) {
    err << "inpc: " << loaded.Error().message << "\n";
    return nullptr;
  }
  return std::move(loaded).Value();
}

// Lines that fit no screen, told as inpc check tells them; false when the
// load ran out of memory.
bool TellLoadFaults(const std::string& path, const std::vector<DataFault>& faults, std::ostream& err) {
  bool ranLow = false;
  for (const DataFault& fault : faults) {
    err << FaultLines(path, fault);
    ranLow = ranLow || fault.kind == DataFault::Kind::kMemory;
  }
  return !ranLow;
}

// A data file's values; nothing, and the reason told, when it cannot be
// read or loaded.
std::optional<DataValues> LoadValues(const CheckedProgram& program, const std::string& path, std::ostream& err) {
  std::string bytes, problem;
  if (!Read(path, bytes, problem)) {
    err << "inpc: " << problem << "\n";
    return std::nullopt;
  }
  LoadedValues loaded = LoadDataValues(program, bytes, path);
  if (!TellLoadFaults(path, loaded.faults, err)) return std::nullopt;
  return std::move(loaded.values);
}

// The line of the input that gave the value of a fault found in the file
// written. The page is the one of that number when the input gave it with
// values, else the input's n-th page that writes a card: empty pages write
// none (unless the description writes empty cards), so the pages after them
// come back one number lower.
int InputLine(const description::ProgramDescription& description, const DataValues& values, const DataFault& fault) {
  for (const auto& screen : values.screens) {
    if (screen.screen != fault.screen) continue;
    for (const auto& alternative : screen.alternatives) {
      if (alternative.alternative != fault.alternative) continue;
      std::vector<const PageValues*> written;
      const PageValues* same = nullptr;
      for (const auto& page : alternative.pages) {
        const bool writes = description.writeEmptyCards != 0 ||
                            std::any_of(page.values.begin(), page.values.end(), [](const std::string& v) {
                              return v.find_first_not_of(' ') != std::string::npos;
                            });
        if (!writes) continue;
        written.push_back(&page);
        if (page.page == fault.page) same = &page;
      }
      const size_t n = static_cast<size_t>(std::max(fault.page, 1));
      const PageValues* page = same != nullptr ? same : n <= written.size() ? written[n - 1] : nullptr;
      if (page == nullptr) return alternative.pages.empty() ? 0 : LineOfField(alternative.pages.front(), 1);
      return LineOfField(*page, std::max(fault.field, 1));
    }
  }
  return 0;
}

// `source` is the input, which the output may not replace.
int Emit(const std::string& output, const std::string& bytes, const std::string& source, std::ostream& out,
         std::ostream& err) {
  if (output.empty() || output == "-") {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out) {
      err << "inpc: cannot write to the standard output\n";
      return kCheckFaults;
    }
    return kCheckPassed;
  }
  const std::string error = platform::WriteWholeFile(output, bytes, source);
  if (!error.empty()) {
    err << "inpc: " << error << "\n";
    return kCheckFaults;
  }
  return kCheckPassed;
}

}  // namespace

int RunExportCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  Request request;
  std::string problem;
  if (!Parse("export", arguments, request, problem)) return Usage(err, problem);
  const auto program = LoadProgram(request.names[0], err);
  if (!program) return kCheckUnreadable;
  const std::string& path = request.names[1];
  std::string bytes;
  if (!Read(path, bytes, problem)) {
    err << "inpc: " << problem << "\n";
    return kCheckUnreadable;
  }
  const ExportFormat format = request.format == "csv" ? ExportFormat::kCsv
                              : request.format == "lines" ? ExportFormat::kLines
                                                          : ExportFormat::kJson;
  const std::string name = std::filesystem::path(request.names[0]).stem().string();
  // Written as it is made, a page at a time from the loaded data: a large
  // file's values whole take several times its size. An export is made again
  // from its data file, so it is not forced to the disk as a data file is.
  const bool toStandardOutput = request.output.empty() || request.output == "-";
  std::optional<platform::StreamedOutput> output;
  const std::function<void(std::string_view)> write = [&](std::string_view chunk) {
    if (output) {
      output->Write(chunk);
    } else {
      out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    }
  };
  std::optional<ValuesExport> exported;
  LoadDataPages(
      *program, bytes, path,
      [&](const LoadedValues& loaded) {
        if (!TellLoadFaults(path, loaded.faults, err)) return false;
        if (!toStandardOutput) output.emplace(request.output, path);
        exported.emplace(program->description, name, loaded.values.metric, format, write);
        return true;
      },
      [&](const WrittenPage& page) { exported->Page(page); });
  if (!exported) return kCheckUnreadable;
  exported->Finish();
  if (toStandardOutput) return Emit("", "", "", out, err);
  if (const std::string error = output->Finish(false); !error.empty()) {
    err << "inpc: " << error << "\n";
    return kCheckFaults;
  }
  return kCheckPassed;
}

int RunImportCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  Request request;
  std::string problem;
  if (!Parse("import", arguments, request, problem)) return Usage(err, problem);
  const auto program = LoadProgram(request.names[0], err);
  if (!program) return kCheckUnreadable;
  const std::string& input = request.names[1];
  std::string text;
  if (!Read(input, text, problem)) {
    err << "inpc: " << problem << "\n";
    return kCheckUnreadable;
  }
  // Threads pay for their start only on a large file.
  constexpr size_t kThreadedBytes = size_t{1} << 20;
  const unsigned threads = text.size() < kThreadedBytes ? 1 : std::max(1u, std::thread::hardware_concurrency());
  const ImportedValues imported = ImportValues(program->description, text, ImportFormat::kByContent, threads);
  if (!imported.problems.empty()) {
    for (const ImportProblem& p : imported.problems)
      err << input << (p.line > 0 ? ":" + std::to_string(p.line) : std::string()) << ": " << p.message << "\n";
    return kCheckFaults;
  }
  const SavedValues saved = SaveDataValues(*program, imported.values);
  if (saved.ranLow) {
    err << "inpc: " << input << ": the values do not fit the input system's memory: NOT ENOUGH MEMORY TO LOAD FILE\n";
    return kCheckFaults;
  }
  if (!request.noCheck) {
    // The file as F10 sees it once loaded; each fault at the line of the input
    // its value (or else its page) was given on.
    FileCheck check = CheckDataFileBytes(*program, saved.bytes, request.output.empty() ? input : request.output);
    for (DataFault& fault : check.faults) fault.line = InputLine(program->description, imported.values, fault);
    PutInReportOrder(check.faults);
    for (const DataFault& fault : check.faults) err << FaultLines(input, fault);
    if (!check.faults.empty()) return kCheckFaults;
  }
  return Emit(request.output, saved.bytes, input, out, err);
}

int RunDiffCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  Request request;
  std::string problem;
  if (!Parse("diff", arguments, request, problem)) return Usage(err, problem);
  const auto program = LoadProgram(request.names[0], err);
  if (!program) return kCheckUnreadable;
  const auto a = LoadValues(*program, request.names[1], err);
  const auto b = LoadValues(*program, request.names[2], err);
  if (!a || !b) return kCheckUnreadable;
  const DiffOutput diff = DiffValues(program->description, *a, request.names[1], *b, request.names[2], request.json);
  out << diff.text;
  out.flush();
  if (!out) {  // the differences found did not reach anyone
    err << "inpc: cannot write to the standard output\n";
    return kCheckUnreadable;
  }
  return diff.differences == 0 ? kCheckPassed : kCheckFaults;
}

}  // namespace inpc
