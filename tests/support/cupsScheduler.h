// A private CUPS scheduler for printing tests: cupsd in the foreground with
// its own configuration, spool, state and socket in a temporary directory,
// raw queues that keep their job files, and the spooled files read back. The
// scheduler is stopped by its process id when the object goes, also when a
// test fails.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "temporaryDirectory.h"

namespace testing_support {

class CupsScheduler {
 public:
  // Whether cupsd, lpadmin and lp are installed.
  static bool Available();

  CupsScheduler();
  ~CupsScheduler();
  CupsScheduler(const CupsScheduler&) = delete;
  CupsScheduler& operator=(const CupsScheduler&) = delete;

  // Empty when the scheduler runs; else what went wrong.
  const std::string& Problem() const { return problem_; }
  const std::string& Socket() const { return socket_; }
  // A raw queue printing to /dev/null; false (with Problem set) on failure.
  bool AddRawQueue(const std::string& name);
  // The command that prints a job's standard input to the queue.
  std::vector<std::string> PrintCommand(const std::string& queue) const;
  std::string PrintSetting(const std::string& queue) const;  // "|lp ..."
  // The spooled files of all jobs so far, in job order.
  std::vector<std::string> JobFiles() const;

 private:
  TemporaryDirectory dir_{"zerudaro-cups"};
  std::string socket_;
  pid_t pid_ = -1;
  std::string problem_;
};

}  // namespace testing_support
