#include "machine.h"

namespace platform {

Terminal Machine::UserTerminal() { return Terminal{video, keyboard, mouse, display, input, speaker}; }

void Machine::Present() { UserTerminal().Present(); }

void Machine::ShowOutputScreen(bool on) { UserTerminal().ShowOutputScreen(on); }

bool Machine::KeyWaiting() { return UserTerminal().KeyWaiting(); }

bool Machine::KeyArrived() { return UserTerminal().KeyArrived(); }

void Machine::WaitForInput(int timeoutMs) { UserTerminal().WaitForInput(timeoutMs); }

bool Machine::TakeEsc() { return UserTerminal().TakeEsc(); }

uint8_t Machine::ReadKeyByte() { return UserTerminal().ReadKeyByte(); }

uint8_t Machine::ShiftFlags() { return UserTerminal().ShiftFlags(); }

}  // namespace platform
