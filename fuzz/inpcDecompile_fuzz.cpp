// Fuzz target: arbitrary bytes through inpc decompile and dump. Either the
// file is refused with a message, or the source written is TOML that the
// compiler reads without fault; and a file exactly as the writer would write
// it, that the authoring checks accept, compiles back from its source to the
// same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <toml++/toml.h>

#include "inpc/authoringChecks.h"
#include "inpc/descriptionWriter.h"
#include "inpc/dumpDescription.h"
#include "inpc/inpcCommands.h"
#include "inpc/sourceTable.h"
#include "inpc/writeSource.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto image = inpc::ReadImage(bytes, "FUZZ.INP");
  if (!image) {
    Check(!image.Error().message.empty());
    return 0;
  }
  Check(!inpc::DumpDescription(image.Value(), "FUZZ.INP").empty());
  const std::string source = inpc::WriteSource(image.Value(), "FUZZ.INP");
  try {
    (void)toml::parse(source);
  } catch (const toml::parse_error&) {
    std::abort();  // the decompiler wrote something that is not TOML
  }

  std::vector<uint8_t> compiled;
  bool compiledOk = false;
  try {
    compiled = inpc::CompileToBytes(source, "fuzz.toml");
    compiledOk = true;
  } catch (const inpc::SourceFailure& failure) {
    // A file that is not a valid description may decompile to a source the
    // compiler refuses, with a message.
    Check(!failure.error.message.empty());
  }
  // A file the writer would write compiles back unless it is one the
  // authoring checks refuse (a field off the screen, limits no value passes).
  bool usable = true;
  for (const auto& problem : inpc::CheckAuthoring(image.Value())) usable = usable && !problem.error;
  const auto rewritten = inpc::WriteDescription(image.Value());
  if (usable && rewritten && std::string(rewritten.Value().begin(), rewritten.Value().end()) == bytes) {
    Check(compiledOk);
    Check(compiled == rewritten.Value());
  }
  return 0;
}
