// The check of a large file's pages on several threads: the same faults, in
// the same order and at the same lines, as one walk gives, also where the
// faults lie on both sides of the runs' borders.
#include "inpc/pageChecks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "checkFixture.h"
#include "inpc/checkReport.h"
#include "inpc/dataFileCheck.h"

namespace inpc_test {
namespace {

TEST(PageChecks, ThreadsFindWhatOneWalkFinds) {
  std::string source = kSource;
  source.replace(source.find("maxPages = 3"), 12, "maxPages = 12500");
  const auto bytes = inpc::CompileToBytes(source, "CHECK.toml");
  auto program = inpc::LoadCheckedProgram(std::string(bytes.begin(), bytes.end()), "CHECK.INP");
  ASSERT_TRUE(program) << program.Error().message;

  // Three runs of about 4167 pages on three or more threads: faults on the
  // last and first pages of each run, two on one page, and a page that
  // meets no rule.
  const std::set<int> highArea = {1, 4166, 4167, 8333, 8334, 12500}, badKind = {8334}, noSecondCard = {20};
  std::string text = "JOB - 1\r\nJ/HOUSE\r\nJ/\r\nJ/\r\nJ/\r\nJ/\r\nROOMS - 1\r\n";
  for (int page = 1; page <= 12500; ++page) {
    text += "R1/ROOM" + std::to_string(page) + (highArea.contains(page) ? "/150\r\n" : "/50\r\n");
    if (!noSecondCard.contains(page)) text += badKind.contains(page) ? "R2/C/3\r\n" : "R2/A/3\r\n";
  }
  auto report = [&](unsigned threads) {
    const inpc::FileCheck check =
        inpc::CheckDataBytes(*program.Value(), text, "BIG.JOB", inpc::CheckUnits::kAsFile, threads);
    std::string lines = check.problem;
    for (const auto& fault : check.faults) lines += inpc::FaultLines("BIG.JOB", fault);
    return lines;
  };
  const std::string once = report(1);
  EXPECT_EQ(once.substr(0, once.find('\n')),
            "BIG.JOB:8: screen 2 ROOMS, case 1, room 1, field 2 Area: HIGH LIMIT OF 100 EXCEEDED.");
  EXPECT_NE(once.find("BIG.JOB:16674: screen 2 ROOMS, case 1, room 8334, field 3 Kind:"), std::string::npos) << once;
  EXPECT_NE(once.find("room 20: One of the possible input rules has not been met."), std::string::npos) << once;
  for (const unsigned threads : {2u, 3u, 15u}) EXPECT_EQ(report(threads), once) << threads << " threads";
}

}  // namespace
}  // namespace inpc_test
