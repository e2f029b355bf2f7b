// Fuzz target: arbitrary text as a description source for inpc compile. It
// is refused with a message, or compiles to a file the input system loads
// without fault, whose defaults and choice codes never hold a text that
// breaks a card, and that decompiles to a source compiling to the same
// bytes. The same text as a member source is refused, or gives a member file
// whose names never break a card either.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <span>
#include <vector>

#include "description/cardText.h"
#include "description/descriptionFile.h"
#include "description/screenDefinitions.h"
#include "editor/memberFile.h"
#include "inpc/inpcCommands.h"
#include "inpc/sourceTable.h"
#include "platform/heapBudget.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

void CheckMemberFile(const std::string& source) {
  std::vector<uint8_t> file;
  try {
    file = inpc::CompileMemberFile(source, "fuzz.toml");
  } catch (const inpc::SourceFailure& failure) {
    Check(!failure.error.message.empty());
    return;
  }
  // Read back as the list does, taking only what lies inside each record.
  const auto directory = editor::ReadMemberDirectory(std::span<const uint8_t>(file));
  Check(!directory.members.empty());
  for (const auto& member : directory.members) Check(!description::BreaksCard(member.name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string source(reinterpret_cast<const char*>(data), size);
  CheckMemberFile(source);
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
  const auto loaded = description::LoadDescription(reader, heap);
  Check(loaded.Ok());
  for (const auto& screen : loaded.Value().screens) {
    for (const auto& field : screen.fields) {
      Check(!description::BreaksCard(field.defaultValue));
      for (const auto& choice : field.choices) Check(!description::BreaksCard(choice.code.View()));
    }
  }

  const auto decompiled = inpc::DecompileBytes(std::string(compiled.begin(), compiled.end()), "FUZZ.INP");
  Check(decompiled.Ok());
  try {
    Check(inpc::CompileToBytes(decompiled.Value(), "again.toml") == compiled);
  } catch (const inpc::SourceFailure&) {
    std::abort();  // what inpc wrote itself, it must read
  }
  return 0;
}
