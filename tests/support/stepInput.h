// An input source that delivers one scripted step per poll, so that a test
// can drive a wait loop step by step: keys, shift flags held for a number of
// polls, mouse presses and releases, and checks of the screen at the moment
// the program is waiting. A check waits while typed keys are still unread.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/inputSource.h"

namespace testing_support {

class StepInput final : public platform::InputSource {
 public:
  using Action = std::function<void(platform::KeyboardBuffer&, platform::MouseDriver&)>;

  StepInput& Key(uint8_t character) {
    return Add([character](auto& keyboard, auto&) { keyboard.PushCharacter(character); });
  }
  StepInput& Extended(uint8_t scanCode) {
    return Add([scanCode](auto& keyboard, auto&) { keyboard.PushExtended(scanCode); });
  }
  // One key per step.
  StepInput& Type(std::string_view text) {
    for (char c : text) Key(static_cast<uint8_t>(c));
    return *this;
  }
  StepInput& Shift(uint8_t flags) {
    return Add([flags](auto& keyboard, auto&) { keyboard.SetShiftFlags(flags); });
  }
  StepInput& Idle(int polls = 1) {
    for (int i = 0; i < polls; ++i) Add([](auto&, auto&) {});
    return *this;
  }
  // A press at the cell, then the release there.
  StepInput& Click(int column, int row, uint16_t buttons = 1) {
    Add([=](auto&, auto& mouse) { mouse.Report(buttons, column, row); });
    return Add([=](auto&, auto& mouse) { mouse.Report(0, column, row); });
  }
  StepInput& Check(std::function<void()> check) {
    steps_.push_back({[check = std::move(check)](auto&, auto&) { check(); }, true});
    return *this;
  }

  void Poll(int timeoutMs, platform::KeyboardBuffer& keyboard, platform::MouseDriver& mouse) override {
    timeouts_.push_back(timeoutMs);
    if (steps_.empty()) return;
    if (steps_.front().waitsForEmptyKeyboard && keyboard.Waiting()) return;
    Step step = std::move(steps_.front());
    steps_.pop_front();
    step.action(keyboard, mouse);
  }
  bool Exhausted() const override { return steps_.empty(); }

  // The timeout of every poll so far, in order.
  const std::vector<int>& PollTimeouts() const { return timeouts_; }
  size_t StepsLeft() const { return steps_.size(); }

 private:
  struct Step {
    Action action;
    bool waitsForEmptyKeyboard = false;
  };
  StepInput& Add(Action action) {
    steps_.push_back({std::move(action), false});
    return *this;
  }
  std::deque<Step> steps_;
  std::vector<int> timeouts_;
};

}  // namespace testing_support
