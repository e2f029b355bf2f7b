// The last step of a save: the written temporary file takes the data file's
// name. The data file's name holds a whole file at every moment (the old one
// until a single rename puts the new one in its place), the old file is kept
// as the .BAK, and the temporary file is removed on failure and when a signal
// ends the program part-way.
#pragma once

#include <optional>
#include <string>

#include "platform/dosFileSystem.h"
#include "platform/removeOnSignal.h"

namespace data {

class DataFileCommit {
 public:
  // DOS names in the current directory: the data file, its .BAK and the
  // temporary file the new contents are written to.
  DataFileCommit(platform::DosFileSystem& files, std::string name, std::string backup, std::string temporary);
  ~DataFileCommit();
  DataFileCommit(const DataFileCommit&) = delete;
  DataFileCommit& operator=(const DataFileCommit&) = delete;

  // The temporary file, made anew: one of ours that a killed run left is
  // removed first; a link, a directory or another user's file of its name is
  // neither followed nor removed, and Problem() names it.
  platform::DosResult<platform::DosFile> CreateTemporary();
  // Once the temporary file is written, flushed and closed: the old data
  // file (an ordinary file only) becomes the .BAK, then the temporary file
  // the data file. A data file that is a link keeps the link: the file it
  // leads to is replaced, and the .BAK is a copy of the old contents. False,
  // with the data file as it was and the temporary file removed, when a step
  // fails (Problem() says why when it is more than a failed write).
  bool PutInPlace();
  // Removes the temporary file after a failed write.
  void Abandon();

  // What stood in the way, in words ("JOB.$$$ IS A LINK"), or nothing.
  const std::string& Problem() const noexcept { return problem_; }

 private:
  platform::DosFileSystem& files_;
  std::string name_, backup_, temporary_;
  std::optional<platform::RemoveOnEndingSignal> guard_;
  bool created_ = false;  // the temporary file is ours to remove
  std::string problem_;
};

}  // namespace data
