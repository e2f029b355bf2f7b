// The terminal key decoder: a chain of small decoders over one byte view.
// Esc decides: ESC [ and ESC O start CSI and SS3 sequences (parsed once, then
// offered to the query, mouse, kitty and xterm decoders in turn); ESC and a
// letter or digit is the Alt key; anything else is text or a control key.
#include "keyDecoder.h"

#include <algorithm>
#include <optional>
#include <string>

#include "cp437.h"
#include "keyboardBuffer.h"

namespace platform {
namespace {

constexpr char kEsc = '\x1b';
constexpr size_t kMaxSequenceBytes = KeyDecoderState::kPendingCapacity;
constexpr uint32_t kValueLimit = 0x7FFFFFFF / 10;

// Kitty event types.
constexpr uint32_t kRelease = 3;

// heldModifiers bits: which modifier keys the kitty protocol reported down.
constexpr uint8_t kHeldLeftShift = 1, kHeldRightShift = 2, kHeldLeftCtrl = 4, kHeldRightCtrl = 8,
                  kHeldLeftAlt = 16, kHeldRightAlt = 32;
constexpr uint8_t kHeldShift = kHeldLeftShift | kHeldRightShift;
constexpr uint8_t kHeldCtrl = kHeldLeftCtrl | kHeldRightCtrl;
constexpr uint8_t kHeldAlt = kHeldLeftAlt | kHeldRightAlt;

DecodeStatus Accept(Decoded& out, size_t consumed, const KeyEvent& event) noexcept {
  out.consumed = consumed;
  out.Add(event);
  return DecodeStatus::Accepted;
}

DecodeStatus Ignore(Decoded& out, size_t consumed) noexcept {
  out.consumed = consumed;
  return DecodeStatus::Ignored;
}

// A decoder that filled `out` with nothing but consumed bytes counts as Ignored.
DecodeStatus Settle(Decoded& out) noexcept {
  return out.count > 0 ? DecodeStatus::Accepted : DecodeStatus::Ignored;
}

uint8_t FlagsFromHeld(uint8_t held) noexcept {
  uint8_t flags = 0;
  if (held & kHeldRightShift) flags |= shift::kRightShift;
  if (held & kHeldLeftShift) flags |= shift::kLeftShift;
  if (held & kHeldCtrl) flags |= shift::kCtrl;
  if (held & kHeldAlt) flags |= shift::kAlt;
  return flags;
}

// The BIOS flags as the xterm modifier bits.
uint8_t ModifiersFromFlags(uint8_t flags) noexcept {
  uint8_t modifiers = 0;
  if (flags & (shift::kRightShift | shift::kLeftShift)) modifiers |= modifier::kShift;
  if (flags & shift::kCtrl) modifiers |= modifier::kCtrl;
  if (flags & shift::kAlt) modifiers |= modifier::kAlt;
  return modifiers;
}

void ReportShiftFlags(KeyDecoderState& state, Decoded& out) noexcept {
  const uint8_t flags = FlagsFromHeld(state.heldModifiers);
  if (flags == state.shiftFlags) return;
  state.shiftFlags = flags;
  out.Add(KeyEvent::Shift(flags));
}

// A kitty modifier field says which kinds are down but not which side: keep
// the side already known, take the left key for one newly seen. `except` is
// the kind whose own key this event is about.
void TrackModifiers(KeyDecoderState& state, uint8_t modifiers, uint8_t except) noexcept {
  const auto track = [&](uint8_t bit, uint8_t held, uint8_t left) {
    if (held == except) return;
    if (!(modifiers & bit)) {
      state.heldModifiers &= static_cast<uint8_t>(~held);
    } else if (!(state.heldModifiers & held)) {
      state.heldModifiers |= left;
    }
  };
  track(modifier::kShift, kHeldShift, kHeldLeftShift);
  track(modifier::kCtrl, kHeldCtrl, kHeldLeftCtrl);
  track(modifier::kAlt, kHeldAlt, kHeldLeftAlt);
}

// The end of every key sequence: the modifier field tracks the shift flags
// under the kitty protocol (or when the sequence carries a kitty event type),
// and a release gives no key.
DecodeStatus FinishKey(const std::optional<BiosKey>& key, uint32_t modifierField, uint32_t eventType,
                       bool hasEventType, KeyDecoderState& state, Decoded& out) noexcept {
  const auto modifiers = static_cast<uint8_t>((modifierField > 0 ? modifierField - 1 : 0) & 0x07);
  if (state.kittyKeys || hasEventType) {
    TrackModifiers(state, modifiers, 0);
    ReportShiftFlags(state, out);
  }
  if (key && eventType != kRelease) out.Add(KeyEvent::Key(*key));
  return Settle(out);
}

// Parses a CSI (after ESC [) or SS3 (after ESC O) sequence starting at
// input[start]. NeedMore until the final byte arrives.
DecodeStatus ParseSequence(std::string_view input, size_t start, bool ss3, CsiSequence& csi,
                           size_t& length) noexcept {
  csi = {};
  csi.ss3 = ss3;
  size_t i = start;
  if (!ss3 && i < input.size() && std::string_view("?<>=").find(input[i]) != std::string_view::npos) {
    csi.marker = input[i++];
  }
  // Values past the capacity are read and dropped.
  bool dropParameter = false, dropValue = false;
  const auto open = [&] {
    if (csi.parameterCount == CsiSequence::kMaxParameters) {
      dropParameter = true;
      csi.overflow = true;
      return;
    }
    csi.parameters[csi.parameterCount++].count = 1;
    dropValue = false;
  };
  for (; i < input.size(); ++i) {
    if (i >= kMaxSequenceBytes) {  // no terminal sends one this long: drop it to its end
      length = i;
      return DecodeStatus::Rejected;
    }
    const auto b = static_cast<uint8_t>(input[i]);
    if (b >= '0' && b <= ';') {
      if (csi.parameterCount == 0) open();
      if (dropParameter) continue;
      auto& p = csi.parameters[csi.parameterCount - 1];
      if (b == ';') {
        open();
      } else if (b == ':') {
        if (p.count < CsiSequence::kMaxValues) {
          ++p.count;
        } else {
          dropValue = true;
        }
      } else if (!dropParameter && !dropValue) {
        uint32_t& v = p.values[p.count - 1];
        v = v >= kValueLimit ? kValueLimit : v * 10 + (b - '0');
      }
    } else if (b == '$' && !ss3 && csi.marker == 0) {
      // rxvt ends Shift-keys with '$' (CSI 5$), an intermediate byte elsewhere.
      csi.final = '$';
      length = i + 1;
      return DecodeStatus::Accepted;
    } else if (b >= 0x20 && b <= 0x2F) {
      csi.intermediate = static_cast<char>(b);
    } else if (b >= 0x40 && b <= 0x7E) {
      csi.final = static_cast<char>(b);
      length = i + 1;
      return DecodeStatus::Accepted;
    } else {
      // A control byte or ESC inside: the sequence was torn; drop what came.
      length = i;
      return DecodeStatus::Ignored;
    }
  }
  return DecodeStatus::NeedMore;
}

std::optional<NamedKey> TildeKey(uint32_t number, bool linuxConsole) noexcept {
  switch (number) {
    case 1: case 7: return NamedKey::Home;
    case 2: return NamedKey::Ins;
    case 3: return NamedKey::Del;
    case 4: case 8: return NamedKey::End;
    case 5: return NamedKey::PgUp;
    case 6: return NamedKey::PgDn;
    case 11: return NamedKey::F1;
    case 12: return NamedKey::F2;
    case 13: return NamedKey::F3;
    case 14: return NamedKey::F4;
    case 15: return NamedKey::F5;
    case 17: return NamedKey::F6;
    case 18: return NamedKey::F7;
    case 19: return NamedKey::F8;
    case 20: return NamedKey::F9;
    case 21: return NamedKey::F10;
    case 23: return linuxConsole ? NamedKey::F1 : NamedKey::F11;
    case 24: return linuxConsole ? NamedKey::F2 : NamedKey::F12;
    default: return std::nullopt;
  }
}

// rxvt and the Linux console send Shift-F3..Shift-F10 as the keys F13..F20.
std::optional<NamedKey> ShiftedTildeKey(uint32_t number, bool linuxConsole) noexcept {
  switch (number) {
    case 23: case 24: return linuxConsole ? TildeKey(number, true) : std::nullopt;
    case 25: return NamedKey::F3;
    case 26: return NamedKey::F4;
    case 28: return NamedKey::F5;
    case 29: return NamedKey::F6;
    case 31: return NamedKey::F7;
    case 32: return NamedKey::F8;
    case 33: return NamedKey::F9;
    case 34: return NamedKey::F10;
    default: return std::nullopt;
  }
}

std::optional<NamedKey> LetterKey(char final, bool ss3) noexcept {
  switch (final) {
    case 'A': return NamedKey::Up;
    case 'B': return NamedKey::Down;
    case 'C': return NamedKey::Right;
    case 'D': return NamedKey::Left;
    case 'H': return NamedKey::Home;
    case 'F': return NamedKey::End;
    case 'P': return NamedKey::F1;
    case 'Q': return NamedKey::F2;
    case 'R': return NamedKey::F3;
    case 'S': return NamedKey::F4;
    case 'Z': return ss3 ? std::nullopt : std::optional(NamedKey::Tab);
    case 'M': return ss3 ? std::optional(NamedKey::Enter) : std::nullopt;  // keypad Enter
    default: return std::nullopt;
  }
}

// Kitty's codes for the keypad (57399..57426) as text or named keys.
std::optional<char32_t> KeypadText(uint32_t code) noexcept {
  if (code >= 57399 && code <= 57408) return U'0' + (code - 57399);
  switch (code) {
    case 57409: return U'.';
    case 57410: return U'/';
    case 57411: return U'*';
    case 57412: return U'-';
    case 57413: return U'+';
    case 57415: return U'=';
    case 57416: return U',';
    default: return std::nullopt;
  }
}

std::optional<NamedKey> KittyNamedKey(uint32_t code) noexcept {
  switch (code) {
    case 27: return NamedKey::Esc;
    case 13: case 57414: return NamedKey::Enter;
    case 9: return NamedKey::Tab;
    case 8: case 127: return NamedKey::Backspace;
    case 57417: return NamedKey::Left;
    case 57418: return NamedKey::Right;
    case 57419: return NamedKey::Up;
    case 57420: return NamedKey::Down;
    case 57421: return NamedKey::PgUp;
    case 57422: return NamedKey::PgDn;
    case 57423: return NamedKey::Home;
    case 57424: return NamedKey::End;
    case 57425: return NamedKey::Ins;
    case 57426: return NamedKey::Del;
    default: return std::nullopt;
  }
}

// The kitty codes of the modifier keys: the held bit and the modifier kind.
struct ModifierKey {
  uint8_t held;
  uint8_t kind;
};
std::optional<ModifierKey> KittyModifierKey(uint32_t code) noexcept {
  switch (code) {
    case 57441: return ModifierKey{kHeldLeftShift, kHeldShift};
    case 57442: return ModifierKey{kHeldLeftCtrl, kHeldCtrl};
    case 57443: return ModifierKey{kHeldLeftAlt, kHeldAlt};
    case 57447: return ModifierKey{kHeldRightShift, kHeldShift};
    case 57448: return ModifierKey{kHeldRightCtrl, kHeldCtrl};
    case 57449: return ModifierKey{kHeldRightAlt, kHeldAlt};
    default: return std::nullopt;
  }
}

// The Linux console's F1-F5: ESC [ [ A..E.
DecodeStatus DecodeLinuxConsoleKey(std::string_view input, KeyDecoderState& state, Decoded& out,
                                   bool atEnd) noexcept {
  if (input.size() < 4) return atEnd ? Ignore(out, input.size()) : DecodeStatus::NeedMore;
  const char final = input[3];
  if (final < 'A' || final > 'E') return Ignore(out, final == kEsc ? 3 : 4);
  const auto key = static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + (final - 'A'));
  return Accept(out, 4, KeyEvent::Key(BiosKeyFor(key, ModifiersFromFlags(state.consoleShiftFlags))));
}

// X10 mouse reports, for terminals without the SGR form: ESC [ M b x y, each
// byte the value + 32. Button value 3 is a release.
DecodeStatus DecodeX10Mouse(std::string_view input, KeyDecoderState& state, Decoded& out,
                            bool atEnd) noexcept {
  if (input.size() < 6) return atEnd ? Ignore(out, input.size()) : DecodeStatus::NeedMore;
  const int b = static_cast<uint8_t>(input[3]) - 32;
  const int column = static_cast<uint8_t>(input[4]) - 32;
  const int row = static_cast<uint8_t>(input[5]) - 32;
  if (b < 0 || column < 1 || row < 1 || (b & 64)) return Ignore(out, 6);  // wheel or garbage
  constexpr uint16_t kMask[3] = {1, 4, 2};  // left, middle, right
  state.mouseButtons = (b & 3) == 3 ? 0 : static_cast<uint16_t>(state.mouseButtons | kMask[b & 3]);
  return Accept(out, 6, KeyEvent::Mouse(state.mouseButtons, column, row));
}

// Text and control bytes: UTF-8 to code page 437, Backspace as 8, and with
// the meta option a byte with bit 7 set as Alt.
DecodeStatus DecodeTextByte(std::string_view input, KeyDecoderState& state, Decoded& out,
                            bool atEnd) noexcept {
  const auto b = static_cast<uint8_t>(input[0]);
  if (b == 127 || b == 8) return Accept(out, 1, KeyEvent::Character(8));
  if (b == 0) return Ignore(out, 1);  // Ctrl-Space: a 0 byte would read as an extended key
  if (b == 9 && state.linuxConsole && (state.consoleShiftFlags & (shift::kLeftShift | shift::kRightShift))) {
    return Accept(out, 1, KeyEvent::Key(BiosKeyFor(NamedKey::Tab, modifier::kShift)));
  }
  if (b < 0x80) return Accept(out, 1, KeyEvent::Character(b));
  if (state.metaBitIsAlt) {
    const auto c = static_cast<uint8_t>(b & 0x7F);
    if (auto alt = AltKeyFor(c)) return Accept(out, 1, KeyEvent::Key(*alt));
    if (c == 127 || c == 8) return Accept(out, 1, KeyEvent::Character(8));
    return c == 0 ? Ignore(out, 1) : Accept(out, 1, KeyEvent::Character(c));
  }
  if (auto decoded = DecodeUtf8(input)) {
    const auto key = BiosKeyForText(decoded->codePoint, 0);
    const auto length = static_cast<size_t>(decoded->length);
    return key ? Accept(out, length, KeyEvent::Key(*key)) : Ignore(out, length);
  }
  // Malformed, or the start of a character whose other bytes are still to come.
  const size_t expected = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 ? 2 : 0;
  if (expected == 0 || expected <= input.size()) return Ignore(out, 1);
  for (size_t i = 1; i < input.size(); ++i) {
    if ((static_cast<uint8_t>(input[i]) & 0xC0) != 0x80) return Ignore(out, 1);
  }
  return atEnd ? Ignore(out, input.size()) : DecodeStatus::NeedMore;
}

DecodeStatus DecodeSequence(const CsiSequence& csi, KeyDecoderState& state, Decoded& out) noexcept {
  for (auto decoder : {DecodeQueryAnswer, DecodeMouseReport, DecodeKittyKey, DecodeXtermKey}) {
    const DecodeStatus status = decoder(csi, state, out);
    if (status != DecodeStatus::Rejected) return status;
  }
  return DecodeStatus::Ignored;  // a sequence we do not know (focus, paste marks, reports)
}

// ESC and what follows it.
DecodeStatus DecodeEscape(std::string_view input, KeyDecoderState& state, Decoded& out, bool atEnd) noexcept {
  if (input.size() == 1) return atEnd ? Accept(out, 1, KeyEvent::Character(27)) : DecodeStatus::NeedMore;
  const char second = input[1];
  if (second == '[' || second == 'O') {
    if (input.size() == 2 && !atEnd) return DecodeStatus::NeedMore;
    if (input.size() == 2) {
      // Alone at the timeout: Alt-O, or Esc and then the '['.
      if (second == 'O') return Accept(out, 2, KeyEvent::Key(*AltKeyFor('O')));
      return Accept(out, 1, KeyEvent::Character(27));
    }
    if (second == '[' && input[2] == '[') return DecodeLinuxConsoleKey(input, state, out, atEnd);
    if (second == '[' && input[2] == 'M') return DecodeX10Mouse(input, state, out, atEnd);
    CsiSequence csi;
    size_t length = 0;
    const DecodeStatus parsed = ParseSequence(input, 2, second == 'O', csi, length);
    if (parsed == DecodeStatus::Rejected) {
      state.discardingSequence = true;
      return Ignore(out, length);
    }
    if (parsed == DecodeStatus::NeedMore) return atEnd ? Ignore(out, input.size()) : parsed;
    if (parsed == DecodeStatus::Ignored && length == 2) {
      // ESC O or ESC [ and then a control byte: Alt-O, or Esc; the byte follows.
      if (second == 'O') return Accept(out, 2, KeyEvent::Key(*AltKeyFor('O')));
      return Accept(out, 1, KeyEvent::Character(27));
    }
    if (parsed == DecodeStatus::Ignored) return Ignore(out, length);
    const DecodeStatus status = csi.overflow ? DecodeStatus::Ignored : DecodeSequence(csi, state, out);
    out.consumed = length;
    return status;
  }
  if (auto alt = AltKeyFor(static_cast<uint8_t>(second))) return Accept(out, 2, KeyEvent::Key(*alt));
  return Accept(out, 1, KeyEvent::Character(27));  // Esc, then the next byte on its own
}

}  // namespace

