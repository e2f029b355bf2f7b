// inpc export, import and diff: what import makes of what export writes is
// the file a save writes, for every sample data file and the tests' own; each
// thing import refuses, with its message and nothing written; diff on pairs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "data/inputData.h"
#include "data/pagesAndAlternatives.h"
#include "data/readDataFile.h"
#include "data/sections.h"
#include "description/descriptionFile.h"
#include "description/screenDefinitions.h"
#include "inpc/dataCommands.h"
#include "inpc/inpcCommands.h"
#include "inpcTestFiles.h"
#include "fileDialogues/saveDataFile.h"
#include "platform/machine.h"
#include "support/temporaryDirectory.h"
#include "ui/screenOutput.h"
#include "ui/toolkit.h"

namespace inpc_test {
namespace {

namespace fs = std::filesystem;

// Screen 1 takes the file name and five values; ROOMS rooms on two cards,
// a kind or a height required by the rules; NOTES two screens written page
// by page, the first with two fields of one name.
constexpr const char* kSource = R"(
[program]
title = "ROUND"
metricValues = true
dataExtension = "JOB"

[[screen]]
section = "JOB"
cards = [{ id = "J", fields = 6 }]
[[screen.text]]
text = "JOB"
row = 1
[[screen.field]]
name = "File"
width = 8
column = 20
row = 3
[[screen.field]]
name = "Title"
width = 20
column = 20
row = 4
[[screen.field]]
name = "Units"
width = 8
column = 20
row = 5
[[screen.field]]
name = "Four"
width = 8
column = 20
row = 6
[[screen.field]]
name = "Five"
width = 8
column = 20
row = 7
[[screen.field]]
name = "Code"
width = 4
column = 20
row = 8

[[screen]]
section = "ROOMS"
maxPages = 3
maxAlternatives = 2
alternativeLabel = "Case"
pageLabel = "Room"
cards = [{ id = "R1", fields = 2 }, { id = "R2", fields = 2 }]
[[screen.text]]
text = "ROOMS"
row = 1
[[screen.rule]]
require = [3]
[[screen.rule]]
require = [4]
[[screen.field]]
name = "Name"
width = 10
required = true
column = 20
row = 3
[[screen.field]]
name = "Area"
width = 6
column = 20
row = 4
low = 10
high = 100
lowMetric = 1
highMetric = 9
units = "ft2"
unitsMetric = "m2"
[[screen.field]]
name = "Kind"
width = 1
column = 20
row = 5
choices = [{ code = "A", description = "attic" }, { code = "B", description = "basement" }]
[[screen.field]]
name = "Height"
width = 4
column = 20
row = 6
low = 1
high = 20
lowMetric = 0.3
highMetric = 6

[[screen]]
section = "NOTES"
interleavePages = true
maxPages = 3
maxAlternatives = 2
cards = [{ id = "N", fields = 2 }]
[[screen.text]]
text = "NOTES"
row = 1
[[screen.field]]
name = "Note"
width = 10
column = 20
row = 3
[[screen.field]]
name = "Note"
width = 10
column = 20
row = 4

[[screen]]
interleavePages = true
maxPages = 3
maxAlternatives = 2
cards = [{ id = "S", fields = 1 }]
[[screen.text]]
text = "SIZES"
row = 1
[[screen.field]]
name = "Size"
width = 6
column = 20
row = 3
)";

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

std::string Source(const fs::path& path) { return ReadAll(path.string()); }

struct CommandRun {
  int exitCode = -1;
  std::string out, err;
};

using Command = int (*)(const std::vector<std::string>&, std::ostream&, std::ostream&);

CommandRun Call(Command command, const std::vector<std::string>& args) {
  CommandRun run;
  std::ostringstream out, err;
  run.exitCode = command(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// The bytes the input system's F4 writes after loading the file, as the
// editor loads it at start-up (drive C the test's directory).
std::string SavedByTheEditor(const std::vector<uint8_t>& descriptionBytes, const std::string& dataBytes,
                             const std::string& folder) {
  platform::Machine machine;
  machine.video.SetMode(3);
  ui::Toolkit tk(machine);
  ui::InitToolkit(tk);
  platform::DriveMap drives;
  drives.roots['C' - 'A'] = folder;
  machine.files = platform::DosFileSystem(drives);
  description::DescriptionReader reader;
  reader.Open(std::make_unique<description::MemoryDescriptionFile>(descriptionBytes), "TEST.INP");
  auto loaded = description::LoadDescription(reader, machine.heap);
  EXPECT_TRUE(loaded.Ok());
  const description::ProgramDescription description = std::move(loaded).Value();
  const std::string extension(description.dataExtension.View());
  root::RootBlock root = root::RootBlock::Name(machine.rootMemory);
  root.Set(root::RootBlock::dataDirectory, "C:\\");
  root.Set(root::RootBlock::dataFileName, "SAVED");
  const options::ProgramOptions options;
  data::InputData data(description, machine.heap, options, root);
  data::AddAlternative(data, description.copyDefaultData != 0, false);
  data::MarkSectionInUse(data, 1);
  data::ReadRequest request;
  request.fileName = "SAVED";
  const data::DataFileRead read = data::ReadDataFile(data, dataBytes, request);
  root.Set(root::RootBlock::metricUnits, read.metricUnits ? 1 : 0);
  EXPECT_TRUE(fileDialogues::SaveDataFile(tk, machine.files, data));
  const std::string saved = ReadAll(folder + "/SAVED." + extension);
  fs::remove(folder + "/SAVED." + extension);
  return saved;
}

struct DataCommandsTest : ::testing::Test {
  testing_support::TemporaryDirectory dir{"zerudaro-dataio"};
  std::vector<uint8_t> descriptionBytes = inpc::CompileToBytes(kSource, "ROUND.toml");
  std::string description = dir / "ROUND.INP";

  void SetUp() override { Put(description, std::string(descriptionBytes.begin(), descriptionBytes.end())); }

  // A data file of the lines given, each ended by CR LF.
  std::string DataFile(const std::string& name, const std::vector<std::string>& lines) const {
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    Put(dir / name, text);
    return dir / name;
  }
};

// A data file that passes the check: two cases, notes page by page.
const std::vector<std::string> kGoodFile = {
    "JOB - 1", "J/HOUSE", "J/", "J/", "J/", "J/", "ROOMS - 1", "R1/KITCHEN/50", "R2/A/3", "R1/HALL/20",
    "R2/B",    "NOTES - 1", "N/a/b", "S/10", "N/c", "S/11", "ROOMS - 2", "R1/ATTIC/30", "R2/A/2"};

// import(export(F)) for every sample data file, the fuzz seeds of the data
// file and data files of the tests' own description, in JSON and CSV: the
// bytes F4 writes after loading F.
TEST_F(DataCommandsTest, ImportOfExportIsWhatASaveWrites) {
  struct Sample {
    std::string description;  // compiled from examples/NAME.toml; empty: the test's own
    std::string data;
  };
  std::vector<Sample> samples;
  for (const auto& entry : fs::directory_iterator(ExamplesDir() + "/data")) {
    const std::string stem = entry.path().stem().string();
    samples.push_back({stem.substr(0, stem.find_first_of("0123456789")), entry.path().string()});
  }
  for (const auto& entry : fs::directory_iterator(fs::path(ExamplesDir()).parent_path() / "fuzz" / "dataFile_corpus"))
    samples.push_back({"LOADS", entry.path().string()});
  samples.push_back({"", DataFile("GOOD.JOB", kGoodFile)});
  // Metric, a comment, a card of no screen, a page past the last, values
  // with blanks and a second card missing, an empty case, long values.
  samples.push_back({"", DataFile("ODD.JOB", {"JOB - 1", "J/X", "J/12/S", "CC/ comment", "ROOMS - 1", "R1/ A /5",
                                              "R9/lost", "R1/B/6", "R1/C/7", "R1/D/8", "R2//1", "NOTES - 2", "S/3",
                                              "ROOMS - 2", "R1/" + std::string(90, 'x') + "/1"})});
  ASSERT_GE(samples.size(), 5u);
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.data);
    std::string descriptionPath = description;
    std::vector<uint8_t> bytes = descriptionBytes;
    if (!sample.description.empty()) {
      bytes = inpc::CompileToBytes(Source(ExamplesDir() + "/" + sample.description + ".toml"), sample.description + ".toml");
      descriptionPath = dir / (sample.description + ".INP");
      Put(descriptionPath, std::string(bytes.begin(), bytes.end()));
    }
    const std::string expected = SavedByTheEditor(bytes, ReadAll(sample.data), dir.Path());
    ASSERT_FALSE(expected.empty());
    for (const std::string format : {"json", "csv"}) {
      SCOPED_TRACE(format);
      const std::string exported = dir / ("EXPORTED." + format);
      const CommandRun out = Call(inpc::RunExportCommand, {descriptionPath, sample.data, "--format", format, "-o", exported});
      ASSERT_EQ(out.exitCode, 0) << out.err;
      const std::string imported = dir / "IMPORTED.DAT";
      const CommandRun in = Call(inpc::RunImportCommand, {descriptionPath, exported, "--no-check", "-o", imported});
      ASSERT_EQ(in.exitCode, 0) << in.err;
      EXPECT_EQ(ReadAll(imported), expected);
    }
  }
}

TEST_F(DataCommandsTest, ExportFormsOfASmallFile) {
  const std::string path = DataFile("SMALL.JOB", {"JOB - 1", "J/A, \"B\"", "J/12/S", "ROOMS - 1", "R1/K/5", "R2//3"});
  const CommandRun json = Call(inpc::RunExportCommand, {description, path});
  EXPECT_EQ(json.exitCode, 0) << json.err;
  EXPECT_EQ(json.out, R"({
  "program": "ROUND",
  "units": "SI Metric",
  "screens": [
    {"screen": 1, "title": "JOB", "section": "JOB",
      "alternatives": [
        {"alternative": 1,
          "pages": [
            {"page": 1,
              "values": [
                {"field": 2, "name": "Title", "value": "A, \"B\""},
                {"field": 3, "name": "Units", "value": "12"},
                {"field": 4, "name": "Four", "value": ""},
                {"field": 5, "name": "Five", "value": ""},
                {"field": 6, "name": "Code", "value": ""}
              ]}
          ]}
      ]},
    {"screen": 2, "title": "ROOMS", "section": "ROOMS",
      "alternatives": [
        {"alternative": 1,
          "pages": [
            {"page": 1,
              "values": [
                {"field": 1, "name": "Name", "value": "K"},
                {"field": 2, "name": "Area", "value": "5", "units": "m2"},
                {"field": 3, "name": "Kind", "value": ""},
                {"field": 4, "name": "Height", "value": "3"}
              ]}
          ]}
      ]}
  ]
}
)");
  const CommandRun csv = Call(inpc::RunExportCommand, {description, path, "--format=csv"});
  EXPECT_EQ(csv.out,
            "screen,title,alternative,page,field,name,value,units\r\n"
            "0,,,,,unit system,SI Metric,\r\n"
            "1,JOB,1,1,2,Title,\"A, \"\"B\"\"\",\r\n"
            "1,JOB,1,1,3,Units,12,\r\n"
            "1,JOB,1,1,4,Four,,\r\n"
            "1,JOB,1,1,5,Five,,\r\n"
            "1,JOB,1,1,6,Code,,\r\n"
            "2,ROOMS,1,1,1,Name,K,\r\n"
            "2,ROOMS,1,1,2,Area,5,m2\r\n"
            "2,ROOMS,1,1,3,Kind,,\r\n"
            "2,ROOMS,1,1,4,Height,3,\r\n");
  const std::string expectedLines =
      "unit system = SI Metric\n"
      "screen 1 JOB / alt 1 / page 1 / Title = A, \"B\"\n"
      "screen 1 JOB / alt 1 / page 1 / Units = 12\n"
      "screen 2 ROOMS / case 1 / room 1 / Name = K\n"
      "screen 2 ROOMS / case 1 / room 1 / Area = 5 m2\n"
      "screen 2 ROOMS / case 1 / room 1 / Height = 3\n";
  // The same file gives the same text, also when only its comments differ.
  const std::string commented = DataFile("COMMENTED.JOB", {"CC/ first", "JOB - 1", "J/A, \"B\"", "J/12/S", "CC/ rooms",
                                                           "ROOMS - 1", "R1/K/5", "R2//3"});
  for (const std::string& file : {path, path, commented}) {
    const CommandRun lines = Call(inpc::RunExportCommand, {description, file, "--format", "lines"});
    EXPECT_EQ(lines.out, expectedLines);
  }

