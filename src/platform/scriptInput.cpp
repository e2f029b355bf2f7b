// The key script: its parser and the input source that plays it.
#include "scriptInput.h"

#include <array>
#include <cctype>
#include <charconv>
#include <fstream>
#include <sstream>

#include "cp437.h"
#include "keyboardBuffer.h"

namespace platform {
namespace {

// Turns a key script into a flat list of steps and plays them to the keyboard buffer and the mouse
// driver, one at most per poll. KeyScriptFromSettings picks the text or the file, and both ways
// lead to Parser, which expands each item into steps or refuses the whole script with the position
// of the fault. ScriptInput then takes the steps from the front of its queue. Its count of steps
// taken lets a later start skip what an earlier one used up.
constexpr int kMaxCount = 100000;  // polls in one Hold or Wait

struct KeyName {
  std::string_view name;
  NamedKey key;
};
constexpr std::array<KeyName, 26> kKeyNames = {{
    {"F1", NamedKey::F1}, {"F2", NamedKey::F2}, {"F3", NamedKey::F3}, {"F4", NamedKey::F4},
    {"F5", NamedKey::F5}, {"F6", NamedKey::F6}, {"F7", NamedKey::F7}, {"F8", NamedKey::F8},
    {"F9", NamedKey::F9}, {"F10", NamedKey::F10}, {"F11", NamedKey::F11}, {"F12", NamedKey::F12},
    {"Home", NamedKey::Home}, {"End", NamedKey::End}, {"Up", NamedKey::Up}, {"Down", NamedKey::Down},
    {"Left", NamedKey::Left}, {"Right", NamedKey::Right}, {"PgUp", NamedKey::PgUp},
    {"PgDn", NamedKey::PgDn}, {"Ins", NamedKey::Ins}, {"Del", NamedKey::Del}, {"Tab", NamedKey::Tab},
    {"Enter", NamedKey::Enter}, {"Backspace", NamedKey::Backspace}, {"Esc", NamedKey::Esc},
}};

struct ModifierName {
  std::string_view name;
  uint8_t modifier;  // for keys
};
// The dash belongs to the name, so a prefix matches only when it is joined to what follows.
constexpr std::array<ModifierName, 3> kModifierNames = {{
    {"Shift-", modifier::kShift}, {"Ctrl-", modifier::kCtrl}, {"Alt-", modifier::kAlt}}};

struct HoldName {
  std::string_view name;
  uint8_t flags;
};
constexpr std::array<HoldName, 5> kHoldNames = {{{"Shift", shift::kLeftShift},
                                                 {"LeftShift", shift::kLeftShift},
                                                 {"RightShift", shift::kRightShift},
                                                 {"Ctrl", shift::kCtrl},
                                                 {"Alt", shift::kAlt}}};

// The casts matter: tolower is undefined for a negative char, which a UTF-8 byte can be.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

bool StartsWithName(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && SameName(text.substr(0, prefix.size()), prefix);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Works through the text once, with at_ as the reading position, and serves for one Run, which
// moves the result out. It keeps only a view, so the text must outlive it.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  ParsedKeyScript Run() {
    while (SkipBlanksAndComments()) {
      itemStart_ = at_;
      if (!ParseItem()) {
        // Steps from the items before the fault are dropped, so a refused script cannot be played
        // in part.
        result_.steps.clear();
        return std::move(result_);
      }
    }
    return std::move(result_);
  }

 private:
  // Gives false at the end of the text. A '#' starts a comment only here, between items: inside a
  // string or a word it is an ordinary character, so the key '#' itself has to be written as "#"
  // in quotes.
  bool SkipBlanksAndComments() {
    for (;;) {
      while (at_ < text_.size() && IsBlank(text_[at_])) ++at_;
      if (at_ < text_.size() && text_[at_] == '#') {
        while (at_ < text_.size() && text_[at_] != '\n') ++at_;
        continue;
      }
      return at_ < text_.size();
    }
  }