uint32_t CsiSequence::Value(size_t index, size_t sub, uint32_t fallback) const noexcept {
  if (index >= parameterCount || sub >= parameters[index].count) return fallback;
  const uint32_t v = parameters[index].values[sub];
  return v == 0 ? fallback : v;
}

// CSI ? flags u (kitty protocol query) and CSI ? ... c (primary device attributes).
DecodeStatus DecodeQueryAnswer(const CsiSequence& csi, KeyDecoderState&, Decoded& out) noexcept {
  if (csi.ss3 || csi.marker != '?') return DecodeStatus::Rejected;
  if (csi.final == 'u') {
    out.Add(KeyEvent::Kitty(static_cast<int>(csi.Value(0))));
    return DecodeStatus::Accepted;
  }
  if (csi.final == 'c') {
    out.Add(KeyEvent::Attributes());
    return DecodeStatus::Accepted;
  }
  return DecodeStatus::Rejected;
}

// SGR mouse: CSI < b ; x ; y M (press, motion) or m (release). b: buttons 0
// left, 1 middle, 2 right; +4 Shift, +8 Meta, +16 Ctrl, +32 motion, +64 wheel.
DecodeStatus DecodeMouseReport(const CsiSequence& csi, KeyDecoderState& state, Decoded& out) noexcept {
  if (csi.ss3 || csi.marker != '<' || (csi.final != 'M' && csi.final != 'm')) return DecodeStatus::Rejected;
  const uint32_t b = csi.Value(0);
  const auto column = static_cast<int>(std::min<uint32_t>(csi.Value(1, 0, 1), 1000));
  const auto row = static_cast<int>(std::min<uint32_t>(csi.Value(2, 0, 1), 1000));
  if (b >= 64) return DecodeStatus::Ignored;  // wheel and extra buttons
  constexpr uint16_t kMask[4] = {1, 4, 2, 0};  // left, middle, right, none (motion)
  const uint16_t mask = kMask[b & 3];
  if (!(b & 32)) {
    if (csi.final == 'M') {
      state.mouseButtons |= mask;
    } else {
      state.mouseButtons &= static_cast<uint16_t>(~mask);
    }
  }
  out.Add(KeyEvent::Mouse(state.mouseButtons, column, row));
  return DecodeStatus::Accepted;
}

