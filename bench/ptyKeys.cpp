#include "ptyKeys.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <sstream>

namespace bench {

PtyProgram::PtyProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                       const std::string& directory) {
  std::vector<std::string> args = argv, env = environment;
  std::vector<char*> a, e;
  for (auto& s : args) a.push_back(s.data());
  a.push_back(nullptr);
  for (auto& s : env) e.push_back(s.data());
  e.push_back(nullptr);
  winsize size{25, 80, 0, 0};
  pid_ = forkpty(&master_, nullptr, nullptr, &size);
  if (pid_ == 0) {
    if (chdir(directory.c_str()) != 0) _exit(126);
    execve(a[0], a.data(), e.data());
    _exit(127);
  }
  if (pid_ > 0) fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyProgram::~PtyProgram() {
  if (pid_ > 0) {
    // Asked to end first, so that the root removes its memory folder; killed
    // only when it does not end within a second.
    kill(pid_, SIGTERM);
    bool ended = false;
    for (int waited = 0; waited < 100 && !ended; ++waited) {
      ended = waitpid(pid_, nullptr, WNOHANG) == pid_;
      if (!ended) usleep(10000);
    }
    if (!ended) {
      kill(-pid_, SIGKILL);
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  if (master_ >= 0) close(master_);
}

std::string PtyProgram::ReadUntilQuiet(int quietMs) {
  std::string bytes;
  char block[65536];
  pollfd p{master_, POLLIN, 0};
  while (poll(&p, 1, quietMs) > 0) {
    const ssize_t n = read(master_, block, sizeof block);
    if (n <= 0) break;
    bytes.append(block, static_cast<size_t>(n));
  }
  return bytes;
}

void PtyProgram::StartLikeXterm() {
  std::string bytes;
  for (int waits = 0; bytes.find("\x1b[c") == std::string::npos && waits < 50; ++waits) bytes += ReadUntilQuiet(100);
  if (write(master_, "\x1b[?62;22c", 10) != 10) return;
  ReadUntilQuiet(300);
}

double PtyProgram::Key(std::string_view key, size_t expected, int quietMs, std::string* got) {
  std::string bytes;
  const auto sent = Clock::now();
  auto last = sent;
  if (write(master_, key.data(), key.size()) != static_cast<ssize_t>(key.size())) return -1;
  char block[65536];
  pollfd p{master_, POLLIN, 0};
  while ((expected == 0 || bytes.size() < expected) && poll(&p, 1, quietMs) > 0) {
    const ssize_t n = read(master_, block, sizeof block);
    if (n <= 0) break;
    last = Clock::now();
    bytes.append(block, static_cast<size_t>(n));
  }
  if (got) *got = std::move(bytes);
  return std::chrono::duration<double>(last - sent).count();
}

bool WriteAnswers(const std::string& path, const std::vector<std::string>& answers) {
  std::ofstream out(path, std::ios::binary);
  for (const auto& a : answers) {
    const auto length = static_cast<uint32_t>(a.size());
    out.write(reinterpret_cast<const char*>(&length), sizeof length);
    out << a;
  }
  return static_cast<bool>(out);
}

int RunEcho(const std::string& answersFile) {
  std::ifstream in(answersFile, std::ios::binary);
  std::vector<std::string> answers;
  uint32_t length = 0;
  while (in.read(reinterpret_cast<char*>(&length), sizeof length)) {
    std::string a(length, '\0');
    in.read(a.data(), length);
    answers.push_back(std::move(a));
  }
  if (answers.empty()) return 2;
  termios modes{};
  tcgetattr(0, &modes);
  cfmakeraw(&modes);
  tcsetattr(0, TCSANOW, &modes);
  char key[64];
  for (size_t i = 0; read(0, key, sizeof key) > 0; ++i) {
    const std::string& a = answers[i % answers.size()];
    for (size_t done = 0; done < a.size();) {
      const ssize_t n = write(1, a.data() + done, a.size() - done);
      if (n <= 0) return 1;
      done += static_cast<size_t>(n);
    }
  }
  return 0;
}

}  // namespace bench
