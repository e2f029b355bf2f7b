// The key script or the terminal, from the settings.
#include "inputChoice.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include "hostTerminal.h"
#include "testServices.h"

namespace platform {
namespace {

// A variable set to nothing comes back as an empty string, not as nullopt, so callers can tell it
// from an unset one.
std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

// The view borrows the string's characters, so it is good only while the settings it came from
// live unchanged.
std::optional<std::string_view> View(const std::optional<std::string>& value) {
  if (!value) return std::nullopt;
  return std::string_view(*value);
}

Result<InputChoice, Problem> ScriptedInput(const InputSettings& settings) {
  auto script = KeyScriptFromSettings(View(settings.keys), View(settings.keysFile));
  if (script && script->error) return Problem{"The key script cannot be read: " + script->error->Text()};
  // With neither script setting given, the input is built from an empty list of steps rather than
  // refused.
  auto input = std::make_unique<ScriptInput>(script ? std::move(script->steps) : std::vector<ScriptStep>{});
  InputChoice choice;
  // The progress file tells how many steps the earlier starts used.
  if (settings.keysProgress) {
    choice.keysProgressPath = *settings.keysProgress;
    // A progress file that cannot be opened, or does not begin with a number, counts as 0 and
    // skips nothing; one holding 12 skips 12 steps.
    unsigned long used = 0;
    if (std::FILE* f = std::fopen(choice.keysProgressPath.c_str(), "r")) {
      if (std::fscanf(f, "%lu", &used) != 1) used = 0;
      std::fclose(f);
    }
    input->Skip(used);
  }
  // The plain pointer must be taken before the move empties `input`; the object itself stays where
  // it is, so the pointer lasts as long as `choice.input` owns it.
  choice.script = input.get();
  choice.input = std::move(input);
  if (settings.tones)
    choice.speaker = std::make_unique<ToneLogSpeaker>(*settings.tones);
  else
    choice.speaker = std::make_unique<RecordingSpeaker>();
  return choice;
}

}  // namespace

Result<int, Problem> EscTimeoutMs(std::optional<std::string_view> setting) {
  if (!setting) return kEscTimeoutMs;
  int ms = 0;
  const auto [end, error] = std::from_chars(setting->data(), setting->data() + setting->size(), ms);
  // Parsing stops at the first character that is not part of the number, so the end must be
  // checked too: "50ms" yields 50 but stops at the m and is refused. Empty or overflowing text
  // sets the error, and "0" or "-5" fails the range.
  if (error != std::errc() || end != setting->data() + setting->size() || ms < kMinEscTimeoutMs ||
      ms > kMaxEscTimeoutMs) {
    return Problem{"QEL_ESC_TIMEOUT must be a number of milliseconds from " + std::to_string(kMinEscTimeoutMs) +
                   " to " + std::to_string(kMaxEscTimeoutMs) + ", not \"" + std::string(*setting) + "\""};
  }
  return ms;
}

InputSettings InputSettingsFromEnvironment() {
  InputSettings settings;
  settings.keys = Variable("QEL_KEYS");
  settings.keysFile = Variable("QEL_KEYS_FILE");
  settings.keysProgress = Variable("QEL_KEYS_PROGRESS");
  settings.tones = Variable("QEL_TONES");
  settings.bell = Variable("QEL_BELL");
  settings.escTimeout = Variable("QEL_ESC_TIMEOUT");
  settings.term = Variable("TERM").value_or("");
  return settings;
}

Result<InputChoice, Problem> ChooseInput(const InputSettings& settings, TerminalSession* session,
                                         WindowHandle* window) {
  if (window != nullptr && window->IsOpen()) {
    InputChoice choice;
    choice.input = window->TakeInput();
    choice.speaker = window->TakeSpeaker();
    return choice;
  }
  if (session == nullptr) return ScriptedInput(settings);
  const auto escTimeout = EscTimeoutMs(View(settings.escTimeout));
  if (!escTimeout) return escTimeout.Error();
  return TerminalKeys(settings, *session, escTimeout.Value());
}

}  // namespace platform