  // The output never takes the input's place.
  const std::string before = ReadAll(path);
  const CommandRun over = Call(inpc::RunExportCommand, {description, path, "-o", path});
  EXPECT_EQ(over.exitCode, 1);
  EXPECT_EQ(over.err, "inpc: " + path + ": cannot write it: it is the input file\n");
  EXPECT_EQ(ReadAll(path), before);
}

// A value changed in the JSON changes its card and nothing else.
TEST_F(DataCommandsTest, AChangedValueChangesExactlyItsCard) {
  const std::string path = DataFile("GOOD.JOB", kGoodFile);
  const std::string json = dir / "GOOD.json";
  ASSERT_EQ(Call(inpc::RunExportCommand, {description, path, "-o", json}).exitCode, 0);
  std::string text = ReadAll(json);
  const std::string before = R"({"field": 2, "name": "Area", "value": "20", "units": "ft2"})";
  const size_t at = text.find(before);
  ASSERT_NE(at, std::string::npos) << text;
  text.replace(at, before.size(), R"({"field": 2, "name": "Area", "value": "25", "units": "ft2"})");
  Put(json, text);
  const CommandRun run = Call(inpc::RunImportCommand, {description, json, "-o", dir / "CHANGED.JOB"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  std::string expected = SavedByTheEditor(descriptionBytes, ReadAll(path), dir.Path());
  const size_t card = expected.find("R1/HALL/20\r\n");
  ASSERT_NE(card, std::string::npos);
  expected.replace(card, 12, "R1/HALL/25\r\n");
  EXPECT_EQ(ReadAll(dir / "CHANGED.JOB"), expected);
}

// JSON and CSV name fields by number or by name, leave out what is empty,
// and say the unit system.
TEST_F(DataCommandsTest, ImportByNameAndNumberInBothForms) {
  const std::string json = R"({"units": "si metric", "screens": [
    {"screen": 2, "alternatives": [{"pages": [{"values": [
      {"name": "name", "value": "K"}, {"field": 2, "value": 5}, {"name": "Height", "value": null}, {"field": 3, "value": "A"}]}]}]},
    {"alternatives": [], "screen": 4, "extra": [1, {"a": [true]}]}]})";
  const std::string csv =
      "\xEF\xBB\xBFvalue,name,screen,page,alternative\r\n"
      "SI Metric,unit system,0,,\r\n"
      "K,Name,2,1,1\r\n"
      "5,Area,2,,\n"
      "A,Kind,2,1,1\r\n";
  // The numbers after what they number, the values of one page in two places.
  const std::string reversed = R"({"screens": [
    {"alternatives": [{"pages": [{"values": [{"value": "K", "field": 1}], "page": 1}], "alternative": 1}], "screen": 2},
    {"screen": 2, "alternatives": [{"alternative": 1, "pages": [{"page": 1, "values": [{"value": "5", "field": 2}]}]}]},
    {"screen": 2, "alternatives": [{"pages": [{"page": 1, "values": [{"value": "A", "field": 3}]}], "alternative": 1}]}],
    "units": "SI Metric"})";
  const std::string expected = "JOB - 1\r\nJ/\r\nJ//S\r\nJ/\r\nJ/\r\nJ/\r\nROOMS - 1\r\nR1/K/5\r\nR2/A\r\n\x1A";
  for (const std::string& text : {json, csv, reversed}) {
    SCOPED_TRACE(text);
    Put(dir / "IN.TXT", text);
    const CommandRun run = Call(inpc::RunImportCommand, {description, dir / "IN.TXT"});
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, expected);
  }
}

