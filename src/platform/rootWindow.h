// The window the root program keeps open across the starts of the input
// system, as the input system sees it: a display that sends each changed
// frame over the link, an input source that takes the keys, shift flags and
// mouse reports the root sends back, and a speaker that sends the tones.
// The root draws them (the window's SDL code stays with it).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "display.h"
#include "hostServices.h"
#include "inputSource.h"
#include "programOutputScreen.h"
#include "result.h"
#include "speaker.h"
#include "windowChoice.h"
#include "windowLink.h"
#include "windowWire.h"

namespace platform {

// The link and what has come over it, shared by the three below.
class RootWindowConnection final : public WindowLifetime {
 public:
  explicit RootWindowConnection(WindowLink link) noexcept : link_(std::move(link)) {}
  void Send(const WireMessage& message);
  // The next message come in, waiting up to timeoutMs when none is there
  // yet; false when none came (or the link is gone: then Gone()).
  bool Next(int timeoutMs, WireMessage& message);
  bool Gone() const noexcept { return gone_; }

 private:
  WindowLink link_;
  WireReader reader_;
  std::vector<uint8_t> out_;
  bool gone_ = false;
};

class RootWindowDisplay final : public Display {
 public:
  RootWindowDisplay(RootWindowConnection& connection, std::string programOutput)
      : connection_(connection), outputScreen_(std::move(programOutput)) {}
  void Present(const VideoMemory& video, const MouseDriver& mouse) override;
  int AvailableRows() const override { return VideoMemory::kMaxRows; }
  void ShowOutputScreen(const VideoMemory& video, bool on) override;

 private:
  RootWindowConnection& connection_;
  ProgramOutputScreen outputScreen_;
  std::optional<WireFrame> sent_;  // the frame last sent
};

class RootWindowInput final : public InputSource {
 public:
  explicit RootWindowInput(RootWindowConnection& connection) noexcept : connection_(connection) {}
  // A change of the shift flags ends the poll, so that every state of them
  // is seen once, as the window's own input does.
  void Poll(int timeoutMs, KeyboardBuffer& keyboard, MouseDriver& mouse) override;
  bool Exhausted() const override { return connection_.Gone(); }

 private:
  RootWindowConnection& connection_;
};

class RootWindowSpeaker final : public Speaker {
 public:
  explicit RootWindowSpeaker(RootWindowConnection& connection) noexcept : connection_(connection) {}
  // The root sounds it; the program is held for its length here.
  void Tone(int frequencyHz, int durationMs) override;

 private:
  RootWindowConnection& connection_;
  HostClock clock_;
};

// The root's window through the link QEL_WINDOW_LINK names, or in words why
// it cannot be used.
Result<WindowHandle, Problem> ConnectRootWindow(std::string_view linkSetting, std::string programOutput);

}  // namespace platform
