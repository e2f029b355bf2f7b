#include "hostMachine.h"

#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "displayChoice.h"
#include "hostServices.h"
#include "residentPrograms.h"
#include "scriptInput.h"
#include "terminalInput.h"
#include "testServices.h"

namespace platform {
namespace {

std::optional<std::string_view> Setting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string_view(value);
}

std::optional<size_t> ParseBytes(std::string_view text) {
  size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value == 0) return std::nullopt;
  return value;
}

std::optional<DateTime> ParseClock(std::string_view text) {
  DateTime t;
  const std::string s(text);
  if (std::sscanf(s.c_str(), "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second) != 6)
    return std::nullopt;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

}  // namespace

HostRunResult StartHostRun() {
  auto run = std::make_unique<HostRun>();
  Machine& machine = run->machine;

  auto files = DosFileSystem::FromEnvironment();
  if (!files) return files.Error();
  machine.files = std::move(files).Value();

  if (auto heap = Setting("QEL_HEAP")) {
    const auto bytes = ParseBytes(*heap);
    if (!bytes) {
      return Problem{"QEL_HEAP must be a number of bytes, not \"" + std::string(*heap) + "\""};
    }
    machine.heap = HeapBudget(*bytes);
  }

  if (auto clock = Setting("QEL_CLOCK")) {
    const auto now = ParseClock(*clock);
    if (!now) {
      return Problem{"QEL_CLOCK must read YYYY-MM-DD HH:MM:SS, not \"" + std::string(*clock) + "\""};
    }
    machine.clock = std::make_unique<FixedClock>(*now);
  } else {
    machine.clock = std::make_unique<HostClock>();
  }

  machine.rootMemory = RootMemory::AttachFromEnvironment();
  machine.settings.home = std::string(Setting(kHomeVariable).value_or(""));
  machine.settings.networkUser = NetworkUserNameFromEnvironment();
  machine.settings.companionPath = CompanionPathFromEnvironment();

  DisplayChoice display = ChooseDisplay(DisplaySettingsFromEnvironment());
  if (!display.display) {
    return Problem{"The input system needs a terminal (or QEL_HEADLESS for a run without one)."};
  }
  machine.video.SetMode(display.videoMode);
  machine.display = std::move(display.display);
  run->session = std::move(display.session);

  if (!run->session) {
    // Headless: keys from the script, no sound.
    auto script = KeyScriptFromSettings(Setting("QEL_KEYS"), Setting("QEL_KEYS_FILE"));
    if (script && script->error) {
      return Problem{"The key script cannot be read: " + script->error->Text()};
    }
    auto input = std::make_unique<ScriptInput>(script ? std::move(script->steps) : std::vector<ScriptStep>{});
    // QEL_KEYS_PROGRESS names a file that carries the script over the starts
    // of one root session: how many steps the earlier starts used.
    if (auto progress = Setting("QEL_KEYS_PROGRESS")) {
      run->keysProgressPath = *progress;
      unsigned long used = 0;
      if (std::FILE* f = std::fopen(run->keysProgressPath.c_str(), "r")) {
        if (std::fscanf(f, "%lu", &used) != 1) used = 0;
        std::fclose(f);
      }
      input->Skip(used);
    }
    run->script = input.get();
    machine.input = std::move(input);
    // QEL_TONES names a file that receives the tones, for end-to-end tests.
    if (auto tones = Setting("QEL_TONES"))
      machine.speaker = std::make_unique<ToneLogSpeaker>(std::string(*tones));
    else
      machine.speaker = std::make_unique<RecordingSpeaker>();
    machine.mouse.SetInstalled(true);
  } else {
    TerminalInputOptions options;
    const auto term = Setting("TERM");
    if (term) options.term = *term;
    options.writeFd = run->session->Fd();
    auto input = std::make_unique<TerminalInput>(STDIN_FILENO, options);
    input->Negotiate();
    run->session->AddRestoreSequence(input->RestoreSequence());
    machine.input = std::move(input);
    const auto bell = Setting("QEL_BELL");
    machine.speaker = std::make_unique<BellSpeaker>(run->session->Fd(), !(bell && *bell == "0"));
    machine.mouse.SetInstalled(true);
  }

  return run;
}

void SaveKeyScriptProgress(HostRun& run) {
  if (run.script == nullptr || run.keysProgressPath.empty()) return;
  if (std::FILE* f = std::fopen(run.keysProgressPath.c_str(), "w")) {
    std::fprintf(f, "%zu\n", run.script->StepsUsed(run.machine.keyboard));
    std::fclose(f);
  }
}

}  // namespace platform
