// Fuzz target: arbitrary bytes as a description file. Loading must end with
// screens or a plain error, never read outside a buffer or loop on; whatever
// loads can have every help text and choice list read, and offers no default
// or choice code that would break a card; and a stored form that is valid
// must be written and read back unchanged.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "description/cardText.h"
#include "description/screenDefinitions.h"
#include "inpc/descriptionImageReader.h"
#include "inpc/descriptionWriter.h"

namespace {

using namespace description;

void Check(bool condition) {
  if (!condition) std::abort();
}

std::unique_ptr<DescriptionFile> InMemory(const uint8_t* data, size_t size) {
  return std::make_unique<MemoryDescriptionFile>(std::vector<uint8_t>(data, data + size));
}

void LoadAndBrowse(const uint8_t* data, size_t size) {
  DescriptionReader reader;
  reader.Open(InMemory(data, size), "FUZZ.INP");
  platform::HeapBudget heap(size_t{256} << 20);
  auto loaded = LoadDescription(reader, heap);
  if (!loaded) {
    Check(!loaded.Error().message.empty());
    return;
  }
  const ProgramDescription& d = loaded.Value();
  Check(d.screenCount >= 1 && d.screens.size() == d.screenCount);
  Check(d.sectionCount >= 1 && d.sectionCount <= kMaxSections);
  Check(d.sections[d.sectionCount - 1].lastScreen == d.screenCount);
  for (const ScreenDef& screen : d.screens) {
    Check(screen.fields.size() == screen.fieldCount && screen.fieldCount <= kMaxFieldsPerScreen);
    Check(screen.alternativeLabel.Length() == 6 && screen.pageLabel.Length() == 6);
    for (const FieldDef& field : screen.fields) {
      Check(!BreaksCard(field.defaultValue));
      for (const FieldChoice& choice : field.choices) Check(!BreaksCard(choice.code.View()));
      (void)ReadFieldHelp(reader, field);
      auto choices = ReadChoiceDescriptions(reader, d, field);
      if (choices) Check(choices.Value().size() == field.choiceCount);
    }
  }
}

void StoredFormRoundTrip(const uint8_t* data, size_t size) {
  DescriptionReader reader;
  reader.Open(InMemory(data, size), "FUZZ.INP");
  auto image = inpc::ReadDescriptionImage(reader);
  if (!image || !inpc::ImageProblems(image.Value()).empty()) return;
  auto written = inpc::WriteDescription(image.Value());
  Check(written.Ok());
  DescriptionReader again;
  again.Open(InMemory(written.Value().data(), written.Value().size()), "FUZZ.INP");
  auto back = inpc::ReadDescriptionImage(again);
  Check(back.Ok() && back.Value() == image.Value());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  LoadAndBrowse(data, size);
  StoredFormRoundTrip(data, size);
  return 0;
}
