// inpc check over small data files of a small description: each kind of
// fault with its line, the limit-override code, the unit systems, the exit
// codes and the order of the output with files checked at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "checkFixture.h"

namespace inpc_test {
namespace {

// "@" in an expected text stands for the file's path.
std::string At(const std::string& expected, const std::string& path) {
  // Copying character by character means that an @ within the path itself is not replaced again.
  std::string text;
  for (const char c : expected) text += c == '@' ? path : std::string(1, c);
  return text;
}

// One row of the table: units, code and lines make the data file, options follow the file on the
// command line, and an empty expected text also means exit code 0.
struct Case {
  const char* name;
  std::string units;  // screen 1's field 3
  std::string code;   // screen 1's field 6
  std::vector<std::string> lines;
  std::vector<std::string> options;
  std::string expected;
};

TEST_F(CheckCommandTest, EachKindOfFaultWithItsLine) {
  const std::vector<Case> cases = {
      {"passes", "", "", {"ROOMS - 1", "R1/KITCHEN/50", "R2/A/3"}, {}, ""},
      {"invalid number", "", "", {"ROOMS - 1", "R1/KITCHEN/12A", "R2/A/3"}, {},
       "@:8: screen 2 ROOMS, case 1, room 1, field 2 Area: INVALID CHARACTER IN NUMERIC INPUT.    ENTER : 10 TO 100\n"},
      // A comment still counts as a line; the second case's second room.
      {"low limit", "", "",
       {"ROOMS - 1", "R1/A/50", "R2/A/3", "ROOMS - 2", "R1/B/50", "R2/A/3", "CC/ the small one", "R1/C/5", "R2/B/3"}, {},
       "@:14: screen 2 ROOMS, case 2, room 2, field 2 Area: LOW LIMIT OF 10 EXCEEDED.\n"},
      // Each value at the line of its own card.
      {"high limits", "", "", {"ROOMS - 1", "R1/K/150", "R2/A/30"}, {},
       "@:8: screen 2 ROOMS, case 1, room 1, field 2 Area: HIGH LIMIT OF 100 EXCEEDED.\n"
       "@:9: screen 2 ROOMS, case 1, room 1, field 4 Height: HIGH LIMIT OF 20 EXCEEDED.\n"},
      {"choice", "", "", {"ROOMS - 1", "R1/K/50", "R2/C/3"}, {},
       "@:9: screen 2 ROOMS, case 1, room 1, field 3 Kind: INVALID INPUT.  PRESS 'F3' FOR CHOICES.\n"},
      {"required", "", "", {"ROOMS - 1", "R1//50", "R2/A/3"}, {},
       "@:8: screen 2 ROOMS, case 1, room 1, field 1 Name: Name IS REQUIRED.\n"},
      {"rule group", "", "", {"ROOMS - 1", "R1/K/50"}, {},
       "@:8: screen 2 ROOMS, case 1, room 1: One of the possible input rules has not been met.\n"
       "@:8:   rule 1 of 2: needs filled: field 3 Kind (empty)\n"
       "@:8:   rule 2 of 2: needs filled: field 4 Height (empty)\n"},
      {"bad card", "", "", {"ROOMS - 1", "R1/K/50", "R2/A/3", "R9/lost", "X/" + std::string(90, 'x')}, {},
       "@:10: An error was detected in the data file, most likely an invalid card number: R9/lost\n"
       "@:11: An error was detected in the data file, most likely an invalid card number: X/" +
           std::string(78, 'x') + "...\n"},
      // A mistyped first card once: the page's second card right after it,
      // left out with it, is not reported again; the next page is read.
      {"mistyped first card", "", "", {"ROOMS - 1", "R9/K/50", "R2/A/3", "R1/B/150", "R2/A/3"}, {},
       "@:8: An error was detected in the data file, most likely an invalid card number: R9/K/50\n"
       "@:10: screen 2 ROOMS, case 1, room 1, field 2 Area: HIGH LIMIT OF 100 EXCEEDED.\n"},
      // Limits and numbers pass; choices are still checked.
      {"override code", "", "+KQW", {"ROOMS - 1", "R1/K/150", "R2/C/abc"}, {},
       "@:9: screen 2 ROOMS, case 1, room 1, field 3 Kind: INVALID INPUT.  PRESS 'F3' FOR CHOICES.\n"},
      {"metric by the file", "/S", "", {"ROOMS - 1", "R1/K/50", "R2/A/3"}, {},
       "@:8: screen 2 ROOMS, case 1, room 1, field 2 Area: HIGH LIMIT OF 9 EXCEEDED.\n"},
      {"metric by the option", "", "", {"ROOMS - 1", "R1/K/50", "R2/A/0.2"}, {"--units", "metric"},
       "@:8: screen 2 ROOMS, case 1, room 1, field 2 Area: HIGH LIMIT OF 9 EXCEEDED.\n"
       "@:9: screen 2 ROOMS, case 1, room 1, field 4 Height: LOW LIMIT OF 0.3 EXCEEDED.\n"},
      {"english by the option", "/S", "", {"ROOMS - 1", "R1/K/50", "R2/A/3"}, {"--units=english"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = DataFile("CASE.JOB", c.units, c.code, c.lines);
    std::vector<std::string> args = {description, path};
    args.insert(args.end(), c.options.begin(), c.options.end());
    const CheckRun run = Check(args);
    EXPECT_EQ(run.out, At(c.expected, path));
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.exitCode, c.expected.empty() ? 0 : 1);
  }
}

TEST_F(CheckCommandTest, JsonObjectsForOtherTools) {
  const std::string path = DataFile("J.JOB", "", "", {"ROOMS - 1", "R1/K/50", "R9/x\"\x82", "R1/K/150", "R2/A"});
  const CheckRun run = Check({"--json", description, path});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out,
            At("{\"file\":\"@\",\"line\":8,\"kind\":\"rules\",\"screen\":2,\"screenTitle\":\"ROOMS\",\"alternative\":1,"
               "\"alternativeLabel\":\"case\",\"page\":1,\"pageLabel\":\"room\",\"message\":\"One of the possible input "
               "rules has not been met.\",\"rules\":[{\"needsFilled\":[{\"field\":3,\"name\":\"Kind\",\"filled\":false}],"
               "\"needsEmpty\":[]},{\"needsFilled\":[{\"field\":4,\"name\":\"Height\",\"filled\":false}],"
               "\"needsEmpty\":[]}]}\n"
               "{\"file\":\"@\",\"line\":9,\"kind\":\"card\",\"message\":\"An error was detected in the data file, most "
               "likely an invalid card number: R9/x\\\"\xc3\xa9\",\"text\":\"R9/x\\\"\xc3\xa9\"}\n"
               "{\"file\":\"@\",\"line\":10,\"kind\":\"field\",\"screen\":2,\"screenTitle\":\"ROOMS\",\"alternative\":1,"
               "\"alternativeLabel\":\"case\",\"page\":2,\"pageLabel\":\"room\",\"field\":2,\"fieldName\":\"Area\","
               "\"message\":\"HIGH LIMIT OF 100 EXCEEDED.\"}\n",
               path));
}

// Files checked at once come out in the order of the arguments, each as it
// does alone; a file that cannot be read is named and the others still
// checked.
TEST(CheckJobs, AsManyAsTheFilesNeed) {
  const auto files = [](size_t count, uint64_t bytes) { return std::vector<uint64_t>(count, bytes); };
  const struct {
    std::vector<uint64_t> files;
    size_t most, jobs;
  } cases[] = {
      {files(8, 500), 16, 1},         // a handful of small files: no thread of their own
      {files(15, 4096), 16, 1},       // under 64 KiB in all
      {files(16, 4096), 16, 1},       // 64 KiB: one job's work
      {files(1000, 500), 16, 16},     // many small files: every processor
      {files(1000, 500), 4, 4},       // no more than asked for
      {files(3, 20 << 20), 16, 3},    // a few large files: one each
      {files(1, 0), 16, 1},
      {{}, 16, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(inpc::JobsFor(c.files, c.most), c.jobs) << c.files.size() << " files";
}

// Where the sizes are not looked up, any sizes give every job asked for.
TEST(CheckJobs, SizesLookedUpOnlyWhereTheyCount) {
  const struct {
    size_t files, most;
    bool depend;
  } cases[] = {
      {8, 16, true}, {255, 16, true}, {256, 16, false}, {1000, 16, false}, {63, 4, true}, {64, 4, false}, {0, 1, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(inpc::JobsDependOnSizes(c.files, c.most), c.depend) << c.files << " files, " << c.most;
    if (!c.depend) {
      EXPECT_EQ(inpc::JobsFor(std::vector<uint64_t>(c.files, 0), c.most), c.most) << c.files << " files";
    }
  }
}

TEST_F(CheckCommandTest, FilesAtOnceInArgumentOrderAndExitCodes) {
  std::vector<std::string> args = {description};
  std::string expected;
  for (int i = 0; i < 24; ++i) {
    const std::string name = "F" + std::to_string(i) + ".JOB";
    const bool faulty = i % 3 == 1;
    // A long comment at the end makes the files enough work for a thread each.
    const std::string path =
        DataFile(name, "", "", {"ROOMS - 1", faulty ? "R1/K/5" : "R1/K/50", "R2/A/3", "CC/" + std::string(70000, 'c')});
    args.push_back(path);
    if (faulty) expected += path + ":8: screen 2 ROOMS, case 1, room 1, field 2 Area: LOW LIMIT OF 10 EXCEEDED.\n";
  }
  for (const char* jobs : {"-j1", "-j4", "-j30"}) {
    SCOPED_TRACE(jobs);
    auto withJobs = args;
    withJobs.push_back(jobs);
    const CheckRun run = Check(withJobs);
    EXPECT_EQ(run.out, expected);
    EXPECT_EQ(run.exitCode, 1);
  }

  const std::string good = args[1];
  const std::string missing = dir / "NONE.JOB";
  const CheckRun unreadable = Check({description, missing, good, "-j", "2"});
  EXPECT_EQ(unreadable.exitCode, 2);
  EXPECT_NE(unreadable.err.find("inpc: " + missing + ": cannot open it"), std::string::npos) << unreadable.err;
  EXPECT_EQ(unreadable.out, "");

  // A directory is no file to read (reading one used to end inpc).
  const CheckRun directory = Check({description, dir.Path(), good});
  EXPECT_EQ(directory.exitCode, 2);
  EXPECT_EQ(directory.err, "inpc: " + dir.Path() + ": cannot read it: it is a directory\n");

  const CheckRun noDescription = Check({dir / "NONE.INP", good});
  EXPECT_EQ(noDescription.exitCode, 2);
  EXPECT_NE(noDescription.err.find(dir / "NONE.INP"), std::string::npos) << noDescription.err;

  Put(dir / "BROKEN.INP", "not a description");
  const CheckRun broken = Check({dir / "BROKEN.INP", good});
  EXPECT_EQ(broken.exitCode, 2);
  EXPECT_NE(broken.err.find("BROKEN.INP"), std::string::npos) << broken.err;

  for (const std::vector<std::string>& wrong : std::vector<std::vector<std::string>>{
           {description}, {description, good, "--units", "imperial"}, {description, good, "-j", "0"}, {"--frobnicate"}}) {
    const CheckRun run = Check(wrong);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("Try 'inpc --help'."), std::string::npos) << run.err;
  }
}

// Faults that cannot be written (a full disk, a closed pipe) are no verdict:
// the check says so and ends as when a file cannot be read.
TEST_F(CheckCommandTest, AnOutputThatCannotBeWrittenIsTold) {
  const std::string file = DataFile("FULL.JOB", "", "", {"ROOMS - 1", "R1/KITCHEN/5", "R2/A/3"});
  std::ostringstream out, err;
  out.setstate(std::ios::badbit);
  EXPECT_EQ(inpc::RunCheckCommand({description, file}, out, err), inpc::kCheckUnreadable);
  EXPECT_EQ(err.str(), "inpc: cannot write to the standard output\n");
}

}  // namespace
}  // namespace inpc_test
