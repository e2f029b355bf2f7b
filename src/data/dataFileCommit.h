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

  // The temporary file, created empty.
  platform::DosResult<platform::DosFile> CreateTemporary();
  // Once the temporary file is written, flushed and closed: the old data
  // file (an ordinary file only) becomes the .BAK, then the temporary file
  // the data file. False, with the data file as it was and the temporary
  // file removed, when a step fails.
  bool PutInPlace();
  // Removes the temporary file after a failed write.
  void Abandon();

 private:
  platform::DosFileSystem& files_;
  std::string name_, backup_, temporary_;
  std::optional<platform::RemoveOnEndingSignal> guard_;
};

}  // namespace data
