// inpc check on the built samples: their data files pass, and a copy of
// the main sample's with a fault of each kind gives exactly these lines.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "headlessRun.h"
#include "support/temporaryDirectory.h"

namespace {

namespace fs = std::filesystem;

// Runs the inpc program through the shell in a temporary directory and compares its exit code and
// its two output streams with what is expected. Check does one run and fills an Answer; Replace
// puts the faults into a copy of a sample's text. The expected report quotes line numbers and
// values, so it depends on the sample's content and on each inserted line.
struct Answer {
  int exitCode = -1;
  std::string out, err;
};

// inpc check in `directory` with the names given, so that the output names
// them as they were typed.
Answer Check(const fs::path& directory, const std::string& arguments) {
  Answer answer;
  // The pipe carries standard output alone, so the error output goes to a file to be kept apart.
  // The path must be absolute, because the shell opens it after the cd.
  const fs::path errPath = directory / "check.err";
  // The arguments stay unquoted so that the shell splits them into names and options. The paths
  // stand in single quotes and must not contain one.
  const std::string command = "cd '" + directory.string() + "' && '" + INPC_PROGRAM + "' check " + arguments +
                              " 2>'" + errPath.string() + "' </dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return answer;
  char chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) answer.out.append(chunk, n);
  // Waits for the command to end, so check.err is complete when it is read below.
  const int status = pclose(pipe);
  // A shell ended by a signal has no exit code and gives -1, as does a pipe that could not be
  // opened.
  answer.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  answer.err = e2e::ReadAll(errPath);
  return answer;
}

// Changes the first occurrence only. ASSERT_NE needs a void function and leaves just this one, so
// the test goes on after a text that wasn't found.
void Replace(std::string& text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

TEST(InpcCheck, SamplesPassAndAFaultyCopyReportsEveryFault) {
  testing_support::TemporaryDirectory dir{"zerudaro-inpc-check"};
  const fs::path examples = ZERUDARO_EXAMPLES_DIR;
  for (const char* name : {"LOADS.INP", "LOADS1.LDS", "RATES.INP", "RATES1.TOD"})
    fs::copy_file(examples / name, dir / name);

  const Answer loads = Check(dir.Path(), "LOADS.INP LOADS1.LDS");
  EXPECT_EQ(loads.exitCode, 0) << loads.out << loads.err;
  EXPECT_EQ(loads.out + loads.err, "");
  const Answer rates = Check(dir.Path(), "RATES.INP RATES1.TOD");
  EXPECT_EQ(rates.exitCode, 0) << rates.out << rates.err;
  EXPECT_EQ(rates.out + rates.err, "");

  std::string faulty = e2e::ReadAll(dir / "LOADS1.LDS");
  Replace(faulty, "PROJECT - 1", "PROJECT - 1\nCC/ a copy with faults");
  Replace(faulty, "WALL/NORTH WALL/N/1200/", "WALL/NORTH WALL/N/0/");
  Replace(faulty, "GLS1/SOUTH GLASS/S/", "GLS1/SOUTH GLASS/Q/");
  Replace(faulty, "SYS/VAV/DRYBULB/70//55", "ZONX/lost\nSYS/VAV/DRYBULB/70/50/55");
  Replace(faulty, "OPT/7/", "OPT/13/");
  std::ofstream(dir / "BAD1.LDS", std::ios::binary) << faulty;

  const Answer bad = Check(dir.Path(), "LOADS.INP LOADS1.LDS BAD1.LDS -j 2");
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.err, "");
  EXPECT_EQ(bad.out,
            "BAD1.LDS:13: screen 4 EXTERIOR WALLS, case 1, wall 1, field 3 Gross wall area: LOW LIMIT OF 1 EXCEEDED.\n"
            "BAD1.LDS:17: screen 5 WINDOWS, case 1, window 2, field 2 Facing: INVALID INPUT.  PRESS 'F3' FOR CHOICES.\n"
            "BAD1.LDS:22: An error was detected in the data file, most likely an invalid card number: ZONX/lost\n"
            "BAD1.LDS:23: screen 7 AIR SYSTEM, case 1: One of the possible input rules has not been met.\n"
            "BAD1.LDS:23:   rule 1 of 2: needs filled: field 2 Economizer, field 3 Economizer high limit; needs empty: "
            "field 4 Heat recovery (filled)\n"
            "BAD1.LDS:23:   rule 2 of 2: needs filled: field 4 Heat recovery; needs empty: field 2 Economizer (filled), "
            "field 3 Economizer high limit (filled)\n"
            "BAD1.LDS:24: screen 8 REPORT OPTIONS, case 1, field 1 Cooling design month: HIGH LIMIT OF 12 EXCEEDED.\n");

  // Nothing was written beside them.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.Path())) ++files;
  EXPECT_EQ(files, 6);  // the four samples, the faulty copy, check.err
}

// One rule names every place, as the screen's header counts it: the
// alternative where the screen takes more than one (DESIGN CONDITIONS takes
// one, BUILDING five), the page likewise (BUILDING holds one a case, ZONES
// many). A mistyped first card is reported once: the reader leaves out the
// page's second card with it, which is not reported again, and reads on.
// Faults with a line come by line, then those without one by screen.
TEST(InpcCheck, OneRuleForPlacesAMistypedCardOnceAndFaultsInOrder) {
  testing_support::TemporaryDirectory dir{"zerudaro-inpc-check"};
  const fs::path examples = ZERUDARO_EXAMPLES_DIR;
  fs::copy_file(examples / "LOADS.INP", dir / "LOADS.INP");
  std::string faulty = e2e::ReadAll(examples / "LOADS1.LDS");
  Replace(faulty, "BLD1/MAIN OFFICE/", "BLX1/MAIN OFFICE/");
  Replace(faulty, "DSN1/2/91/", "DSN1/2/200/");
  Replace(faulty, "GLS1/SOUTH GLASS/", "GLX1/SOUTH GLASS/");
  Replace(faulty, "ZON1/OPEN OFFICE/25000/", "ZON1/OPEN OFFICE/0/");
  std::ofstream(dir / "BAD2.LDS", std::ios::binary) << faulty;

  const Answer bad = Check(dir.Path(), "LOADS.INP BAD2.LDS");
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.err, "");
  EXPECT_EQ(bad.out,
            "BAD2.LDS:7: An error was detected in the data file, most likely an invalid card number: "
            "BLX1/MAIN OFFICE/OFFICE/25000/3\n"
            "BAD2.LDS:9: screen 3 DESIGN CONDITIONS, field 2 Summer outdoor dry bulb: HIGH LIMIT OF 125 EXCEEDED.\n"
            "BAD2.LDS:16: An error was detected in the data file, most likely an invalid card number: "
            "GLX1/SOUTH GLASS/S/450/LOWE\n"
            "BAD2.LDS:19: screen 6 ZONES AND INTERNAL LOADS, case 1, zone 1, field 2 Zone floor area: LOW LIMIT OF 1 "
            "EXCEEDED.\n"
            "BAD2.LDS: screen 2 BUILDING, case 1, field 1 Building name: Building name IS REQUIRED.\n"
            "BAD2.LDS: screen 2 BUILDING, case 1, field 2 Building type: Building type IS REQUIRED.  PRESS 'F3' FOR "
            "CHOICES.\n"
            "BAD2.LDS: screen 2 BUILDING, case 1, field 3 Floor area: Floor area IS REQUIRED.  ENTER : 100 TO 1000000\n");
}

}  // namespace
