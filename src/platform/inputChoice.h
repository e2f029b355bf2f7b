// The one place that chooses the input of a run, beside its display, and the
// speaker that goes with it: a headless run takes its keys from the key
// script (QEL_KEYS, or the file QEL_KEYS_FILE names), carried over the starts
// of one root session (QEL_KEYS_PROGRESS), and logs its tones to the file
// QEL_TONES names (or keeps them); a terminal run reads the terminal it shows
// on, telling a lone Esc by the timeout QEL_ESC_TIMEOUT gives, and rings its
// bell (QEL_BELL "0" silences it); a window run takes the window's keys and
// sounds its tones on the sound card.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "inputSource.h"
#include "keyDecoder.h"
#include "result.h"
#include "scriptInput.h"
#include "speaker.h"
#include "terminalSession.h"
#include "windowChoice.h"

namespace platform {

struct InputSettings {
  std::optional<std::string> keys;          // QEL_KEYS
  std::optional<std::string> keysFile;      // QEL_KEYS_FILE
  std::optional<std::string> keysProgress;  // QEL_KEYS_PROGRESS
  std::optional<std::string> tones;         // QEL_TONES
  std::optional<std::string> bell;          // QEL_BELL
  std::optional<std::string> escTimeout;    // QEL_ESC_TIMEOUT: milliseconds
  std::string term;                         // TERM
};

// Reads the settings from the environment.
InputSettings InputSettingsFromEnvironment();

// The Esc timeout of QEL_ESC_TIMEOUT (kEscTimeoutMs when unset); a value that
// is not a whole number of milliseconds in the range is refused with a
// sentence that says so.
inline constexpr int kMinEscTimeoutMs = 1;
inline constexpr int kMaxEscTimeoutMs = 1000;
Result<int, Problem> EscTimeoutMs(std::optional<std::string_view> setting);

struct InputChoice {
  std::unique_ptr<InputSource> input;
  std::unique_ptr<Speaker> speaker;
  // Headless runs: the key script (owned by `input`) and where its progress
  // is kept across starts (empty: nowhere).
  ScriptInput* script = nullptr;
  std::string keysProgressPath;
};

// `session` is the terminal the display shows on, `window` the window (its
// input and speaker are taken); none of them for a headless run. A key
// script that cannot be read is a problem.
Result<InputChoice, Problem> ChooseInput(const InputSettings& settings, TerminalSession* session,
                                         WindowHandle* window = nullptr);

}  // namespace platform
