// The name of an input data file in its three parts: drive and directory,
// name, extension. The only place that puts the data directory in front of a
// bare name and "." with an extension after it, so that every file of the
// data (the data file, its .BAK, the report, the free-format file) is named
// the same way.
#pragma once

#include <string>
#include <string_view>

namespace data {

class DataFileName {
 public:
  DataFileName() = default;

  // A name as the user gave it or the root's block keeps it, without its
  // extension: "C:\JOBS\RUN1" or "A:RUN1" keep their place; a bare name
  // (no "\" or ":") is in `dataDirectory` (its trailing backslashes
  // removed).
  static DataFileName InDirectory(std::string_view path, std::string_view dataDirectory, std::string_view extension);
  // A name taken as it stands, relative to the current directory when it
  // has no place of its own.
  static DataFileName AsGiven(std::string_view path, std::string_view extension);

  // The drive and directory with their last separator ("C:\JOBS\", "A:"),
  // or nothing.
  std::string_view Directory() const noexcept { return directory_; }
  std::string_view Name() const noexcept { return name_; }
  std::string_view Extension() const noexcept { return extension_; }

  // "C:\JOBS\RUN1": what field 1 of screen 1 and the root's block hold.
  std::string Path() const;
  // "C:\JOBS\RUN1.LDS": the data file.
  std::string File() const { return WithExtension(extension_); }
  // The file of the same name with another extension: "BAK", "PRN".
  std::string WithExtension(std::string_view extension) const;

  friend bool operator==(const DataFileName&, const DataFileName&) = default;

 private:
  std::string directory_, name_, extension_;
};

}  // namespace data