// Kitty keyboard protocol: CSI code[:shifted[:base]] ; mods[:event] ; text u,
// mods = 1 + Shift 1, Alt 2, Ctrl 4 (+ Super, Hyper, Meta, locks), event 1
// press, 2 repeat, 3 release. Also xterm's modifyOtherKeys form CSI 27;mods;code ~.
DecodeStatus DecodeKittyKey(const CsiSequence& csi, KeyDecoderState& state, Decoded& out) noexcept {
  if (csi.ss3 || csi.marker != 0) return DecodeStatus::Rejected;
  uint32_t code = 0, shifted = 0;
  const bool otherKeys = csi.final == '~' && csi.Value(0) == 27 && csi.parameterCount == 3;
  if (otherKeys) {
    code = csi.Value(2);
  } else if (csi.final == 'u') {
    code = csi.Value(0);
    shifted = csi.Value(0, 1);
  } else {
    return DecodeStatus::Rejected;
  }
  const uint32_t modifierField = csi.Value(1, 0, 1);
  const uint32_t eventType = csi.Value(1, 1, 1);
  const bool hasEventType = csi.parameterCount > 1 && csi.parameters[1].count > 1;
  const auto modifiers = static_cast<uint8_t>((modifierField - 1) & 0x07);

  if (auto modifierKey = KittyModifierKey(code)) {
    TrackModifiers(state, modifiers, modifierKey->kind);
    if (eventType == kRelease) {
      state.heldModifiers &= static_cast<uint8_t>(~modifierKey->held);
    } else {
      state.heldModifiers |= modifierKey->held;
    }
    ReportShiftFlags(state, out);
    return Settle(out);
  }
  if (auto named = KittyNamedKey(code)) {
    return FinishKey(BiosKeyFor(*named, modifiers), modifierField, eventType, hasEventType, state, out);
  }
  if (auto keypad = KeypadText(code)) code = *keypad;
  if (code >= 57344 && code <= 63743) {  // kitty's other functional keys (locks, media, F13+)
    return FinishKey(std::nullopt, modifierField, eventType, true, state, out);
  }
  // Text: the text the key produced (reported with flag 16) when no Ctrl or
  // Alt is down, else the key's code with the modifiers applied.
  const bool plain = !(modifiers & (modifier::kCtrl | modifier::kAlt));
  if (plain && csi.parameterCount > 2 && csi.Value(2) != 0) {
    const DecodeStatus status = FinishKey(std::nullopt, modifierField, eventType, hasEventType, state, out);
    if (eventType == kRelease) return status;
    const auto& text = csi.parameters[2];
    for (size_t i = 0; i < text.count; ++i) {
      if (auto key = BiosKeyForText(text.values[i], 0)) out.Add(KeyEvent::Key(*key));
    }
    return Settle(out);
  }
  if ((modifiers & modifier::kShift) && shifted != 0 && plain) {
    return FinishKey(BiosKeyForText(shifted, 0), modifierField, eventType, hasEventType, state, out);
  }
  return FinishKey(BiosKeyForText(code, modifiers), modifierField, eventType, hasEventType, state, out);
}

