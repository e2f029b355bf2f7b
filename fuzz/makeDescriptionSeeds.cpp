// Writes the seed corpus of the description fuzz target through the writer:
// small descriptions of both layouts that use every optional member, packed
// blanks, choices, shared help and a few damaged forms.
#include <cstdio>
#include <fstream>
#include <string>

#include "description/packedBlanks.h"
#include "inpc/descriptionWriter.h"

namespace {

using namespace description;

StoredText Packed(const std::string& text) { return StoreText(text, true).value_or(StoredText{}); }

FieldImage Field(int n, bool current, bool metric, bool warning) {
  FieldImage f;
  f.name = Packed("Field " + std::to_string(n));
  f.widthAndRequired = static_cast<uint8_t>(8 | (n == 1 ? 0x80 : 0));
  f.highLimit = text::Real6::Of(100);
  f.lowLimit = text::Real6::Of(-1.5);
  if (metric) f.highLimitMetric = text::Real6::Of(30);
  if (warning) f.warningHigh = text::Real6::Of(90);
  if (metric && warning) f.warningLowMetric = text::Real6::Of(2);
  if (current) f.unitsName = "ft";
  f.defaultValue = "1";
  if (n % 2 == 0) f.choices = {ChoiceImage{"A", Packed("First choice")}, ChoiceImage{"[MATS]", ""}};
  f.column = 40;
  f.row = static_cast<uint8_t>(3 + n);
  f.prompt = Packed("Enter field " + std::to_string(n));
  f.help[0] = Packed("Help line of field " + std::to_string(n));
  if (!current && n == 3) f.help[5] = "_1";
  return f;
}

DescriptionImage Seed(bool current, bool metric, bool warning, int screens, int fields) {
  DescriptionImage image;
  HeaderImage& h = image.header;
  h.firstText = current ? "1988" : "EARLY SEED";
  if (current) {
    h.screenCountWord = static_cast<int16_t>(screens);
    h.offsetBase = 17;
    h.title = Packed("SEED PROGRAM");
    h.unitsNames = {"English", "SI Metric"};
    h.copyDefaultData = 1;
  }
  h.versionText = "1.0";
  h.freeFormatKind = 'V';
  h.hasMetricValues = metric;
  h.hasWarningLimits = warning;
  h.dataExtension = "dat";
  h.runProgram = "SEED";
  h.descriptionLines[0] = Packed("A seed description");
  for (int s = 1; s <= screens; ++s) {
    ScreenImage screen;
    screen.maxPages = 5;
    screen.maxAlternatives = 2;
    if (s == 2) screen.sectionName = "PART TWO";
    screen.cards[0] = CardSlot{"C1", static_cast<uint8_t>(fields)};
    screen.alternativeLabel = "Case";
    screen.texts[0] = TextSlot{Packed("SCREEN " + std::to_string(s)), 0, 1};
    screen.rules.push_back(RuleBytes{1, 2, 3});
    if (current) screen.shortInputCount = 2;
    for (int f = 1; f <= fields; ++f) screen.fields.push_back(Field(f, current, metric, warning));
    image.screens.push_back(screen);
  }
  if (!current) inpc::FitEarlyTrailer(image);
  return image;
}

bool Write(const std::string& directory, const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream out(directory + "/" + name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: makeDescriptionSeeds DIRECTORY\n");
    return 2;
  }
  const std::string dir = argv[1];
  int written = 0;
  for (bool current : {true, false}) {
    for (int flags = 0; flags < 4; ++flags) {
      const DescriptionImage image = Seed(current, flags & 1, flags & 2, 2, 3);
      auto bytes = inpc::WriteDescription(image);
      if (!bytes) {
        std::fprintf(stderr, "%s\n", bytes.Error().message.c_str());
        return 1;
      }
      const std::string name = std::string(current ? "current" : "early") + std::to_string(flags);
      if (!Write(dir, name + ".inp", bytes.Value())) return 1;
      // Damaged forms: cut short inside the screens.
      std::vector<uint8_t> cut = bytes.Value();
      cut.resize(cut.size() * 2 / 3);
      if (!Write(dir, name + "-cut.inp", cut)) return 1;
      written += 2;
    }
  }
  if (!Write(dir, "current-wide.inp", inpc::WriteDescription(Seed(true, true, true, 3, 12)).Value())) return 1;
  std::printf("%d seeds written to %s\n", written + 1, dir.c_str());
  return 0;
}
