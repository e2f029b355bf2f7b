// The one window of a root session started with --window: the root opens it
// (through the window module) and keeps it while the input system starts,
// hands back a command and starts again. Each start of the input system gets
// a link to it (QEL_WINDOW_LINK) over which it sends its frames and tones
// and takes its keys; while a calculation program runs, the window shows
// what it writes as a console would, live. The window's events are taken on
// the thread that opened it (SDL wants them there): Run, on the main thread,
// while another thread runs the session and calls the rest.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/keyboardBuffer.h"
#include "platform/mouseDriver.h"
#include "platform/result.h"
#include "platform/videoMemory.h"
#include "platform/windowChoice.h"
#include "platform/windowLink.h"
#include "platform/windowWire.h"

namespace vaduvoz {

class WindowHost {
 public:
  // The window, through the window module (this build's, beside the
  // program, unless another is given), or in words why there is none.
  static platform::Result<std::unique_ptr<WindowHost>, platform::Problem> Open(
      const std::filesystem::path& module = platform::WindowModulePath());
  ~WindowHost();
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  // For the next start of the input system: the window keeps one end of a
  // new link (the last start's is let go) and gives the other, for the child.
  platform::Result<platform::WindowLink, platform::Problem> Attach();
  // A program runs, its output going to the file `outputFile`: the window
  // shows it until EndRun. Keys and closing the window are not taken
  // meanwhile (the program reads the terminal, not the window).
  void ShowRun(const std::string& outputFile);
  void EndRun();
  // The session is over: Run returns.
  void Finish();

  // Shows the window and takes its events until Finish.
  void Run();

 private:
  WindowHost() = default;
  void TakeMessages(platform::WireReader& reader);
  // Sends the keys, shift flags and mouse reports come in; whether any of
  // them is one the input system answers with a frame.
  bool Forward(platform::WindowLink& link);
  void ShowLiveOutput(const std::string& outputFile);
  void ToneLoop();

  platform::WindowHandle window_;
  std::unique_ptr<platform::Display> display_;
  std::unique_ptr<platform::InputSource> input_;
  std::unique_ptr<platform::Speaker> speaker_;

  // Handed over by the session's thread, under the lock.
  std::mutex lock_;
  std::optional<platform::WindowLink> attached_;
  std::optional<std::string> runOutput_;  // the file of the program that runs
  bool finished_ = false;

  // The main thread's own.
  platform::VideoMemory frame_;      // what the input system sent last
  platform::MouseDriver pointer_;    // its mouse pointer, for the picture
  platform::VideoMemory runScreen_;  // a program's output while it runs
  uintmax_t runOutputSize_ = ~uintmax_t{0};
  platform::KeyboardBuffer keyboard_;
  platform::MouseDriver mouse_;
  uint8_t shiftFlags_ = 0;

  // Tones, sounded in order on a thread of their own, as each one holds
  // its speaker for its length.
  std::mutex toneLock_;
  std::condition_variable toneQueued_;
  std::deque<platform::WireTone> tones_;
  bool tonesEnd_ = false;
  std::thread toneThread_;
};

}  // namespace vaduvoz