// xterm, VT220, rxvt and Linux console keys: CSI n ; m ~, CSI 1 ; m X, SS3 X,
// with m = 1 + Shift 1, Alt 2, Ctrl 4 (and a kitty event type as m:event).
// rxvt marks Shift, Ctrl and Ctrl-Shift with the finals $, ^ and @ and sends
// Shift- and Ctrl-arrows as CSI a..d and SS3 a..d.
DecodeStatus DecodeXtermKey(const CsiSequence& csi, KeyDecoderState& state, Decoded& out) noexcept {
  if (csi.marker != 0) return DecodeStatus::Rejected;
  std::optional<NamedKey> key;
  uint8_t extra = 0;  // modifiers the final byte itself says
  const uint32_t number = csi.Value(0);
  switch (csi.final) {
    case '~': case '$': case '^': case '@':
      if (csi.ss3) return DecodeStatus::Rejected;
      extra = csi.final == '$' ? modifier::kShift
            : csi.final == '^' ? modifier::kCtrl
            : csi.final == '@' ? static_cast<uint8_t>(modifier::kCtrl | modifier::kShift) : 0;
      key = TildeKey(number, state.linuxConsole);
      if (auto shiftedKey = ShiftedTildeKey(number, state.linuxConsole)) {
        key = shiftedKey;
        extra |= modifier::kShift;
      }
      break;
    case 'a': case 'b': case 'c': case 'd': {
      if (!csi.ss3 && csi.parameterCount > 0) return DecodeStatus::Rejected;
      constexpr NamedKey kArrows[4] = {NamedKey::Up, NamedKey::Down, NamedKey::Right, NamedKey::Left};
      key = kArrows[csi.final - 'a'];
      extra = csi.ss3 ? modifier::kCtrl : modifier::kShift;
      break;
    }
    default:
      // CSI 1;m X at most: a first parameter above 1 is a report (CSI row;col R).
      if (!csi.ss3 && csi.Value(0, 0, 1) != 1) return DecodeStatus::Rejected;
      key = LetterKey(csi.final, csi.ss3);
      if (key == NamedKey::Tab) extra = modifier::kShift;  // CSI Z, back tab
  }
  if (!key) return DecodeStatus::Rejected;
  // The modifier field is the second parameter (CSI 1;5P); old xterms put it
  // first in SS3 (SS3 5P).
  uint32_t modifierField = csi.Value(1, 0, 1);
  uint32_t eventType = csi.Value(1, 1, 1);
  bool hasEventType = csi.parameterCount > 1 && csi.parameters[1].count > 1;
  if (csi.ss3 && csi.parameterCount == 1) {
    modifierField = csi.Value(0, 0, 1);
    eventType = 1;
    hasEventType = false;
  }
  auto modifiers = static_cast<uint8_t>(((modifierField - 1) & 0x07) | extra);
  // The console encodes no modifiers: the kernel's shift flags say them.
  if (state.linuxConsole && modifierField == 1) modifiers |= ModifiersFromFlags(state.consoleShiftFlags);
  return FinishKey(BiosKeyFor(*key, modifiers), modifierField, eventType, hasEventType, state, out);
}

