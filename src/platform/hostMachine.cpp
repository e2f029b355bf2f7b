#include "hostMachine.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "displayChoice.h"
#include "dosError.h"
#include "hostPrinter.h"
#include "hostServices.h"
#include "inputChoice.h"
#include "residentPrograms.h"
#include "testServices.h"

namespace platform {
namespace {

// Unset gives nothing, while set but empty gives an empty text. The view points into the
// environment itself, so it holds only until that variable is changed.
std::optional<std::string_view> Setting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string_view(value);
}

// The whole text must be a positive decimal number: "640" passes, but "640K", " 640", "0", an
// empty text and a number too large for size_t give nothing.
std::optional<size_t> ParseBytes(std::string_view text) {
  size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value == 0) return std::nullopt;
  return value;
}

std::optional<DateTime> ParseClock(std::string_view text) {
  DateTime t;
  const std::string s(text);
  // All six numbers must be found, so a date without a time is refused. The copy is needed because
  // sscanf wants a terminated string.
  if (std::sscanf(s.c_str(), "%d-%d-%d %d:%d:%d", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second) != 6)
    return std::nullopt;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

// The DOS drives, the heap budget, the clock, the root memory and the
// machine's settings.
Result<Done, Problem> SetUpServices(Machine& machine) {
  auto files = DosFileSystem::FromEnvironment();
  if (!files) return files.Error();
  machine.files = std::move(files).Value();

  // Unset keeps the budget the machine was constructed with; set but empty is an error.
  if (auto heap = Setting("QEL_HEAP")) {
    const auto bytes = ParseBytes(*heap);
    if (!bytes) return Problem{"QEL_HEAP must be a number of bytes, not \"" + std::string(*heap) + "\""};
    machine.heap = HeapBudget(*bytes);
  }

  if (auto clock = Setting("QEL_CLOCK")) {
    const auto now = ParseClock(*clock);
    if (!now) return Problem{"QEL_CLOCK must read YYYY-MM-DD HH:MM:SS, not \"" + std::string(*clock) + "\""};
    machine.clock = std::make_unique<FixedClock>(*now);
  } else {
    machine.clock = std::make_unique<HostClock>();
  }

  machine.rootMemory = RootMemory::AttachFromEnvironment();
  machine.settings.home = std::string(Setting(kHomeVariable).value_or(""));
  machine.settings.networkUser = NetworkUserNameFromEnvironment();
  machine.settings.companionPath = CompanionPathFromEnvironment();
  return Done{};
}

}  // namespace

HostRunResult StartHostRun() {
  auto run = std::make_unique<HostRun>();
  Machine& machine = run->machine;
  if (auto services = SetUpServices(machine); !services) return services.Error();

  {
    int timeoutMs = kDefaultPrinterTimeoutMs;
    if (auto seconds = Setting("QEL_PRINTER_TIMEOUT")) {
      const auto value = ParseBytes(*seconds);
      if (!value || *value > 3600) {
        return Problem{"QEL_PRINTER_TIMEOUT must be a number of seconds, not \"" + std::string(*seconds) + "\""};
      }
      timeoutMs = static_cast<int>(*value) * 1000;
    }
    std::string startDirectory = "/";
    if (auto cwd = machine.files.Host().CurrentDirectory()) startDirectory = std::move(cwd).Value();
    auto printer = ChoosePrinter(Setting("QEL_PRINTER"), startDirectory, timeoutMs);
    if (!printer) return printer.Error();
    machine.printer = std::move(printer).Value();
    machine.printer->SetCancelCheck([&machine] { return machine.UserTerminal().TakeEsc(); });
  }

  DisplayChoice display = ChooseDisplay(DisplaySettingsFromEnvironment());
  if (!display.problem.empty()) return Problem{display.problem};
  if (!display.display) return Problem{"The input system needs a terminal (or QEL_HEADLESS for a run without one)."};
  machine.video.SetMode(display.videoMode);
  machine.display = std::move(display.display);
  run->session = std::move(display.session);
  run->window = std::move(display.window);

  auto input = ChooseInput(InputSettingsFromEnvironment(), run->session.get(), &run->window);
  if (!input) return input.Error();
  machine.input = std::move(input->input);
  machine.speaker = std::move(input->speaker);
  run->script = input->script;
  run->keysProgressPath = std::move(input->keysProgressPath);
  machine.mouse.SetInstalled(true);
  return run;
}

// A file that cannot be opened is passed over silently; otherwise the new count replaces the old
// one.
void SaveKeyScriptProgress(HostRun& run) {
  if (run.script == nullptr || run.keysProgressPath.empty()) return;
  if (std::FILE* f = std::fopen(run.keysProgressPath.c_str(), "w")) {
    std::fprintf(f, "%zu\n", run.script->StepsUsed(run.machine.keyboard));
    std::fclose(f);
  }
}

}  // namespace platform
