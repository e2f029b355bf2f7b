#include "largeFiles.h"

#include <fstream>

#include "inpc/descriptionWriter.h"

namespace bench {
namespace {

using namespace description;

std::string Numbered(std::string_view text, int n) { return std::string(text).append(std::to_string(n)); }

// Seven fields a row; limits in both unit systems with warning limits, two
// choices, a prompt and four help lines, as a full screen would have.
FieldImage LargeField(int number) {
  FieldImage f;
  const std::string name = Numbered("F", number);
  f.name = std::string_view(name);
  f.widthAndRequired = 8;
  f.highLimit = text::Real6::Of(1000);
  f.lowLimit = text::Real6::Of(-5);
  f.highLimitMetric = text::Real6::Of(300);
  f.lowLimitMetric = text::Real6::Of(-2);
  f.warningHigh = text::Real6::Of(900);
  f.warningLow = text::Real6::Of(0);
  f.warningHighMetric = text::Real6::Of(270);
  f.warningLowMetric = text::Real6::Of(0);
  f.unitsName = "ft";
  f.unitsNameMetric = "m";
  f.defaultValue = "1";  // one of the choices, so that a page of defaults passes the checks
  f.choices = {ChoiceImage{"1", std::string_view(Numbered("The first choice of field ", number))},
               ChoiceImage{"2", std::string_view(Numbered("The second choice of field ", number))}};
  f.column = static_cast<uint8_t>(6 + ((number - 1) % 7) * 11);
  f.row = static_cast<uint8_t>(5 + (number - 1) / 7);
  f.prompt = std::string_view(Numbered("Enter the value of this field, as the calculation wants it: ", number));
  for (size_t i = 0; i < 4; ++i) {
    f.help[i] = std::string_view(Numbered("A line of help on what the field means, line ", static_cast<int>(i + 1)));
  }
  return f;
}

HeaderImage Header(std::string_view title, std::string_view extension, int screens) {
  HeaderImage h;
  h.firstText = "1988";
  h.screenCountWord = static_cast<int16_t>(screens);
  h.title = title;
  h.versionText = "v1";
  h.freeFormatKind = 'N';
  h.dataExtension = extension;
  h.runProgram = "DEMOCALC";
  h.descriptionLines = {"A description for the benchmarks.", "", "", "", "", ""};
  h.unitsNames = {"English", "SI Metric"};
  h.copyDefaultData = 1;
  return h;
}

}  // namespace

DescriptionImage LargestDescription(const DescriptionShape& shape) {
  DescriptionImage image;
  image.header = Header("LARGEST DESCRIPTION", "LRG", shape.screens);
  image.header.hasMetricValues = 1;
  image.header.hasWarningLimits = 1;
  for (int s = 1; s <= shape.screens; ++s) {
    ScreenImage screen;
    screen.maxPages = 10;
    screen.maxAlternatives = 5;
    const int perCard = (shape.fields + 9) / 10;
    for (int c = 0, left = shape.fields; c < 10; ++c) {
      const int count = std::min(perCard, left);
      left -= count;
      screen.cards[static_cast<size_t>(c)] = CardSlot{std::string_view(Numbered("C", c)), static_cast<uint8_t>(count)};
    }
    screen.texts[0] = TextSlot{std::string_view(Numbered("SCREEN ", s)), 0, 2};
    screen.shortInputCount = kAllFieldsShort;
    for (int i = 1; i <= shape.fields; ++i) screen.fields.push_back(LargeField(i));
    if (s == 1) {
      // Field 1 of screen 1 holds the data file's name: a text, so that the
      // first keys after a start move on instead of being refused.
      FieldImage& name = screen.fields.front();
      name.widthAndRequired = 40;
      name.highLimit = name.lowLimit = name.highLimitMetric = name.lowLimitMetric = {};
      name.warningHigh = name.warningLow = name.warningHighMetric = name.warningLowMetric = {};
      name.choices.clear();
    }
    image.screens.push_back(std::move(screen));
  }
  return image;
}

DescriptionImage DataDescription(const DataShape& shape) {
  DescriptionImage image;
  image.header = Header("LARGE DATA FILES", "DAT", shape.screens + 1);
  ScreenImage first;
  first.maxPages = 1;
  first.maxAlternatives = 1;
  first.sectionName = "PROJECT";
  first.cards[0] = CardSlot{"P", 4};
  first.shortInputCount = kAllFieldsShort;
  for (int i = 1; i <= 4; ++i) {
    FieldImage f;
    f.name = std::string_view(Numbered("P", i));
    f.widthAndRequired = i == 1 ? 40 : 20;
    f.column = 30;
    f.row = static_cast<uint8_t>(6 + i);
    first.fields.push_back(f);
  }
  image.screens.push_back(first);
  for (int s = 2; s <= shape.screens + 1; ++s) {
    ScreenImage screen;
    screen.maxPages = static_cast<int16_t>(shape.pages);
    screen.maxAlternatives = static_cast<int16_t>(shape.alternatives);
    if (s == 2) screen.sectionName = "WALLS";
    if (s == 2 + shape.screens / 2) screen.sectionName = "ZONES";
    screen.interleavePages = s >= 2 + shape.screens / 2 ? 1 : 0;
    screen.cards[0] = CardSlot{std::string_view(Numbered("C", s) + "A"), 6};
    screen.cards[1] = CardSlot{std::string_view(Numbered("C", s) + "B"), 6};
    screen.shortInputCount = kAllFieldsShort;
    for (int i = 1; i <= 12; ++i) {
      FieldImage f;
      f.name = std::string_view(Numbered("V", i));
      f.widthAndRequired = 15;
      f.highLimit = text::Real6::Of(1e9);
      f.column = static_cast<uint8_t>(10 + ((i - 1) % 3) * 25);
      f.row = static_cast<uint8_t>(5 + (i - 1) / 3);
      screen.fields.push_back(f);
    }
    image.screens.push_back(std::move(screen));
  }
  return image;
}

std::string DataFileText(const DataShape& shape) {
  std::string text;
  // A page in the default shape takes at most 147 bytes, line ends included, so the text grows
  // without being moved. The cast comes first so that the product is worked out in size_t.
  text.reserve(static_cast<size_t>(shape.screens) * shape.alternatives * shape.pages * 150 + 256);
  const auto line = [&text](std::string_view l) { text.append(l).append("\r\n"); };
  line("PROJECT - 1");
  line("P/A LARGE DATA FILE");
  line("P/");
  line("P/");
  std::string card;
  const auto page = [&](int s, int a, int p) {
    for (int c = 0; c < 2; ++c) {
      card = Numbered("C", s) + (c == 0 ? "A" : "B");
      // Card A takes fields 1 to 6 and card B 7 to 12. Screen 2, alternative 1, page 1 begins
      // C2A/2007957.1/2007958.2.
      for (int f = 6 * c + 1; f <= 6 * c + 6; ++f) {
        card += '/';
        card += std::to_string(s * 1000003 + a * 7919 + p * 31 + f);
        card += '.';
        card += std::to_string(f);
      }
      line(card);
    }
  };
  const int zones = 2 + shape.screens / 2;
  for (int a = 1; a <= shape.alternatives; ++a) {
    line(Numbered("WALLS - ", a));
    for (int s = 2; s < zones; ++s)
      for (int p = 1; p <= shape.pages; ++p) page(s, a, p);
    line(Numbered("ZONES - ", a));
    // Here the page is the outer loop: page 1 of every screen, then page 2, as interleavePages
    // asks for in these screens. The WALLS screens above each write all their pages in turn.
    for (int p = 1; p <= shape.pages; ++p)
      for (int s = zones; s <= shape.screens + 1; ++s) page(s, a, p);
  }
  // The DOS end-of-file character, with no line end after it.
  text += static_cast<char>(0x1A);
  return text;
}

std::string ReportText(size_t bytes) {
  std::string report;
  report.reserve(bytes + 80);
  for (int line = 0; report.size() < bytes; ++line) {
    std::string text = line % 50 == 0 ? "**** CUST  CASE " + std::to_string(line / 50 + 1) + " ****"
                                      : "ZONE " + std::to_string(line) + "   HEATING " + std::to_string(line * 37 % 99991) +
                                            " BTU/H   COOLING " + std::to_string(line * 53 % 88883) + " BTU/H";
    text.resize(78, ' ');
    report.append(text).append("\r\n");
  }
  return report;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// Goes through a string to share the other overload, which holds a second copy of the bytes in
// memory during the write.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  return WriteFile(path, std::string(bytes.begin(), bytes.end()));
}

}  // namespace bench
