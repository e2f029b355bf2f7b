// A key script that goes on across the starts of one root session: the keys
// after a hand-back reach the next start of the input system.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "headlessRun.h"

namespace e2e {
namespace {

TEST(HeadlessKeysAcrossStarts, TheKeysAfterAnEditorRunReachTheNextStart) {
  SampleFolder folder;
  const std::string editor = folder.Path() + "/editor.sh";
  const std::string calls = folder.Path() + "/calls";
  std::ofstream(editor) << "#!/bin/sh\necho \"$1\" >> '" << calls << "'\n";
  chmod(editor.c_str(), 0755);
  RunOptions options;
  options.arguments = {"LOADS"};
  // Start 1: load LOADS1 and hand it to the editor; start 2: leave.
  options.keys = "F3 F3 Alt-E Esc Y";
  options.settings = {{"EDITOR", editor}, {"QEL_KEYS_PROGRESS", folder.Path() + "/keys.progress"}};
  const HeadlessResult r = folder.Run(options);
  EXPECT_EQ(r.exitCode, 0) << r.console << r.Screen();
  std::istringstream lines(ReadAll(calls));
  std::string line;
  int editorRuns = 0;
  while (std::getline(lines, line)) ++editorRuns;
  EXPECT_EQ(editorRuns, 1) << ReadAll(calls);
  EXPECT_EQ(ReadAll(folder.Path() + "/keys.progress"), "5\n");  // all five steps used, over two starts
}

}  // namespace
}  // namespace e2e
