// The root's terminal as it was when the root started, put back after a
// child that ended by a signal (SIGKILL, SIGQUIT) and could not put it back
// itself: the line modes, and the screen modes the input system sets.
#pragma once

#include <memory>

namespace vaduvoz {

class TerminalModes {
 public:
  TerminalModes();
  ~TerminalModes();
  TerminalModes(const TerminalModes&) = delete;
  TerminalModes& operator=(const TerminalModes&) = delete;

  // Notes the modes of the first of standard input, output and error that is
  // a terminal; nothing when none is.
  void Save() noexcept;
  // Writes the sequences that end the input system's screen modes and sets
  // the noted line modes again.
  void Restore() const noexcept;

 private:
  struct Saved;  // the host's own record of the modes
  std::unique_ptr<Saved> saved_;
};

}  // namespace vaduvoz
