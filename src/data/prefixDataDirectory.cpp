// Bare data file names are taken relative to the default data directory.
#include "data/prefixDataDirectory.h"

namespace data {

text::Text PrefixDataDirectory(std::string_view path, std::string_view directory) {
  if (path.find_first_of("\\:") != std::string_view::npos) return text::Text(path);
  while (!directory.empty() && directory.back() == '\\') directory.remove_suffix(1);
  text::Text result(directory);
  result.Append('\\');
  result.Append(path);
  return result;
}

}  // namespace data
