// Runs the root program on a copy of the built sample programs, headless: a
// key script, a fixed clock, and afterwards the exit code, the last screen,
// the tones sounded and the files left in the folder.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/screenDump.h"
#include "platform/testServices.h"
#include "support/temporaryDirectory.h"

namespace e2e {

// The whole of a file's bytes (empty when it cannot be read).
std::string ReadAll(const std::string& path);

// The colour scheme's attributes, which a run on the samples starts in.
inline constexpr uint8_t kBright = 0x0E;
inline constexpr uint8_t kDim = 0x0B;
inline constexpr uint8_t kReverse = 0x60;
inline constexpr uint8_t kBlink = 0x80;
// The exit code of a run whose key script ran out while a key was awaited:
// the screen of that moment is the one left in the dump.
inline constexpr int kScriptEnded = 162;

struct HeadlessResult {
  int exitCode = -1;        // -1: the run did not end by itself (it was stopped)
  std::string console;      // what the programs wrote to stdout and stderr
  std::string dumpText;     // the screen dump file as written
  platform::ScreenDump screen;
  std::vector<platform::ToneRecord> tones;

  // Row 1 to 25 as UTF-8 text, trailing blanks left off.
  std::string Row(int row) const;
  // `length` cells of a row from a column (both 1-based), as UTF-8 text.
  std::string Text(int column, int row, int length) const;
  uint8_t Attribute(int column, int row) const;
  // True when every cell of the span has the attribute.
  bool SpanHas(int column, int row, int length, uint8_t attribute) const;
  // Rows 1 to 25 (text and attributes), for messages of failed checks.
  std::string Screen() const { return dumpText; }
};

struct RunOptions {
  std::vector<std::string> arguments;    // for vaduvoz: program, data file, data directory
  std::string keys;                      // the key script (notation of platform/scriptInput.h)
  std::string clock = "2026-01-03 09:05:03";
  std::map<std::string, std::string> settings;  // further environment settings
  int timeoutSeconds = 30;
};

// A folder with the compiled descriptions, member files, help file, editor
// wrapper and sample data, mapped as drive C and used as the home directory.
class SampleFolder {
 public:
  SampleFolder();

  const std::string& Path() const { return folder_; }
  // Compiles a description source into NAME.INP in the folder.
  void CompileDescription(const std::string& name, const std::string& source);
  void Remove(const std::string& name);
  bool Exists(const std::string& name) const;
  std::string ReadFile(const std::string& name) const;
  std::vector<std::string> Files() const;  // names, sorted

  HeadlessResult Run(const RunOptions& options);
  HeadlessResult Run(std::vector<std::string> arguments, std::string keys);

 private:
  testing_support::TemporaryDirectory dir_{"zerudaro-e2e"};
  std::string folder_;
  int runs_ = 0;
};

}  // namespace e2e
