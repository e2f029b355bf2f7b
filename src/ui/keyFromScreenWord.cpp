/*
 * Reads the word at a screen cell back from video memory and translates it into the key code it
 * names. KeyFromScreenWord settles the arrows directly, otherwise walks left to the start of the
 * word, collects it to the right and hands it to KeyOfWord with the Alt state. The result thus
 * depends on what is on the screen at the time of the call.
 */
#include "keyFromScreenWord.h"

#include <string>

#include "getKey.h"
#include "keyCodes.h"
#include "screenOutput.h"

namespace ui {
namespace {

constexpr uint8_t kUpArrow = 24;
constexpr uint8_t kDownArrow = 25;
constexpr size_t kWordChars = 20;

// Lower case is left out, so a click inside "Enter" walks on to its capital.
bool StartsWord(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == kUpArrow || c == kDownArrow;
}
bool PrintableNonBlank(uint8_t c) { return c >= 33 && c <= 126; }

// The key a word names, by its first character; characters past the end of
// the word match nothing (At gives 0 there).
KeyCode KeyOfWord(const std::string& word, bool alt) {
  auto at = [&word](size_t i) -> uint8_t { return i < word.size() ? static_cast<uint8_t>(word[i]) : 0; };
  auto plainOrAlt = [alt](char plain, KeyCode withAlt) { return alt ? withAlt : static_cast<KeyCode>(plain); };
  switch (at(0)) {
    case 'A': return plainOrAlt('A', key::kAltA);
    case 'B': return 'B';
    case 'C': return plainOrAlt('C', key::kAltC);
    case 'D':
      // Longer names are tested before the single letter, or "Del" would come out as D.
      if (at(1) == 'e' && at(2) == 'l') return key::kDel;
      return plainOrAlt('D', key::kAltD);
    case 'E':
      if (at(1) == 'n') {
        if (at(2) == 'd') return key::kEnd;
        if (at(2) == 't') return key::kEnter;
        return key::kNothing;
      }
      if (at(1) == 's') return key::kEsc;
      return plainOrAlt('E', key::kAltE);
    case 'F':
      // Must precede the digit test, which looks at one digit and would take "F10" for F1.
      if (word == "F10") return key::kF10;
      if (at(1) >= '1' && at(1) <= '9') {
        const int d = at(1) - '0';
        // F3 gives 186 + 3 = 189, which is kF3; with Alt, F1 gives 231 + 1 = 232, which is kAltF1.
        return static_cast<KeyCode>(alt ? 231 + d : 186 + d);
      }
      return 'F';
    case 'G': return 'G';
    case 'H':
      if (at(1) == 'o') return key::kHome;
      return 'H';
    case 'I': return plainOrAlt('I', key::kAltI);
    case 'M': return plainOrAlt('M', key::kAltM);
    case 'N': return plainOrAlt('N', key::kAltN);
    case 'O': return plainOrAlt('O', key::kAltO);
    case 'P':
      if (word.size() == 1) return plainOrAlt('P', key::kAltP);
      // The third character tells "PgUp" from "PgDn".
      if (at(2) == 'U') return key::kPgUp;
      if (at(2) == 'D') return key::kPgDn;
      return key::kNothing;
    case 'S': return plainOrAlt('S', key::kAltS);
    case 'U': return plainOrAlt('U', key::kAltU);
    case 'V': return 'V';
    case 'Y': return 'Y';
    default: return key::kNothing;
  }
}

}  // namespace

KeyCode KeyFromScreenWord(Toolkit& tk, int column, int row) {
  const uint8_t under = ScreenCharAt(tk, column, row);
  if (under == kUpArrow) return key::kUp;
  if (under == kDownArrow) return key::kDown;

  // Back to the start of the word: over whatever cannot begin a key name,
  // then over the printable characters in front of it ("F3-s" from "s").
  int c = column;
  // From the "s" of "F3-s" the walk passes "-" and "3" and stops at "F", where a blank or column 1
  // lies in front. A click on a blank goes to the word on its left.
  for (;;) {
    if (c > 1 && !StartsWord(ScreenCharAt(tk, c, row)))
      --c;
    else if (c > 1 && PrintableNonBlank(ScreenCharAt(tk, c - 1, row)))
      --c;
    else
      break;
  }

  std::string word;
  for (int i = c; i <= 80; ++i) {
    const char ch = static_cast<char>(ScreenCharAt(tk, i, row));
    // The hyphen ends the name, so "F3-s" yields "F3" without its description.
    if (ch == ' ' || ch == '-') break;
    word += ch;
  }
  if (word.size() > kWordChars) word.resize(kWordChars);

  // Alt must be the one shift key down; together with Ctrl or Shift it does not count.
  bool alt = ShiftState(tk) == platform::shift::kAlt;
  // "AltC" becomes "C" with Alt set, whatever the keyboard says.
  if (word.starts_with("Alt")) {
    word.erase(0, 3);
    alt = true;
  }
  return KeyOfWord(word, alt);
}

}  // namespace ui
