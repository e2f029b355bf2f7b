// The window module's entry point (windowModule.h): the window session, and
// the display, input and speaker made on it.
#include <memory>
#include <type_traits>
#include <utility>

#include "windowDisplay.h"
#include "windowInput.h"
#include "windowModule.h"
#include "windowSession.h"
#include "windowSpeaker.h"

namespace platform {
namespace {

class OpenWindowSession final : public WindowLifetime {
 public:
  explicit OpenWindowSession(std::unique_ptr<WindowSession> session) noexcept : session_(std::move(session)) {}

 private:
  std::unique_ptr<WindowSession> session_;
};

}  // namespace
}  // namespace platform

extern "C" int ZerudaroOpenWindow(int version, const platform::WindowRequest& request,
                                  platform::WindowParts& parts) noexcept {
  using namespace platform;
  if (version != kWindowModuleVersion) return kWindowModuleVersion;
  auto opened = WindowSession::Open({.placeFile = request.placeFile});
  if (!opened) {
    parts.problem = opened.Error().message;
    return kWindowModuleVersion;
  }
  WindowSession& session = *opened.Value();
  parts.window = std::make_unique<OpenWindowSession>(std::move(opened).Value());
  parts.display = std::make_unique<WindowDisplay>(session, request.programOutput);
  parts.input = std::make_unique<WindowInput>(session);
  parts.speaker = std::make_unique<WindowSpeaker>();
  return kWindowModuleVersion;
}
static_assert(std::is_same_v<decltype(ZerudaroOpenWindow), platform::WindowEntry>);
