// Fuzz target: arbitrary text as a description source for inpc compile. It
// is refused with a message, or compiles to a file the input system loads
// without fault and that decompiles to a source compiling to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "description/descriptionFile.h"
#include "description/screenDefinitions.h"
#include "inpc/inpcCommands.h"
#include "inpc/sourceTable.h"
#include "platform/heapBudget.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string source(reinterpret_cast<const char*>(data), size);
  std::vector<uint8_t> compiled;
  try {
    compiled = inpc::CompileToBytes(source, "fuzz.toml");
  } catch (const inpc::SourceFailure& failure) {
    Check(!failure.error.message.empty());
    return 0;
  }
  description::DescriptionReader reader;
  reader.Open(std::make_unique<description::MemoryDescriptionFile>(compiled), "FUZZ.INP");
  platform::HeapBudget heap(size_t{256} << 20);
  Check(description::LoadDescription(reader, heap).Ok());

  const auto decompiled = inpc::DecompileBytes(std::string(compiled.begin(), compiled.end()), "FUZZ.INP");
  Check(decompiled.Ok());
  try {
    Check(inpc::CompileToBytes(decompiled.Value(), "again.toml") == compiled);
  } catch (const inpc::SourceFailure&) {
    std::abort();  // what inpc wrote itself, it must read
  }
  return 0;
}
