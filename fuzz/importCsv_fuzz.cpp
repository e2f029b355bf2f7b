// Fuzz target: arbitrary bytes as the CSV inpc import reads (dataImport.h).
#include "dataImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz_import::Run(data, size, inpc::ImportFormat::kCsv);
}
