// Output that appears whole or not at all: written to a temporary file in the
// target's directory and renamed over the target only when every byte is on
// disk, so a failed run never leaves a half-written or stale-looking file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace inpc {

// Empty on success, else what went wrong (naming the file).
std::string WriteWholeFile(const std::string& path, std::string_view bytes);

// The whole file, or an error text in error.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);

}  // namespace inpc
