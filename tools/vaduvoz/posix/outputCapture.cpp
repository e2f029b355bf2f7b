// The output of the runs through a pipe: a thread copies it to the terminal
// and to the file.
#include "vaduvoz/outputCapture.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <thread>

#include "platform/terminalSession.h"
#include "vaduvoz/childProcess.h"

namespace vaduvoz {

struct OutputCapture::Copier {
  int file = -1;
  int readEnd = -1;
  int savedOut = -1;
  int savedErr = -1;
  std::atomic<bool> stop = false;
  std::thread thread;

  void Copy() {
    char buffer[4096];
    for (;;) {
      pollfd p{readEnd, POLLIN, 0};
      const int ready = ::poll(&p, 1, 100);
      if (ready > 0) {
        const ssize_t got = ::read(readEnd, buffer, sizeof buffer);
        if (got > 0) {
          const std::string_view bytes(buffer, static_cast<size_t>(got));
          (void)platform::WriteFully(savedOut, bytes);
          (void)platform::WriteFully(file, bytes);
          continue;
        }
        if (got == 0) return;  // every writer is gone
      }
      // A program that left a child behind with the pipe open does not keep
      // the root waiting once the run is over.
      if (stop) return;
    }
  }
};

OutputCapture::OutputCapture() {
  const char* tmp = std::getenv("TMPDIR");
  std::string name = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/vaduvoz-output-XXXXXX";
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return;
  ::close(fd);
  path_ = name;
}

OutputCapture::~OutputCapture() {
  End();
  if (!path_.empty()) ::unlink(path_.c_str());
}

void OutputCapture::Begin() {
  if (path_.empty() || copier_) return;
  auto copier = std::make_unique<Copier>();
  int fds[2];
  copier->file = ::open(path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (copier->file < 0 || ::pipe2(fds, O_CLOEXEC) != 0) {
    if (copier->file >= 0) ::close(copier->file);
    return;
  }
  std::fflush(stdout);
  std::fflush(stderr);
  copier->readEnd = fds[0];
  copier->savedOut = ::fcntl(1, F_DUPFD_CLOEXEC, 3);
  copier->savedErr = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
  ::dup2(fds[1], 1);
  ::dup2(fds[1], 2);
  ::close(fds[1]);
  // Made with the forwarded signals held, so that none lands on it: they are
  // for the thread that runs the children, which this one is.
  HoldForwardedSignals(true);
  copier->thread = std::thread([c = copier.get()] { c->Copy(); });
  HoldForwardedSignals(false);
  copier_ = std::move(copier);
}

void OutputCapture::End() {
  if (!copier_) return;
  std::fflush(stdout);
  std::fflush(stderr);
  ::dup2(copier_->savedOut, 1);
  ::dup2(copier_->savedErr, 2);
  copier_->stop = true;
  copier_->thread.join();
  for (int fd : {copier_->readEnd, copier_->savedOut, copier_->savedErr, copier_->file}) ::close(fd);
  copier_.reset();
}

}  // namespace vaduvoz
