#include "windowChoice.h"

#if ZERUDARO_WINDOW
#include "windowDisplay.h"
#include "windowInput.h"
#include "windowSession.h"
#include "windowSpeaker.h"
#endif

namespace platform {

#if ZERUDARO_WINDOW

void WindowSessionDeleter::operator()(WindowSession* session) const noexcept { delete session; }

Result<WindowHandle, Problem> OpenWindow(const std::string& placeFile) {
  auto session = WindowSession::Open({.placeFile = placeFile});
  if (!session) return session.Error();
  return WindowHandle(std::move(session).Value().release());
}

std::unique_ptr<Display> MakeWindowDisplay(WindowSession& window, const std::string& programOutput) {
  return std::make_unique<WindowDisplay>(window, programOutput);
}
std::unique_ptr<InputSource> MakeWindowInput(WindowSession& window) { return std::make_unique<WindowInput>(window); }
std::unique_ptr<Speaker> MakeWindowSpeaker() { return std::make_unique<WindowSpeaker>(); }

#else

// No session is ever made without SDL.
void WindowSessionDeleter::operator()(WindowSession*) const noexcept {}

Result<WindowHandle, Problem> OpenWindow(const std::string&) {
  return Problem{"This build has no window display: it was made without SDL2 (Debian's libsdl2-dev)."};
}

std::unique_ptr<Display> MakeWindowDisplay(WindowSession&, const std::string&) { return nullptr; }
std::unique_ptr<InputSource> MakeWindowInput(WindowSession&) { return nullptr; }
std::unique_ptr<Speaker> MakeWindowSpeaker() { return nullptr; }

#endif

}  // namespace platform