DecodeStatus DecodeKey(std::string_view input, KeyDecoderState& state, Decoded& out, bool atEnd) noexcept {
  out = {};
  if (input.empty()) return DecodeStatus::NeedMore;
  if (state.discardingSequence) {
    size_t i = 0;
    while (i < input.size() && input[i] >= 0x20 && input[i] <= 0x3F) ++i;
    if (i == input.size()) return Ignore(out, i);
    state.discardingSequence = false;
    if (input[i] >= 0x40 && input[i] <= 0x7E) ++i;
    if (i > 0) return Ignore(out, i);
  }
  if (input[0] == kEsc) return DecodeEscape(input, state, out, atEnd);
  return DecodeTextByte(input, state, out, atEnd);
}

namespace {

// Runs the decoder over `view` until it is used up or asks for more.
// Returns the bytes left over.
std::string_view DecodeAll(std::string_view view, KeyDecoderState& state, std::vector<KeyEvent>& events,
                           bool atEnd) {
  Decoded out;
  while (!view.empty()) {
    const DecodeStatus status = DecodeKey(view, state, out, atEnd);
    if (status == DecodeStatus::NeedMore) {
      if (view.size() < KeyDecoderState::kPendingCapacity) break;
      // A sequence too long to keep until its end comes: dropped to its
      // final byte, as when it arrives whole, never read as typed text.
      out = {};
      out.consumed = view.size() >= 2 && view[0] == kEsc ? 2 : 1;
      state.discardingSequence = true;
    }
    events.insert(events.end(), out.events.begin(), out.events.begin() + static_cast<long>(out.count));
    view.remove_prefix(std::max<size_t>(out.consumed, 1));
  }
  return view;
}

void KeepPending(KeyDecoderState& state, std::string_view rest) noexcept {
  state.pendingLength = std::min(rest.size(), state.pending.size());
  std::copy_n(rest.begin(), state.pendingLength, state.pending.begin());
}

}  // namespace

void FeedBytes(KeyDecoderState& state, std::string_view bytes, std::vector<KeyEvent>& events) {
  if (state.pendingLength == 0) {
    KeepPending(state, DecodeAll(bytes, state, events, false));
    return;
  }
  std::string joined(state.pending.data(), state.pendingLength);
  joined.append(bytes);
  state.pendingLength = 0;
  KeepPending(state, DecodeAll(joined, state, events, false));
}

bool HasPending(const KeyDecoderState& state) noexcept { return state.pendingLength > 0; }

void Flush(KeyDecoderState& state, std::vector<KeyEvent>& events) {
  const std::string pending(state.pending.data(), state.pendingLength);
  state.pendingLength = 0;
  DecodeAll(pending, state, events, true);
}

}  // namespace platform
