// Shared by the inpc tests: the sample sources of examples/, loading bytes as
// the input system does, and the expanded help of a loaded field.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "description/descriptionFile.h"
#include "description/descriptionReader.h"
#include "description/screenDefinitions.h"
#include "platform/heapBudget.h"

namespace inpc_test {

inline std::string ExamplesDir() { return INPC_EXAMPLES_DIR; }
inline std::string InpcExecutable() { return INPC_EXECUTABLE; }

// examples/*.toml, sorted.
inline std::vector<std::filesystem::path> SampleSources() {
  std::vector<std::filesystem::path> sources;
  for (const auto& entry : std::filesystem::directory_iterator(ExamplesDir())) {
    if (entry.path().extension() == ".toml") sources.push_back(entry.path());
  }
  std::sort(sources.begin(), sources.end());
  return sources;
}

// A description loaded as the input system loads it, with its reader kept
// open for the texts read on demand.
struct Loaded {
  std::unique_ptr<description::DescriptionReader> reader = std::make_unique<description::DescriptionReader>();
  platform::HeapBudget heap;
  description::DescriptionResult<description::ProgramDescription> description = description::DescriptionError{"not loaded"};
};

inline std::unique_ptr<Loaded> Load(const std::vector<uint8_t>& bytes) {
  auto loaded = std::make_unique<Loaded>();
  loaded->reader->Open(std::make_unique<description::MemoryDescriptionFile>(bytes), "TEST.INP");
  loaded->description = description::LoadDescription(*loaded->reader, loaded->heap);
  return loaded;
}

}  // namespace inpc_test
