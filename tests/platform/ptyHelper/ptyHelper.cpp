// Draws frames with the terminal display on the terminal it runs in, for the
// pseudo-terminal tests. Commands arrive one a line on descriptor 3; each gets
// one answer line on descriptor 4:
//   mode N | rows N                 set the video mode or the tall screen
//   put COLUMN ROW CHAR ATTR        one cell (numbers, 0x for hex)
//   table ROW ATTR                  bytes 0-255 from column 1 of ROW on
//   pointer COLUMN ROW SCREEN CURSOR   show the mouse pointer with these masks
//   hide                            hide the pointer
//   extra                           add the kitty keyboard pop to the restore
//   present                         answers "presented BYTES"
//   wait                            answers "waiting", then waits for a signal
//   quit | exit N | stop N | abort  return from main, Terminate, the
//                                   run-time error stop, a fatal signal
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/stop.h"
#include "platform/terminalDisplay.h"
#include "platform/terminalSession.h"

namespace {

void Answer(const std::string& text) {
  const std::string line = text + "\n";
  (void)platform::WriteFully(4, line);
}

}  // namespace

int main() {
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);  // the abort case should not leave a core file
  platform::TerminalSession session(STDOUT_FILENO);
  if (!session.Begin()) {
    Answer("no terminal");
    return 2;
  }
  platform::TerminalDisplay display(session);
  platform::VideoMemory video;
  platform::MouseDriver mouse;
  mouse.SetInstalled(true);
  uint64_t sent = display.BytesWritten();

  std::FILE* commands = fdopen(3, "r");
  if (!commands) return 3;
  char line[256];
  while (std::fgets(line, sizeof line, commands)) {
    char word[32] = {};
    unsigned a = 0, b = 0, c = 0, d = 0;
    const int n = std::sscanf(line, "%31s %i %i %i %i", word, &a, &b, &c, &d);
    const std::string command = word;
    if (command == "mode" && n == 2) {
      video.SetMode(static_cast<int>(a));
    } else if (command == "rows" && n == 2) {
      video.SetRows(static_cast<int>(a));
    } else if (command == "put" && n == 5) {
      video.Put(static_cast<int>(a), static_cast<int>(b), static_cast<uint8_t>(c), static_cast<uint8_t>(d));
    } else if (command == "table" && n == 3) {
      for (int i = 0; i < 256; ++i) {
        video.Put(i % 80 + 1, static_cast<int>(a) + i / 80, static_cast<uint8_t>(i), static_cast<uint8_t>(b));
      }
    } else if (command == "pointer" && n == 5) {
      mouse.Report(0, static_cast<int>(a), static_cast<int>(b));
      mouse.SetTextCursor(static_cast<uint16_t>(c), static_cast<uint16_t>(d));
      if (!mouse.PointerVisible()) mouse.ShowPointer();
    } else if (command == "hide") {
      mouse.HidePointer();
    } else if (command == "extra") {
      session.AddRestoreSequence("\x1b[<u");
    } else if (command == "present") {
      display.Present(video, mouse);
      Answer("presented " + std::to_string(display.BytesWritten() - sent));
      sent = display.BytesWritten();
      continue;
    } else if (command == "wait") {
      Answer("waiting");
      for (;;) pause();
    } else if (command == "quit") {
      Answer("ok");
      return 0;
    } else if (command == "exit" && n == 2) {
      Answer("ok");
      platform::Terminate(static_cast<int>(a));
    } else if (command == "stop" && n == 2) {
      Answer("ok");
      platform::RuntimeErrorStop(static_cast<int>(a));
    } else if (command == "abort") {
      Answer("ok");
      std::abort();
    } else {
      Answer("bad command");
      continue;
    }
    Answer("ok");
  }
  return 0;
}