// Each thing import refuses: its message at its line, exit 1, nothing written.
TEST_F(DataCommandsTest, WhatImportRefusesWritesNothing) {
  struct Case {
    const char* name;
    std::string input;
    std::vector<std::string> options;
    std::string expected;  // "@" stands for the input's path
  };
  auto room = [](const std::string& values) {
    return "{\"screens\": [{\"screen\": 2, \"alternatives\": [{\"alternative\": 1, \"pages\": [{\"page\": 1, \"values\":\n" +
           values + "}]}]}]}";
  };
  const std::string good = R"({"field": 1, "value": "K"}, {"field": 2, "value": "50"}, {"field": 3, "value": "A"}])";
  const std::vector<Case> cases = {
      {"slash", room(R"([{"field": 1, "value": "K/2"}, {"field": 3, "value": "A"}])"), {},
       "@:2: screen 2 ROOMS, case 1, room 1, field 1 Name: the value holds \"/\", which cannot stand in a card\n"},
      {"carriage return", room(R"([{"field": 1, "value": "K\r"}])"), {"--no-check"},
       "@:2: screen 2 ROOMS, case 1, room 1, field 1 Name: the value holds a carriage return, which cannot stand in a card\n"},
      {"line feed", room(R"([{"field": 1, "value": "K\n"}])"), {},
       "@:2: screen 2 ROOMS, case 1, room 1, field 1 Name: the value holds a line feed, which cannot stand in a card\n"},
      // Both as the escape and as the glyph that export writes for the byte.
      {"end-of-file byte", room("[{\"field\": 1, \"value\": \"K\\u001a\"},\n{\"field\": 2, \"value\": \"\xE2\x86\x92\"}]"), {},
       "@:2: screen 2 ROOMS, case 1, room 1, field 1 Name: the value holds the end-of-file byte 0x1A, which cannot stand in a card\n"
       "@:3: screen 2 ROOMS, case 1, room 1, field 2 Area: the value holds the end-of-file byte 0x1A, which cannot stand in a card\n"},
      {"not in the code page", room("[{\"field\": 1, \"value\": \"\xE2\x82\xAC\"}]"), {},
       "@:2: screen 2 ROOMS, case 1, room 1, field 1 Name: \"\xE2\x82\xAC\" has no place in code page 437\n"},
      {"too long", room("[{\"field\": 1, \"value\": \"" + std::string(81, 'x') + "\"}]"), {},
       "@:2: screen 2 ROOMS, case 1, room 1, field 1 Name: the value is longer than 80 characters\n"},
      {"unknown screen", R"({"screens": [{"screen": 9}]})", {}, "@:1: screen 9: the description has screens 1 to 4\n"},
      {"unknown field", room(R"([{"field": 7, "value": "K"}])"), {}, "@:2: screen 2 ROOMS: no field 7 (the screen has 4)\n"},
      {"unknown name", room(R"([{"name": "Width", "value": "K"}])"), {}, "@:2: screen 2 ROOMS: no field named \"Width\"\n"},
      {"name not unique",
       R"({"screens": [{"screen": 3, "alternatives": [{"pages": [{"values": [{"name": "Note", "value": "x"}]}]}]}]})", {},
       "@:1: screen 3 NOTES: the name \"Note\" is not unique on the screen (fields 1, 2): give the field's number\n"},
      {"alternative beyond", R"({"screens": [{"screen": 2, "alternatives": [{"alternative": 3}]}]})", {},
       "@:1: screen 2 ROOMS: case 3 is beyond the 2 the screen holds\n"},
      {"page beyond", R"({"screens": [{"screen": 2, "alternatives": [{"pages": [{"page": 4}]}]}]})", {},
       "@:1: screen 2 ROOMS, case 1: room 4 is beyond the 3 the screen holds\n"},
      {"given twice", room(R"([{"field": 1, "value": "K"},
{"name": "Name", "value": "L"}])"), {},
       "@:3: screen 2 ROOMS, case 1, room 1, field 1 Name: given twice (also on line 2)\n"},
      {"unit system", R"({"units": "Imperial"})", {}, "@:1: the unit system \"Imperial\" is neither \"English\" nor \"SI Metric\"\n"},
      {"JSON syntax", "{\"screens\": [\n{\"screen\": 2,}]}", {}, "@:2: expected a member's name in quotes\n"},
      {"CSV quote", "screen,field,value\r\n2,1,\"K\r\n", {}, "@:2: a quoted field without its closing quote\n"},
      {"CSV columns", "screen,value\r\n2,K\r\n", {},
       "@:1: the header row names no \"screen\", \"field\" or \"name\", and \"value\" columns: "
       "screen,title,alternative,page,field,name,value,units\n"},
      // The checks of F10, in inpc check's form at the lines of the input.
      {"low limit", room(R"([{"field": 1, "value": "K"},
{"field": 2, "value": "5"}, {"field": 3, "value": "A"}])"), {},
       "@:3: screen 2 ROOMS, case 1, room 1, field 2 Area: LOW LIMIT OF 10 EXCEEDED.\n"},
      // The file holds the page after an empty one as the first, and so does
      // the check.
      {"a page after an empty one",
       "{\"screens\": [{\"screen\": 2, \"alternatives\": [{\"pages\": [{\"page\": 1}, {\"page\": 2, \"values\": [\n"
       "{\"field\": 1, \"value\": \"K\"}, {\"field\": 3, \"value\": \"A\"},\n{\"field\": 2, \"value\": \"5\"}]}]}]}]}", {},
       "@:3: screen 2 ROOMS, case 1, room 1, field 2 Area: LOW LIMIT OF 10 EXCEEDED.\n"},
      // A value left out is empty, at the line of its page.
      {"required", room(R"([{"field": 2, "value": "50"}, {"field": 3, "value": "A"}])"), {},
       "@:1: screen 2 ROOMS, case 1, room 1, field 1 Name: Name IS REQUIRED.\n"},
      {"rules", "{\"screens\": [{\"screen\": 2, \"alternatives\": [{\"alternative\": 1, \"pages\": [\n{\"page\": 1, \"values\": "
                "[{\"field\": 1, \"value\": \"K\"}]}]}]}]}", {},
       "@:2: screen 2 ROOMS, case 1, room 1: One of the possible input rules has not been met.\n"
       "@:2:   rule 1 of 2: needs filled: field 3 Kind (empty)\n"
       "@:2:   rule 2 of 2: needs filled: field 4 Height (empty)\n"},
      {"CSV screen 0", "screen,field,value\r\n0,3,SI Metric\r\n", {},
       "@:2: screen 0 holds only the unit system, named \"unit system\"\n"},
      {"CSV number", "screen,alternative,page,field,value\r\n2,1,one,1,K\r\n", {},
       "@:2: the page \"one\" is not a whole number\n"},
      {"metric file", "screen,name,value\r\n0,unit system,SI Metric\r\n2,Name,K\r\n2,Area,50\r\n2,Kind,A\r\n", {},
       "@:4: screen 2 ROOMS, case 1, room 1, field 2 Area: HIGH LIMIT OF 9 EXCEEDED.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string input = dir / "IN.TXT";
    Put(input, c.input);
    const std::string output = dir / "OUT.JOB";
    std::vector<std::string> args = {description, input, "-o", output};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CommandRun run = Call(inpc::RunImportCommand, args);
    std::string expected;
    for (const char ch : c.expected) expected += ch == '@' ? input : std::string(1, ch);
    EXPECT_EQ(run.err, expected);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_FALSE(fs::exists(output));
    EXPECT_EQ(run.out, "");
  }
  // What only the checks stop is written with --no-check, as F4 saves it.
  Put(dir / "IN.TXT", room(R"([{"field": 2, "value": "5"}])"));
  const CommandRun run = Call(inpc::RunImportCommand, {description, dir / "IN.TXT", "--no-check", "-o", dir / "OUT.JOB"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ReadAll(dir / "OUT.JOB"), "JOB - 1\r\nJ/\r\nJ/\r\nJ/\r\nJ/\r\nJ/\r\nROOMS - 1\r\nR1//5\r\n\x1A");
  EXPECT_EQ(Call(inpc::RunImportCommand, {description, good}).exitCode, 2);
}

