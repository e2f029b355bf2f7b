// Every loaded screen and field of the sample descriptions and the fuzz seeds
// (damaged ones included, and each of them cut short and with bytes spoilt at
// evenly spread places), reduced to one digest a file and set against the
// digests recorded in loadedDigests/digests.txt. The loader may be rebuilt for
// speed; what it delivers (values, texts, the offsets of the texts read on
// demand, the heap it counts, the reader's position and every message) must
// stay as recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "description/descriptionFile.h"
#include "description/descriptionReader.h"
#include "description/screenDefinitions.h"

namespace description_test {
namespace {

namespace fs = std::filesystem;
using namespace description;

fs::path DigestFolder() { return LOADED_DIGESTS_DIR; }

std::vector<uint8_t> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything the load gives, written out member by member.
class Dump {
 public:
  Dump& operator<<(std::string_view text) {
    out_.append(text).push_back('|');
    return *this;
  }
  Dump& operator<<(int64_t n) { return *this << std::string_view(std::to_string(n)); }
  Dump& operator<<(const text::Real6& r) {
    for (const uint8_t b : r.Raw()) out_ += std::to_string(b) + ',';
    out_.push_back('|');
    return *this;
  }
  void Line() { out_.push_back('\n'); }
  const std::string& Text() const { return out_; }

 private:
  std::string out_;
};

void DumpField(Dump& d, DescriptionReader& reader, const ProgramDescription& p, const FieldDef& f) {
  d << std::string_view(f.prompt) << std::string_view(f.name) << std::string_view(f.defaultValue) << f.widthAndRequired << f.highLimit << f.lowLimit
    << f.highLimitMetric << f.lowLimitMetric << f.warningHigh << f.warningLow << f.warningHighMetric
    << f.warningLowMetric << f.unitsName.View() << f.unitsNameMetric.View() << f.choiceCount << f.choicesOffset
    << static_cast<int64_t>(f.choices.size());
  for (const auto& choice : f.choices) d << choice.code.View();
  d << f.column << f.row << f.helpOffset;
  d.Line();
  const auto help = ReadFieldHelp(reader, f);
  if (help) {
    for (const auto& line : help.Value()) d << line.View();
  } else {
    d << help.Error().message;
  }
  const auto choices = ReadChoiceDescriptions(reader, p, f);
  if (choices) {
    for (const auto& text : choices.Value()) d << text.View();
  } else {
    d << choices.Error().message;
  }
  d.Line();
}

void DumpScreen(Dump& d, DescriptionReader& reader, const ProgramDescription& p, const ScreenDef& s) {
  for (const auto& text : s.texts) d << text.text.View() << text.column << text.row;
  d << s.maxPages << s.maxAlternatives << s.fieldCount << s.screenNumber << s.sectionName.View()
    << s.interleavePages;
  for (size_t c = 0; c < s.cardIds.size(); ++c) d << s.cardIds[c].View() << s.cardFieldCounts[c];
  d << s.alternativeLabel.View() << s.pageLabel.View();
  for (const auto& rule : s.rules)
    for (const uint8_t b : rule.ruleBytes) d << b;
  d << s.ruleCount << s.shortInputCount << static_cast<int64_t>(s.fields.size());
  d.Line();
  for (const auto& field : s.fields) DumpField(d, reader, p, field);
}

std::string LoadedDump(const std::vector<uint8_t>& bytes) {
  DescriptionReader reader;
  reader.Open(std::make_unique<MemoryDescriptionFile>(bytes), "TEST.INP");
  platform::HeapBudget heap(size_t{256} << 20);
  Dump d;
  {
    auto loaded = LoadDescription(reader, heap);
    d << static_cast<int64_t>(heap.TotalBytes() - heap.TotalFree()) << reader.CurrentPosition();
    if (!loaded) {
      d << loaded.Error().message;
      d.Line();
      return d.Text();
    }
    const ProgramDescription& p = loaded.Value();
    d << p.title.View() << p.layoutNumber << p.screenCount << p.offsetBase << p.versionText.View()
      << p.freeFormatKind << p.hasMetricValues << p.hasWarningLimits << p.firstFieldLetterM << p.writeEmptyCards
      << p.dataExtension.View() << p.runProgram.View() << p.pauseAfterRun;
    for (const auto& line : p.descriptionLines) d << line.View();
    for (const auto& name : p.unitsNames) d << name.View();
    d << p.copyDefaultData << p.sectionCount << p.maxAlternativeLimit;
    for (const auto& section : p.sections) d << section.firstScreen << section.lastScreen;
    d.Line();
    for (const auto& screen : p.screens) DumpScreen(d, reader, p, screen);
  }
  // Every record's heap is given back with the description.
  d << static_cast<int64_t>(heap.TotalBytes() - heap.TotalFree());
  d.Line();
  return d.Text();
}

// The file as it stands, cut short at 32 places and spoilt (one byte
// inverted) at 32 places, all loaded in turn.
std::string AllDumps(const std::vector<uint8_t>& bytes) {
  std::string all = LoadedDump(bytes);
  constexpr size_t kPlaces = 32;
  for (size_t k = 0; k < kPlaces; ++k) {
    const size_t at = bytes.size() * k / kPlaces;
    all += LoadedDump(std::vector<uint8_t>(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at)));
    std::vector<uint8_t> spoilt = bytes;
    if (at < spoilt.size()) spoilt[at] ^= 0xFF;
    all += LoadedDump(spoilt);
  }
  return all;
}

// FNV-1a, 64 bits, as hexadecimal.
std::string Digest(std::string_view text) {
  uint64_t h = 14695981039346656037ull;
  for (const char c : text) {
    h ^= static_cast<uint8_t>(c);
    h *= 1099511628211ull;
  }
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
  return hex;
}

std::map<std::string, std::string> RecordedDigests() {
  std::map<std::string, std::string> recorded;
  std::ifstream in(DigestFolder() / "digests.txt");
  for (std::string name, digest; in >> name >> digest;) recorded[name] = digest;
  return recorded;
}

TEST(LoadedDigest, EveryFileLoadsAsRecorded) {
  const auto recorded = RecordedDigests();
  ASSERT_FALSE(recorded.empty()) << "no digests in " << DigestFolder();
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(DigestFolder()))
    if (entry.path().filename() != "digests.txt") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files.size(), recorded.size()) << "every file needs its digest, every digest its file";
  for (const auto& file : files) {
    const std::string name = file.filename().string();
    const auto it = recorded.find(name);
    const std::string digest = Digest(AllDumps(FileBytes(file)));
    EXPECT_TRUE(it != recorded.end() && it->second == digest) << name << " " << digest;
  }
}

}  // namespace
}  // namespace description_test
