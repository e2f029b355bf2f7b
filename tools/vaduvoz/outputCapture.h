// What the programs the root runs write to standard output and error, kept
// in a file as well, for the input system's window to show at the pause
// after the run (as a terminal keeps it on its screen); it still goes where
// it went before. The host's own (posix/, windows/: none there yet).
#pragma once

#include <memory>
#include <string>

namespace vaduvoz {

class OutputCapture {
 public:
  // Makes the file; Path() is empty when it cannot be made.
  OutputCapture();
  ~OutputCapture();  // removes the file
  OutputCapture(const OutputCapture&) = delete;
  OutputCapture& operator=(const OutputCapture&) = delete;

  const std::string& Path() const noexcept { return path_; }
  // From Begin to End the output of this process and its children goes to
  // the file too; Begin empties the file first.
  void Begin();
  void End();

 private:
  struct Copier;
  std::string path_;
  std::unique_ptr<Copier> copier_;
};

}  // namespace vaduvoz
