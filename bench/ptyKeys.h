// Programs in a pseudo-terminal of their own, for the time from a key sent to
// the screen's bytes back, as a terminal meets it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

class PtyProgram {
 public:
  using Clock = std::chrono::steady_clock;

  // argv[0] is a path; environment is the whole environment.
  PtyProgram(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
             const std::string& directory);
  ~PtyProgram();
  PtyProgram(const PtyProgram&) = delete;
  PtyProgram& operator=(const PtyProgram&) = delete;

  bool Started() const { return pid_ > 0; }
  // Answers the terminal queries as an xterm does (device attributes, no
  // kitty keys), then reads the first screen.
  void StartLikeXterm();
  // The bytes that came until none came for quietMs (or the program ended).
  std::string ReadUntilQuiet(int quietMs);
  // Sends the key and reads until `expected` bytes have come (or quietMs
  // without any); the seconds from the send to the last byte, and the bytes.
  double Key(std::string_view key, size_t expected, int quietMs, std::string* got = nullptr);

 private:
  int master_ = -1;
  pid_t pid_ = -1;
};

// The echo program: reads a key at a time from its terminal (raw) and
// answers each with the next of the answers in the file (a 4-byte length
// before each), round and round.
int RunEcho(const std::string& answersFile);
bool WriteAnswers(const std::string& path, const std::vector<std::string>& answers);

}  // namespace bench