  bool Fail(size_t position, std::string message) {
    ScriptError error;
    error.line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < position && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++error.line;
        lineStart = i + 1;
      }
    }
    error.column = position - lineStart + 1;
    error.message = std::move(message);
    result_.error = std::move(error);
    return false;
  }

  void Add(const ScriptStep& step) { result_.steps.push_back(step); }

  // One UTF-8 character at `position` as a code page 437 byte.
  std::optional<uint8_t> CharacterAt(size_t position, size_t& length) {
    const auto decoded = DecodeUtf8(text_.substr(position));
    if (!decoded) return std::nullopt;
    length = static_cast<size_t>(decoded->length);
    // ASCII passes through unchanged, control characters included: a line break inside a string
    // becomes the character 10.
    if (decoded->codePoint < 0x80) return static_cast<uint8_t>(decoded->codePoint);
    return UnicodeToCp437(decoded->codePoint);
  }

  // Chooses by the first characters: a quote opens a string, a name followed by '(' is a call, and
  // the rest is a key. Each branch moves at_ past the item before the next one is looked for.
  bool ParseItem() {
    if (text_[at_] == '"') return ParseString();
    // A word runs to the next blank; a call's parentheses may hold blanks.
    size_t end = at_;
    while (end < text_.size() && !IsBlank(text_[end]) && text_[end] != '(') ++end;
    // A '(' at the very start of the item has no name before it, so it is read as a key and not as
    // a call.
    if (end < text_.size() && text_[end] == '(' && end > at_) {
      const size_t close = text_.find(')', end);
      // The first ')' ends the call; parentheses do not nest.
      if (close == std::string_view::npos) return Fail(end, "missing ')'");
      const std::string_view name = text_.substr(at_, end - at_);
      const std::string_view arguments = text_.substr(end + 1, close - end - 1);
      at_ = close + 1;
      return ParseCall(name, arguments, end + 1);
    }
    while (end < text_.size() && !IsBlank(text_[end])) ++end;
    const std::string_view word = text_.substr(at_, end - at_);
    at_ = end;
    return ParseKey(word);
  }

  bool ParseString() {
    size_t i = at_ + 1;
    while (i < text_.size() && text_[i] != '"') {
      // Skips the backslash only before a quote or another backslash. Elsewhere it is a character
      // of its own, so "a\b" gives three keys.
      if (text_[i] == '\\' && i + 1 < text_.size() && (text_[i + 1] == '"' || text_[i + 1] == '\\')) ++i;
      size_t length = 1;
      const auto c = CharacterAt(i, length);
      // Byte 0 is refused as well, because a zero character is how the BIOS marks an extended key.
      if (!c || *c == 0) return Fail(i, "a character that code page 437 does not have");
      Add(ScriptStep::Key(BiosKey::Character(*c)));
      i += length;
    }
    // Reported at the opening quote, as the end of the text would not show which string is open.
    if (i >= text_.size()) return Fail(itemStart_, "a string without its closing '\"'");
    at_ = i + 1;
    return true;
  }

  bool ParseKey(std::string_view word) {
    uint8_t modifiers = 0;
    std::string_view rest = word;
    // Goes round until a pass finds no prefix, so the modifiers may come in any order: for
    // Alt-Ctrl-F1 the first pass takes Alt-, the second Ctrl-, and the third ends the loop.
    for (bool found = true; found;) {
      found = false;
      for (const ModifierName& m : kModifierNames) {
        // The strict comparison leaves at least one character as the key, so "Ctrl-" alone is not
        // cut down to nothing but fails below as an unknown key.
        if (rest.size() > m.name.size() && StartsWithName(rest, m.name)) {
          modifiers |= m.modifier;
          rest.remove_prefix(m.name.size());
          found = true;
        }
      }
    }
    for (const KeyName& k : kKeyNames) {
      if (SameName(rest, k.name)) {
        Add(ScriptStep::Key(BiosKeyFor(k.key, modifiers)));
        return true;
      }
    }
    // A blank separates items, so outside a string it needs a name.
    if (SameName(rest, "Space")) rest = " ";
    const auto decoded = DecodeUtf8(rest);
    // What is left must be exactly one character; "ab" decodes as 'a' with length 1 of 2 and is
    // refused.
    if (!decoded || static_cast<size_t>(decoded->length) != rest.size()) {
      return Fail(itemStart_, "unknown key '" + std::string(word) + "'");
    }
    const auto key = BiosKeyForText(decoded->codePoint, modifiers);
    if (!key) return Fail(itemStart_, "no key gives '" + std::string(word) + "'");
    Add(ScriptStep::Key(*key));
    return true;
  }

  // The arguments of a call, split at ',' and trimmed.
  static std::vector<std::string_view> Split(std::string_view arguments) {
    // There is at least one part, even without arguments: Wait() yields a single empty part, which
    // passes the count and is then refused as a number.
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
      const size_t comma = arguments.find(',', start);
      std::string_view part = arguments.substr(start, comma == std::string_view::npos ? comma : comma - start);
      while (!part.empty() && IsBlank(part.front())) part.remove_prefix(1);
      while (!part.empty() && IsBlank(part.back())) part.remove_suffix(1);
      parts.push_back(part);
      if (comma == std::string_view::npos) return parts;
      start = comma + 1;
    }
  }

  static std::optional<int> Number(std::string_view text, int low, int high) {
    int value = 0;
    // The whole part must be the number: "5x" stops before its end, and an empty part or a value
    // too large for int sets ec.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return std::nullopt;
    return value;
  }

  bool ParseCall(std::string_view name, std::string_view arguments, size_t argumentsAt) {
    const std::vector<std::string_view> parts = Split(arguments);
    const auto count = [&](size_t wanted) {
      return parts.size() == wanted ? true : Fail(argumentsAt, std::string(name) + " takes " +
                                                                   std::to_string(wanted) + " arguments");
    };
    // A click may have shift keys held over it: Alt-Click(7,25).
    uint8_t held = 0;
    for (bool found = true; found;) {
      found = false;
      for (const HoldName& h : kHoldNames) {
        // Uses the names of Hold with a dash added, so RightShift- and LeftShift- work before a
        // click, though not before a key.
        const std::string prefix = std::string(h.name) + "-";
        if (name.size() > prefix.size() && StartsWithName(name, prefix)) {
          held |= h.flags;
          name.remove_prefix(prefix.size());
          found = true;
        }
      }
    }
    const bool click = SameName(name, "Click") || SameName(name, "RightClick");
    // Checked before the name is looked up, so Alt-Wait(3) fails here instead of losing its Alt.
    if (held != 0 && !click) return Fail(itemStart_, "shift keys go only before Click and RightClick");
    if (click) {
      if (!count(2)) return false;
      const auto column = Number(parts[0], 1, 80);
      const auto row = Number(parts[1], 1, 50);
      if (!column) return Fail(argumentsAt, "a column from 1 to 80");
      if (!row) return Fail(argumentsAt, "a row from 1 to 50");
      const uint16_t button = SameName(name, "Click") ? 1 : 2;
      // The order is what makes it a click with keys held: Alt-Click(7,25) becomes flags set,
      // button 1 at 7,25, button 0 at 7,25, flags cleared. As each is a step, the press and the
      // release fall in different polls.
      if (held != 0) Add(ScriptStep::Shift(held));
      Add(ScriptStep::Mouse(button, *column, *row));
      Add(ScriptStep::Mouse(0, *column, *row));
      if (held != 0) Add(ScriptStep::Shift(0));
      return true;
    }
    if (SameName(name, "Hold")) {
      if (!count(2)) return false;
      uint8_t flags = 0;
      // Takes the names joined by '+' one at a time. Blanks around '+' are not trimmed, and a '+'
      // at the end leaves an empty name; both are refused as unknown.
      for (std::string_view rest = parts[0];;) {
        const size_t plus = rest.find('+');
        const std::string_view one = rest.substr(0, plus);
        bool known = false;
        for (const HoldName& h : kHoldNames) {
          if (SameName(one, h.name)) {
            flags |= h.flags;
            known = true;
          }
        }
        if (!known) return Fail(argumentsAt, "unknown shift key '" + std::string(one) + "'");
        if (plus == std::string_view::npos) break;
        rest.remove_prefix(plus + 1);
      }
      const auto polls = Number(parts[1], 1, kMaxCount);
      if (!polls) return Fail(argumentsAt, "a number of polls from 1 to " + std::to_string(kMaxCount));
      // One step per poll, so the upper limit on the count also bounds how far a single item can
      // grow the list. Hold(Shift,5) adds six steps, the last one letting go.
      for (int i = 0; i < *polls; ++i) Add(ScriptStep::Shift(flags));
      Add(ScriptStep::Shift(0));
      return true;
    }
    if (SameName(name, "Wait")) {
      if (!count(1)) return false;
      // Zero is allowed here, unlike in Hold, and adds no step.
      const auto polls = Number(parts[0], 0, kMaxCount);
      if (!polls) return Fail(argumentsAt, "a number of polls from 0 to " + std::to_string(kMaxCount));
      for (int i = 0; i < *polls; ++i) Add(ScriptStep::Idle());
      return true;
    }
    return Fail(itemStart_, "unknown item '" + std::string(name) + "(...)'");
  }

  std::string_view text_;
  size_t at_ = 0;
  size_t itemStart_ = 0;
  ParsedKeyScript result_;
};

}  // namespace

