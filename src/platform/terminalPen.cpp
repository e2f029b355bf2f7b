// The SGR sequences between terminal pens.
#include "terminalPen.h"

namespace platform {
namespace {

// Appends decimal parameters, with ';' before each one but the first. Values must be 0 to 999: 107
// gives '1', then 107 / 10 % 10 = '0', then '7'.
struct ParamWriter {
  SgrBuffer& out;
  bool first = true;
  void Add(int value) noexcept {
    if (!first) out.bytes[out.length++] = ';';
    first = false;
    if (value >= 100) out.bytes[out.length++] = static_cast<char>('0' + value / 100);
    if (value >= 10) out.bytes[out.length++] = static_cast<char>('0' + value / 10 % 10);
    out.bytes[out.length++] = static_cast<char>('0' + value % 10);
  }
};

// Colours 0-7 become 30-37 and 8-15 become 90-97, so 12 gives 90 + 12 - 8 = 94. The default is
// tested first because -1 is also below 8 and would give 29.
int ForegroundCode(int8_t colour) noexcept {
  if (colour == TerminalPen::kDefault) return 39;
  return colour < 8 ? 30 + colour : 90 + colour - 8;
}

int BackgroundCode(int8_t colour) noexcept {
  if (colour == TerminalPen::kDefault) return 49;
  return colour < 8 ? 40 + colour : 100 + colour - 8;
}

// An invisible cell is a blank in the plain pen, so only that pen matters.
TerminalPen Shown(const TerminalPen& pen) noexcept { return pen.invisible ? TerminalPen{} : pen; }

// The leading 0 turns everything off, so only what the new pen has on needs listing and the old
// pen does not matter.
void WriteReset(const TerminalPen& to, SgrBuffer& out) noexcept {
  out.length = 0;
  out.bytes[out.length++] = '\x1b';
  out.bytes[out.length++] = '[';
  ParamWriter params{out};
  params.Add(0);
  if (to.bold) params.Add(1);
  if (to.underline) params.Add(4);
  if (to.blink) params.Add(5);
  if (to.reverse) params.Add(7);
  if (to.foreground != TerminalPen::kDefault) params.Add(ForegroundCode(to.foreground));
  if (to.background != TerminalPen::kDefault) params.Add(BackgroundCode(to.background));
  out.bytes[out.length++] = 'm';
}

// The pens must differ: with equal ones no parameter is written, and a terminal takes ESC [ m as a
// full reset.
void WriteChanges(const TerminalPen& from, const TerminalPen& to, SgrBuffer& out) noexcept {
  out.length = 0;
  out.bytes[out.length++] = '\x1b';
  out.bytes[out.length++] = '[';
  ParamWriter params{out};
  if (from.bold != to.bold) params.Add(to.bold ? 1 : 22);
  if (from.underline != to.underline) params.Add(to.underline ? 4 : 24);
  if (from.blink != to.blink) params.Add(to.blink ? 5 : 25);
  if (from.reverse != to.reverse) params.Add(to.reverse ? 7 : 27);
  if (from.foreground != to.foreground) params.Add(ForegroundCode(to.foreground));
  if (from.background != to.background) params.Add(BackgroundCode(to.background));
  out.bytes[out.length++] = 'm';
}

}  // namespace

void SgrTransition(const TerminalPen& fromPen, bool fromKnown, const TerminalPen& toPen,
                   SgrBuffer& out) noexcept {
  const TerminalPen to = Shown(toPen);
  if (!fromKnown) {
    WriteReset(to, out);
    return;
  }
  const TerminalPen from = Shown(fromPen);
  if (from == to) {
    out.length = 0;
    return;
  }
  // From colour 7 on 4 to 15 on 4 the reset form is ESC [0;97;44m, 10 bytes, and the changes ESC
  // [97m, 5 bytes, so the changes win. On a tie the reset form stays.
  WriteReset(to, out);
  SgrBuffer changes;
  WriteChanges(from, to, changes);
  if (changes.length < out.length) out = changes;
}

}  // namespace platform