TEST_F(DataCommandsTest, DiffOfPairs) {
  struct Case {
    const char* name;
    std::vector<std::string> b;  // kGoodFile changed
    std::string expected;        // "@" stands for B's path, "%" for A's
  };
  auto changed = [](std::vector<std::pair<size_t, std::string>> edits, std::vector<std::string> file = kGoodFile) {
    for (auto it = edits.rbegin(); it != edits.rend(); ++it) {
      if (it->second.empty()) {
        file.erase(file.begin() + static_cast<std::ptrdiff_t>(it->first));
      } else if (it->second.front() == '+') {
        file.insert(file.begin() + static_cast<std::ptrdiff_t>(it->first), it->second.substr(1));
      } else {
        file[it->first] = it->second;
      }
    }
    return file;
  };
  const std::vector<Case> cases = {
      {"same", kGoodFile, ""},
      {"only comments and a missing card", changed({{0, "+CC/ made by hand"}, {12, "+CC/ notes"}}), ""},
      {"one value", changed({{9, "R1/HALL/25"}}),
       "@:10: screen 2 ROOMS, case 1, room 2, field 2 Area: 20 -> 25\n"},
      {"a value emptied and one filled", changed({{10, "R2//4"}}),
       "@:11: screen 2 ROOMS, case 1, room 2, field 3 Kind: B -> (empty)\n"
       "@:11: screen 2 ROOMS, case 1, room 2, field 4 Height: (empty) -> 4\n"},
      {"a page added", changed({{11, "+R1/CELLAR/10"}, {11, "+R2/B"}}), "@:12: screen 2 ROOMS, case 1, room 3: only in B\n"},
      {"a whole alternative", changed({{16, ""}, {17, ""}, {18, ""}}), "%:18: screen 2 ROOMS, case 2: only in A\n"},
      {"units", changed({{2, "J//S"}}), "@:3: unit system: English -> SI Metric\n"},
  };
  const std::string a = DataFile("A.JOB", kGoodFile);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string b = DataFile("B.JOB", c.b);
    const CommandRun run = Call(inpc::RunDiffCommand, {description, a, b});
    std::string expected;
    for (const char ch : c.expected) expected += ch == '@' ? b : ch == '%' ? a : std::string(1, ch);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, c.expected.empty() ? 0 : 1);
  }
  const std::string b = DataFile("B.JOB", changed({{9, "R1/HALL/25"}, {2, "J//S"}}));
  const CommandRun json = Call(inpc::RunDiffCommand, {description, a, b, "--json"});
  EXPECT_EQ(json.out, "{\"file\":\"" + b + "\",\"line\":3,\"kind\":\"units\",\"a\":\"English\",\"b\":\"SI Metric\"}\n"
                      "{\"file\":\"" + b + "\",\"line\":10,\"kind\":\"value\",\"screen\":2,\"screenTitle\":\"ROOMS\","
                      "\"alternative\":1,\"page\":2,\"field\":2,\"fieldName\":\"Area\",\"a\":\"20\",\"b\":\"25\"}\n");
  EXPECT_EQ(Call(inpc::RunDiffCommand, {description, a, dir / "NONE.JOB"}).exitCode, 2);
  EXPECT_EQ(Call(inpc::RunDiffCommand, {description, a}).exitCode, 2);
}

// Differences that cannot be written are no verdict: diff says so.
TEST_F(DataCommandsTest, DiffToAnOutputThatCannotBeWrittenIsTold) {
  std::vector<std::string> changed = kGoodFile;
  changed[9] = "R1/HALL/25";
  const std::string a = DataFile("A.JOB", kGoodFile), b = DataFile("B.JOB", changed);
  std::ostringstream out, err;
  out.setstate(std::ios::badbit);
  EXPECT_EQ(inpc::RunDiffCommand({description, a, b}, out, err), 2);
  EXPECT_EQ(err.str(), "inpc: cannot write to the standard output\n");
}

}  // namespace
}  // namespace inpc_test
