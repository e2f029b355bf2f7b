// Keys from a script, for tests and the headless mode: a readable notation
// parsed from text, delivered one step per poll.
//
// Notation (items separated by blanks; names in any case; '#' starts a
// comment to the end of the line):
//   "abc"                     the characters, one key each (\" and \\ inside;
//                             UTF-8 text becomes code page 437)
//   a  7  ?                   one character on its own
//   F1..F12 Enter Esc Tab Backspace Space Home End Up Down Left Right PgUp
//   PgDn Ins Del              named keys
//   Shift-F3 Ctrl-F7 Alt-F4 Alt-D Ctrl-A Ctrl-PgUp Ctrl-Left Shift-Tab
//                             modifiers before a named key or a character
//   Click(col,row)            left button pressed at the cell, then released
//   RightClick(col,row)       the same with the right button
//   Alt-Click(col,row)        a click with shift keys held over it (Shift-,
//                             RightShift-, Ctrl-, Alt-, also combined)
//   Hold(Shift,5)             shift flags held for 5 polls; Shift (the left
//                             one), LeftShift, RightShift, Ctrl, Alt, joined
//                             with '+': Hold(RightShift+Alt,2)
//   Wait(3)                   3 polls with nothing
//
// Pacing: every Poll takes at most one step, whatever its timeout.
//   - a key is one step, taken only when the keyboard buffer is empty: while
//     the program has not read the previous key the poll does nothing, so
//     the program handles each key (and its screen can be checked) before
//     the next one comes;
//   - Click and RightClick are two steps: the press, then the release; with
//     shift keys held, one step before sets the flags and one after clears them;
//   - Hold(keys,n) is n steps with the flags set, then one that clears them;
//   - Wait(n) is n steps that do nothing.
// The source is exhausted once its last step is taken.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "biosKeys.h"
#include "inputSource.h"

namespace platform {

struct ScriptStep {
  enum class Kind : uint8_t { Key, Mouse, Shift, Idle };
  Kind kind = Kind::Idle;
  BiosKey key{};
  uint16_t buttons = 0;  // Mouse: bit 0 left, bit 1 right
  int column = 0;        // Mouse: the cell
  int row = 0;
  uint8_t shiftFlags = 0;  // Shift

  static ScriptStep Key(BiosKey key) { return {Kind::Key, key}; }
  static ScriptStep Mouse(uint16_t buttons, int column, int row) { return {Kind::Mouse, {}, buttons, column, row}; }
  static ScriptStep Shift(uint8_t flags) { return {Kind::Shift, {}, 0, 0, 0, flags}; }
  static ScriptStep Idle() { return {}; }
  friend bool operator==(const ScriptStep&, const ScriptStep&) = default;
};

struct ScriptError {
  size_t line = 0;  // 1-based, of the item at fault
  size_t column = 0;
  std::string message;
  std::string Text() const;  // "line 2, column 7: ..."
};

struct ParsedKeyScript {
  std::vector<ScriptStep> steps;
  std::optional<ScriptError> error;  // set: the script is refused as a whole
};

ParsedKeyScript ParseKeyScript(std::string_view text);
ParsedKeyScript LoadKeyScriptFile(const std::string& path);
// The headless mode's settings: the script itself (QEL_KEYS) or a file that
// holds it (QEL_KEYS_FILE); the script wins when both are given. Nothing
// when neither is.
std::optional<ParsedKeyScript> KeyScriptFromSettings(std::optional<std::string_view> keys,
                                                     std::optional<std::string_view> keysFile);

class ScriptInput final : public InputSource {
 public:
  explicit ScriptInput(std::vector<ScriptStep> steps) : steps_(steps.begin(), steps.end()) {}

  void Poll(int timeoutMs, KeyboardBuffer& keyboard, MouseDriver& mouse) override;
  bool Exhausted() const override { return steps_.empty(); }
  size_t StepsLeft() const { return steps_.size(); }

  // A script that goes on across starts of the input system (a run through
  // the root): the steps an earlier start used are passed over, and the
  // steps used so far are counted. A key pushed but not yet read by the
  // program does not count as used.
  void Skip(size_t steps);
  size_t StepsUsed(const KeyboardBuffer& keyboard) const;

 private:
  std::deque<ScriptStep> steps_;
  size_t taken_ = 0;
  bool lastTakenWasKey_ = false;
};

}  // namespace platform
