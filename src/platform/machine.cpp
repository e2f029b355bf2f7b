#include "machine.h"

#include "stop.h"

namespace platform {
namespace {
constexpr int kInputExhaustedError = 162;  // DOS "hardware failure": no keyboard left
}

void Machine::Present() {
  if (display) display->Present(video, mouse);
}

void Machine::ShowOutputScreen(bool on) {
  if (display) display->ShowOutputScreen(video, on);
}

bool Machine::KeyWaiting() {
  Present();
  if (input) input->Poll(0, keyboard, mouse);
  return keyboard.Waiting();
}

bool Machine::KeyArrived() {
  if (input) input->Poll(0, keyboard, mouse);
  return keyboard.Waiting();
}

void Machine::WaitForInput(int timeoutMs) {
  Present();
  if (!input || keyboard.Waiting()) return;
  // Only a wait after the last input has been acted upon finds nothing more
  // to come: the program would wait for ever.
  if (input->Exhausted()) RuntimeErrorStop(kInputExhaustedError);
  input->Poll(timeoutMs, keyboard, mouse);
}

bool Machine::TakeEsc() {
  if (input) input->Poll(0, keyboard, mouse);
  return keyboard.TakeEsc();
}

uint8_t Machine::ReadKeyByte() {
  while (!keyboard.Waiting()) WaitForInput(50);
  return keyboard.Read();
}

uint8_t Machine::ShiftFlags() {
  if (input) input->Poll(0, keyboard, mouse);
  return keyboard.ShiftFlags();
}

}  // namespace platform
