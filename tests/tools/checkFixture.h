// The small description and data files of the inpc check tests, and a run
// of the check with both outputs kept.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "inpc/checkCommand.h"
#include "inpc/inpcCommands.h"
#include "support/temporaryDirectory.h"

namespace inpc_test {

// Screen 1 takes the file name and five values, one a line; ROOMS takes
// rooms on two cards, a kind or a height required by the rules.
constexpr const char* kSource = R"(
[program]
title = "CHECK"
metricValues = true
dataExtension = "JOB"

[[screen]]
section = "JOB"
cards = [{ id = "J", fields = 6 }]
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
)";

inline void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct CheckRun {
  int exitCode = -1;
  std::string out, err;
};

struct CheckCommandTest : ::testing::Test {
  testing_support::TemporaryDirectory dir{"zerudaro-check"};
  std::string description = dir / "CHECK.INP";

  void SetUp() override {
    const auto bytes = inpc::CompileToBytes(kSource, "CHECK.toml");
    Put(description, std::string(bytes.begin(), bytes.end()));
  }

  // A data file: screen 1's values 2 to 6 (Units second, Code last), then
  // the lines given; line 7 is the first of them.
  std::string DataFile(const std::string& name, const std::string& units, const std::string& code,
                       const std::vector<std::string>& lines) const {
    std::string text = "JOB - 1\r\nJ/HOUSE\r\nJ/" + units + "\r\nJ/\r\nJ/\r\nJ/" + code + "\r\n";
    for (const auto& line : lines) text += line + "\r\n";
    const std::string path = dir / name;
    Put(path, text);
    return path;
  }

  CheckRun Check(std::vector<std::string> args) const {
    CheckRun run;
    std::ostringstream out, err;
    run.exitCode = inpc::RunCheckCommand(args, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
  }
};

}  // namespace inpc_test