std::string ScriptError::Text() const {
  return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message;
}

ParsedKeyScript ParseKeyScript(std::string_view text) { return Parser(text).Run(); }

ParsedKeyScript LoadKeyScriptFile(const std::string& path) {
  // Binary mode keeps the bytes as they are in the file, so error columns match it; a '\r' counts
  // as a blank between items.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  if (file) text << file.rdbuf();
  // Tests the file's own state, not that of the text stream: an empty file sets the fail bit on
  // the text stream only, and so parses as a script without steps.
  if (!file || file.bad()) {
    ParsedKeyScript failed;
    failed.error = ScriptError{0, 0, "cannot read the key script " + path};
    return failed;
  }
  return ParseKeyScript(text.str());
}

std::optional<ParsedKeyScript> KeyScriptFromSettings(std::optional<std::string_view> keys,
                                                     std::optional<std::string_view> keysFile) {
  // Keys that are set but empty still win over the file and give a script without steps.
  if (keys) return ParseKeyScript(*keys);
  if (keysFile) return LoadKeyScriptFile(std::string(*keysFile));
  return std::nullopt;
}

void ScriptInput::Poll(int /*timeoutMs*/, KeyboardBuffer& keyboard, MouseDriver& mouse) {
  if (steps_.empty()) return;
  const ScriptStep& step = steps_.front();
  switch (step.kind) {
    case ScriptStep::Kind::Key:
      // Returns before the step is counted or removed, so the same key is tried again at the next
      // poll.
      if (keyboard.Waiting()) return;  // the program has not read the last key yet
      if (step.key.IsExtended()) {
        keyboard.PushExtended(step.key.scanCode);
      } else {
        keyboard.PushCharacter(step.key.character);
      }
      break;
    case ScriptStep::Kind::Mouse: mouse.Report(step.buttons, step.column, step.row); break;
    case ScriptStep::Kind::Shift: keyboard.SetShiftFlags(step.shiftFlags); break;
    case ScriptStep::Kind::Idle: break;
  }
  // The step is a reference into the queue, so its kind has to be read before pop_front destroys
  // it.
  lastTakenWasKey_ = step.kind == ScriptStep::Kind::Key;
  ++taken_;
  steps_.pop_front();
}

// Skipped steps count as taken, so StepsUsed gives a total from the start of the script. Asking
// for more than are left just empties the queue.
void ScriptInput::Skip(size_t steps) {
  for (; steps > 0 && !steps_.empty(); --steps) {
    steps_.pop_front();
    ++taken_;
  }
  // A skipped key was not pushed by this object, so a key waiting in the buffer must not be taken
  // off the count for it.
  lastTakenWasKey_ = false;
}

size_t ScriptInput::StepsUsed(const KeyboardBuffer& keyboard) const {
  // After Skip(4) and one key that is still unread, taken_ is 5 and the result 4, so the next
  // start delivers that key again. The result cannot fall below zero, because the flag is set only
  // together with a step that was counted.
  return taken_ - (lastTakenWasKey_ && keyboard.Waiting() ? 1 : 0);
}

}  // namespace platform
