#include "data/dataFileName.h"

namespace data {

DataFileName DataFileName::AsGiven(std::string_view path, std::string_view extension) {
  DataFileName name;
  const size_t at = path.find_last_of("\\:");
  const size_t start = at == std::string_view::npos ? 0 : at + 1;
  name.directory_ = path.substr(0, start);
  name.name_ = path.substr(start);
  name.extension_ = extension;
  return name;
}

DataFileName DataFileName::InDirectory(std::string_view path, std::string_view dataDirectory,
                                       std::string_view extension) {
  DataFileName name = AsGiven(path, extension);
  if (name.directory_.empty()) {
    while (!dataDirectory.empty() && dataDirectory.back() == '\\') dataDirectory.remove_suffix(1);
    name.directory_ = std::string(dataDirectory) + "\\";
  }
  return name;
}

std::string DataFileName::Path() const { return directory_ + name_; }

std::string DataFileName::WithExtension(std::string_view extension) const {
  return Path() + "." + std::string(extension);
}

}  // namespace data
