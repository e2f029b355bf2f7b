#include "editLine.h"

#include <algorithm>
#include <string>

#include "getKey.h"
#include "keyCodes.h"
#include "screenOutput.h"

namespace ui {
namespace {

constexpr char kLeftDelimiter = '\x10';   // right-pointing triangle
constexpr char kRightDelimiter = '\x11';  // left-pointing triangle
constexpr uint8_t kBlink = 128;

struct LineEditor {
  Toolkit& tk;
  std::string text;
  int width;
  int column;
  int row;
  int position;
  bool insert = false;

  int Length() const { return static_cast<int>(text.size()); }
  uint8_t Bright() const { return tk.display.brightAttr; }

  // The text as far as the field reaches, so a long text never covers the
  // right delimiter.
  void Redraw(bool trailingBlank) {
    std::string shown = text.substr(0, static_cast<size_t>(std::max(width, 0)));
    // After a deletion the old last character is still on the screen; the extra blank wipes it.
    if (trailingBlank && Length() < width) shown += ' ';
    WriteAt(tk, shown, column, row, Bright());
  }

  // The cursor cell: the character under it, a blank inside the field past
  // the text, or the right delimiter past the field.
  void DrawCursorCell(bool cursor) {
    const int at = column + position - 1;
    uint8_t attr = cursor ? static_cast<uint8_t>(tk.display.reverseAttr + (insert ? kBlink : 0)) : Bright();
    char c = kRightDelimiter;
    if (position <= Length()) {
      c = text[static_cast<size_t>(position - 1)];
    } else if (position <= width) {
      c = ' ';
      if (!cursor) attr = tk.display.dimAttr;
    }
    WriteAt(tk, std::string(1, c), at, row, attr);
    // The adapter's cursor stands on the cursor cell while a key is awaited,
    // where the typed character goes.
    tk.terminal.video.SetCursor({at, row, cursor});
  }

  void DeleteAtPosition() {
    if (position < 1 || position > Length()) return;
    text.erase(static_cast<size_t>(position - 1), 1);
    Redraw(true);
  }

  // Each deletion pulls the next character under the cursor, so the position stays put and the
  // loop ends when the text is position - 1 long.
  void DeleteToEnd() {
    while (position >= 1 && position <= Length()) DeleteAtPosition();
  }

  // Places c at the cursor; a start position beyond the text fills the gap
  // with blanks rather than leaving it undefined.
  void Type(char c) {
    if (Length() < position - 1) text.resize(static_cast<size_t>(position - 1), ' ');
    if (insert) {
      text.insert(static_cast<size_t>(position - 1), 1, c);
    } else if (position <= Length()) {
      text[static_cast<size_t>(position - 1)] = c;
    } else {
      text += c;
    }
    if (text.size() > text::Text::kCapacity) text.resize(text::Text::kCapacity);
    Redraw(false);
    ++position;
  }

  void Apply(KeyCode k, const std::string& atEntry) {
    switch (k) {
      case key::kIns: insert = !insert; break;
      case key::kRight:
        if (position <= Length()) ++position;
        break;
      case key::kLeft:
        if (position > 1) --position;
        break;
      case key::kDel: DeleteAtPosition(); break;
      case key::kBackspace:
        if (position > 1) {
          --position;
          DeleteAtPosition();
        }
        break;
      case key::kCtrlRight: position = Length() + 1; break;
      case key::kCtrlLeft: position = 1; break;
      case key::kAltF1: DeleteToEnd(); break;
      case key::kAltF2:
        position = 1;
        DeleteToEnd();
        break;
      case key::kAltU:
        position = 1;
        DeleteToEnd();
        text = atEntry;
        Redraw(false);
        position = 1;
        break;
      default:
        if (k >= 32 && k <= 127) {
          const bool fits = insert ? Length() < width : position <= width;
          if (fits && Length() < static_cast<int>(text::Text::kCapacity)) Type(static_cast<char>(k));
        }
        break;
    }
  }
};

}  // namespace

text::Text EditLine(Toolkit& tk, std::string_view text, int width, int column, int row, KeyCode& lastKey,
              const KeySet& endKeys, int startPosition, const KeySet& refusedKeys) {
  const text::Text entry(text);
  LineEditor ed{tk, entry.Str(), width, column, row, std::max(startPosition, 1)};
  const std::string atEntry = ed.text;

  WriteAt(tk, std::string(1, kLeftDelimiter), column - 1, row, ed.Bright());
  WriteAt(tk, std::string(1, kRightDelimiter), column + width, row, ed.Bright());
  std::string shown = ed.text.substr(0, static_cast<size_t>(std::max(width, 0)));
  shown.resize(static_cast<size_t>(std::max(width, 0)), ' ');
  WriteAt(tk, shown, column, row, ed.Bright());

  KeyCode k = 0;
  do {
    ed.DrawCursorCell(true);
    k = GetKey(tk);
    ed.DrawCursorCell(false);
    if (refusedKeys.Contains(k)) {
      Beep(tk, 440, 10);
      continue;
    }
    ed.Apply(k, atEntry);
  } while (!endKeys.Contains(k));

  lastKey = k;
  WriteAt(tk, " ", column - 1, row, tk.display.dimAttr);
  WriteAt(tk, " ", column + width, row, tk.display.dimAttr);
  std::string result = ed.text;
  while (!result.empty() && result.back() == ' ') result.pop_back();
  return text::Text(result);
}

}  // namespace ui
