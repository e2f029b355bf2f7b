// How long a key takes from the terminal to the keyboard buffer: a lone Esc
// on a terminal without the kitty protocol (it waits out the Esc timeout),
// any other key, and Esc under the kitty protocol (CSI 27 u). A socket pair
// stands in for the terminal.
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string_view>

#include "platform/keyboardBuffer.h"
#include "platform/mouseDriver.h"
#include "platform/terminalInput.h"
#include "platform/terminalSession.h"

namespace {

void KeyToBuffer(benchmark::State& state, std::string_view sent, bool kitty) {
  int fds[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0) {
    state.SkipWithError("no socket pair");
    return;
  }
  platform::TerminalInput input(fds[0], {kitty ? "xterm-kitty" : "xterm"});
  if (kitty) {
    // The terminal answers the queries as kitty does, so the protocol is on.
    (void)platform::WriteFully(fds[1], "\x1b[?0u\x1b[?62;22c");
    input.Negotiate();
    char drained[256];
    while (::recv(fds[1], drained, sizeof drained, MSG_DONTWAIT) > 0) {
    }
    if (!input.KittyKeys()) state.SkipWithError("the kitty protocol did not come on");
  }
  platform::KeyboardBuffer keyboard;
  platform::MouseDriver mouse;
  for (auto _ : state) {
    (void)platform::WriteFully(fds[1], sent);
    while (!keyboard.Waiting()) input.Poll(1000, keyboard, mouse);
    benchmark::DoNotOptimize(keyboard.Read());
    while (keyboard.Waiting()) (void)keyboard.Read();
  }
  ::close(fds[0]);
  ::close(fds[1]);
}

void BM_LoneEsc(benchmark::State& state) { KeyToBuffer(state, "\x1b", false); }
void BM_OtherKey(benchmark::State& state) { KeyToBuffer(state, "a", false); }
void BM_EscUnderKitty(benchmark::State& state) { KeyToBuffer(state, "\x1b[27u", true); }

BENCHMARK(BM_LoneEsc)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_OtherKey)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscUnderKitty)->Unit(benchmark::kMillisecond);

}  // namespace
