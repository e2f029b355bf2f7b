// A child for the root's tests: writes the arguments the C run time gave it,
// one a line in UTF-8, to the file named first, and exits with their count.
#include <cstdio>
#include <string>

#include "platform/windows/winText.h"

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 255;
  std::FILE* out = _wfopen(argv[1], L"wb");
  if (out == nullptr) return 254;
  for (int i = 2; i < argc; ++i) std::fprintf(out, "%s\n", platform::Utf8(argv[i]).c_str());
  std::fclose(out);
  return argc - 2;
}
