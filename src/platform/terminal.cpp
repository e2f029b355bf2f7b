#include "terminal.h"

#include "stop.h"

namespace platform {
namespace {
constexpr int kInputExhaustedError = 162;  // DOS "hardware failure": no keyboard left
}

void Terminal::Present() {
  if (display) display->Present(video, mouse);
}

void Terminal::ShowOutputScreen(bool on) {
  if (display) display->ShowOutputScreen(video, on);
}

bool Terminal::KeyWaiting() {
  Present();
  if (input) input->Poll(0, keyboard, mouse);
  return keyboard.Waiting();
}

bool Terminal::KeyArrived() {
  if (input) input->Poll(0, keyboard, mouse);
  return keyboard.Waiting();
}

void Terminal::WaitForInput(int timeoutMs) {
  Present();
  if (!input || keyboard.Waiting()) return;
  // Only a wait after the last input has been acted upon finds nothing more
  // to come: the program would wait for ever.
  if (input->Exhausted()) RuntimeErrorStop(kInputExhaustedError);
  input->Poll(timeoutMs, keyboard, mouse);
}

bool Terminal::TakeEsc() {
  if (input) input->Poll(0, keyboard, mouse);
  return keyboard.TakeEsc();
}

uint8_t Terminal::ReadKeyByte() {
  while (!keyboard.Waiting()) WaitForInput(50);
  return keyboard.Read();
}

uint8_t Terminal::ShiftFlags() {
  if (input) input->Poll(0, keyboard, mouse);
  return keyboard.ShiftFlags();
}

int Terminal::AvailableRows() const { return display ? display->AvailableRows() : 25; }

}  // namespace platform
