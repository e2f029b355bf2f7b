// Saving, loading and running end to end through the root program: a new
// data file saved and run by the calculation program, the input system
// resumed after a faulty run (at the run's position, or at the faulty field),
// files loaded from the load list, the text editor run on the data file, and
// data file names that a shell would take for commands.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "e2e/headlessRun.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;


void WriteExecutable(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  ASSERT_EQ(chmod(path.c_str(), 0755), 0) << path;
}

// One session under the root: the whole run, and the screen that each start
// of the input system ended on (none when it showed nothing).
struct Session {
  HeadlessResult run;
  std::vector<std::optional<HeadlessResult>> screens;
  int Starts() const { return static_cast<int>(screens.size()); }
  const HeadlessResult& Screen(int start) const {
    static const HeadlessResult kNothing;
    const auto& screen = screens.at(static_cast<size_t>(start - 1));
    return screen ? *screen : kNothing;
  }
};

// The text of rows 1 to 22 (the screen above the message line).
std::string Body(const HeadlessResult& r) {
  std::string text;
  for (int row = 1; row <= 22; ++row) text += r.Row(row) + "\n";
  return text;
}

bool Shows(const HeadlessResult& r, const std::string& text) { return Body(r).find(text) != std::string::npos; }

// The field's value as shown, from the row that holds its label.
std::string ValueOf(const HeadlessResult& r, const std::string& label) {
  for (int row = 1; row <= 22; ++row) {
    const std::string line = r.Row(row);
    const size_t at = line.find(label + " :");
    if (at == std::string::npos) continue;
    std::string value = line.substr(at + label.size() + 2);
    for (const std::string mark : {"►", "◄"})
      for (size_t m; (m = value.find(mark)) != std::string::npos;) value.erase(m, mark.size());
    while (!value.empty() && value.front() == ' ') value.erase(0, 1);
    while (!value.empty() && value.back() == ' ') value.pop_back();
    return value;
  }
  return "(no field " + label + ")";
}

// The field editor marks the field being edited.
bool Editing(const HeadlessResult& r, const std::string& label) { return Shows(r, label + " :►"); }

// From the start menu: a new file named JOB. The sample's defaults make a
// complete input.
constexpr const char* kNewFile = "F10 Alt-F2 \"JOB\"";
// The walls and the zones changed, so that their sections belong to the
// saved input too; ends on the zones screen (6).
constexpr const char* kWallsAndZones = " F8 F8 F8 Alt-F2 \"NORTH\" F8 F8 Alt-F2 \"OPEN\"";
// Case 2 begun on the walls screen alone (from the zones screen), its second
// wall named: the calculation finds no building card for it, a fault without
// a place in the file.
constexpr const char* kCaseWithoutBuilding = " F7 F7 F6 Y PgDn Y Alt-F2 \"EAST WALL\"";

constexpr platform::ToneRecord kAfterRun[] = {{262, 50}, {523, 25}};

bool EndsWithLines(const std::string& file) {
  if (file.empty() || file.back() != '\x1a') return false;
  const std::string lines = file.substr(0, file.size() - 1);
  if (!lines.ends_with("\r\n")) return false;
  for (size_t i = 0; i < lines.size(); ++i)
    if ((lines[i] == '\n') != (i > 0 && lines[i - 1] == '\r')) return false;
  return true;
}

class RunLoopTest : public ::testing::Test {
 protected:
  // Runs LOADS under the root with the keys of each start of the input
  // system: the root starts a stand-in (QEL_INPUT_SYSTEM) that hands each
  // start its own script, as a user types anew after every run, and keeps
  // the screen each start ended on.
  Session Run(SampleFolder& folder, const std::vector<std::string>& keysPerStart,
              std::map<std::string, std::string> settings = {}) {
    const std::string dir = work_ / ("session" + std::to_string(++sessions_));
    fs::create_directory(dir);
    for (size_t i = 0; i < keysPerStart.size(); ++i)
      std::ofstream(dir + "/keys" + std::to_string(i + 1)) << keysPerStart[i];
    WriteExecutable(dir + "/zerudaro",
                    "#!/bin/sh\n"
                    "dir='" + dir + "'\n"
                    "n=$(cat \"$dir/starts\" 2>/dev/null || echo 0)\n"
                    "n=$((n + 1))\n"
                    "echo \"$n\" > \"$dir/starts\"\n"
                    "QEL_KEYS=$(cat \"$dir/keys$n\" 2>/dev/null)\n"
                    "export QEL_KEYS\n"
                    "rm -f \"$QEL_HEADLESS\"\n"
                    "'" ZERUDARO_BIN_DIR "/zerudaro' \"$@\"\n"
                    "code=$?\n"
                    "cp \"$QEL_HEADLESS\" \"$dir/screen$n\" 2>/dev/null\n"
                    "exit $code\n");
    RunOptions options;
    options.arguments = {"LOADS"};
    options.keys = keysPerStart.empty() ? "" : keysPerStart.front();
    options.settings = std::move(settings);
    options.settings["QEL_INPUT_SYSTEM"] = dir + "/zerudaro";
    options.timeoutSeconds = 20;

    Session session;
    session.run = folder.Run(options);
    const int starts = std::atoi(ReadAll(dir + "/starts").c_str());
    for (int n = 1; n <= starts; ++n) {
      const std::string path = dir + "/screen" + std::to_string(n);
      if (!fs::exists(path)) {
        session.screens.emplace_back();
        continue;
      }
      HeadlessResult screen;
      screen.dumpText = ReadAll(path);
      if (auto parsed = platform::ParseScreenDump(screen.dumpText)) screen.screen = *parsed;
      session.screens.push_back(screen);
    }
    return session;
  }
  Session Run(const std::vector<std::string>& keysPerStart, std::map<std::string, std::string> settings = {}) {
    return Run(folder_, keysPerStart, std::move(settings));
  }

  // Puts a stand-in for the calculation program into the folder, under the
  // name the root finds for DEMOCALC: it notes its arguments (their count,
  // then the first) in the file it returns, runs `first` (shell text) and,
  // unless that ended it, the real democalc.
  std::string StandInCalculation(SampleFolder& folder, const std::string& first = "") {
    const std::string calls = work_ / ("calls" + std::to_string(++sessions_));
    folder.Remove("democalc");
    WriteExecutable(folder.Path() + "/DEMOCALC", "#!/bin/sh\necho \"$#|$1\" >> '" + calls + "'\n" + first +
                                                     "exec '" ZERUDARO_EXAMPLES_DIR "/democalc' \"$@\"\n");
    return calls;
  }

  testing_support::TemporaryDirectory work_{"zerudaro-loop"};
  int sessions_ = 0;
  SampleFolder folder_;
};

TEST_F(RunLoopTest, CompleteNewInputIsSavedRunAndEndsTheInputSystem) {
  const auto s = Run({std::string(kNewFile) + " F10"});
  EXPECT_EQ(s.run.exitCode, 0) << s.run.console << s.run.Screen();
  ASSERT_EQ(s.Starts(), 2) << "once to edit, once after the run";

  const std::string file = folder_.ReadFile("JOB.LDS");
  EXPECT_TRUE(file.starts_with("PROJECT - 1\r\nPROJ/SAMPLE OFFICE BUILDING\r\nPROJ/DENVER CO\r\n")) << file;
  for (const char* line : {"\r\nBLD1/MAIN OFFICE/OFFICE/25000/3\r\n", "\r\nDSN1/2/91/59/28\r\n"})
    EXPECT_NE(file.find(line), std::string::npos) << line << " in\n" << file;
  EXPECT_TRUE(EndsWithLines(file)) << "CR LF lines and a final 0x1A:\n" << file;
  EXPECT_FALSE(folder_.Exists("JOB.BAK")) << "there was no older file";

  EXPECT_NE(folder_.ReadFile("JOB.PRN").find("Input file: JOB.LDS"), std::string::npos) << folder_.ReadFile("JOB.PRN");
  EXPECT_FALSE(folder_.Exists("ERRORS.PRN"));
  // The start after the run ends at once: no screen, only the two tones.
  if (s.screens[1]) {
    EXPECT_EQ(Body(*s.screens[1]), std::string(22, '\n')) << s.screens[1]->Screen();
  }
  EXPECT_EQ(s.run.tones, std::vector<platform::ToneRecord>(std::begin(kAfterRun), std::end(kAfterRun)));
}

TEST_F(RunLoopTest, FaultWithoutAPlacePausesThenResumesWhereTheRunWasAsked) {
  const std::string edit = std::string(kNewFile) + kWallsAndZones + kCaseWithoutBuilding + " Down F10";
  const auto paused = Run({edit});
  EXPECT_EQ(paused.run.exitCode, kScriptEnded) << paused.run.console;
  ASSERT_EQ(paused.Starts(), 2);
  EXPECT_NE(paused.Screen(2).Row(25).find("Strike any key to continue..."), std::string::npos) << paused.Screen(2).Screen();
  EXPECT_EQ(Body(paused.Screen(2)), std::string(22, '\n')) << "the description is not loaded yet";
  EXPECT_NE(folder_.ReadFile("ERRORS.PRN").find("CASE 2 HAS NO BUILDING CARD"), std::string::npos);

  SampleFolder other;
  const auto resumed = Run(other, {edit, "Space"});
  ASSERT_EQ(resumed.Starts(), 2);
  const auto& r = resumed.Screen(2);
  EXPECT_NE(r.Row(1).find("Screen:   4 of    8"), std::string::npos) << r.Screen();
  EXPECT_NE(r.Row(2).find("Case  :   2 of    2"), std::string::npos) << r.Screen();
  EXPECT_NE(r.Row(3).find("Wall  :   2 of    2"), std::string::npos) << r.Screen();
  EXPECT_EQ(ValueOf(r, "Wall description"), "EAST WALL") << r.Screen();
  EXPECT_TRUE(Editing(r, "Facing")) << "the field of the hand-back\n" << r.Screen();
  EXPECT_NE(r.Row(23).find("ERROR: CASE 2 HAS NO BUILDING CARD"), std::string::npos) << r.Screen();
  EXPECT_FALSE(other.Exists("JOB.PRN"));
}

TEST_F(RunLoopTest, SavingAgainAfterAFaultyRunKeepsTheFirstFileAsBak) {
  const auto s = Run({std::string(kNewFile) + kWallsAndZones + kCaseWithoutBuilding + " F10",
                      "Space Alt-F2 \"SIDE WALL\" F4"});
  ASSERT_EQ(s.Starts(), 2) << s.run.console;
  const std::string bak = folder_.ReadFile("JOB.BAK"), file = folder_.ReadFile("JOB.LDS");
  EXPECT_NE(bak.find("\r\nWALL/NORTH/N/1200/"), std::string::npos) << bak;
  EXPECT_NE(bak.find("\r\nZON1/OPEN/25000/"), std::string::npos) << bak;
  EXPECT_NE(bak.find("\r\nWALL/EAST WALL/"), std::string::npos) << bak;
  EXPECT_EQ(bak.find("SIDE WALL"), std::string::npos) << bak;
  EXPECT_NE(file.find("\r\nWALL/SIDE WALL/"), std::string::npos) << file;
  EXPECT_TRUE(EndsWithLines(file)) << file;
  EXPECT_TRUE(EndsWithLines(bak)) << bak;
}

TEST_F(RunLoopTest, PositionRequestOpensTheFaultyFieldWithoutAPause) {
  // A second case whose second zone is larger than its building, and the run
  // asked for from the first screen.
  const auto s = Run({std::string(kNewFile) +
                          " F8 F6 Y Alt-F2 \"ANNEX\" F8 F8 F8 F8 PgDn Y Down Alt-F2 \"90000\" Enter F8 F8 F8 F10",
                      ""});
  EXPECT_EQ(s.run.exitCode, kScriptEnded) << s.run.console;
  ASSERT_EQ(s.Starts(), 2);
  EXPECT_NE(s.Screen(1).Row(1).find("Screen:   1 of    8"), std::string::npos) << s.Screen(1).Screen();
  const auto& r = s.Screen(2);
  EXPECT_NE(r.Row(1).find("Screen:   6 of    8"), std::string::npos) << r.Screen();
  EXPECT_NE(r.Row(2).find("Case  :   2 of    2"), std::string::npos) << r.Screen();
  EXPECT_NE(r.Row(3).find("Zone  :   2 of    2"), std::string::npos) << r.Screen();
  EXPECT_TRUE(Editing(r, "Zone floor area")) << r.Screen();
  EXPECT_EQ(ValueOf(r, "Zone floor area"), "90000") << r.Screen();
  EXPECT_NE(r.Row(23).find("ERROR: ZONE AREAS ADD UP TO MORE THAN THE FLOOR AREA OF CASE 2"), std::string::npos)
      << r.Screen();
  // The place of the request: the zone's line in the file, its second value.
  const std::string file = folder_.ReadFile("JOB.LDS");
  const size_t zone = file.find("\r\nZON1/OPEN OFFICE/90000/");
  ASSERT_NE(zone, std::string::npos) << file;
  const long line = std::count(file.begin(), file.begin() + static_cast<long>(zone) + 2, '\n') + 1;
  EXPECT_NE(folder_.ReadFile("ERRORS.PRN").find("LINE " + std::to_string(line) + ", VALUE 2: ZONE AREAS"),
            std::string::npos)
      << folder_.ReadFile("ERRORS.PRN");
  ASSERT_GE(s.run.tones.size(), 2u);
  EXPECT_EQ(s.run.tones[0], kAfterRun[0]);
  EXPECT_EQ(s.run.tones[1], kAfterRun[1]);
}

TEST_F(RunLoopTest, EscAtThePauseAfterAFaultyRunAsksBeforeEnding) {
  const std::string edit = std::string(kNewFile) + kWallsAndZones + kCaseWithoutBuilding + " F10";
  struct Case {
    const char* keys;
    int exitCode;
    bool asked, editing;
  };
  for (const Case c : {Case{"Esc", kScriptEnded, true, false}, Case{"Esc Y", 0, false, false},
                       Case{"Esc N", kScriptEnded, false, true}}) {
    SCOPED_TRACE(c.keys);
    SampleFolder folder;
    const auto s = Run(folder, {edit, c.keys});
    ASSERT_EQ(s.Starts(), 2) << s.run.console;
    EXPECT_EQ(s.run.exitCode, c.exitCode) << s.run.console;
    if (c.exitCode == 0) continue;
    const auto& r = s.Screen(2);
    EXPECT_EQ(Shows(r, "Exit the Program ?"), c.asked) << r.Screen();
    EXPECT_EQ(r.Row(1).find("Screen:   4 of    8") != std::string::npos, c.editing) << r.Screen();
  }
}

class RunLoopLoadTest : public RunLoopTest {
 protected:
  void SetUp() override {
    std::ofstream(folder_.Path() + "/CLINIC.LDS", std::ios::binary)
        << "PROJECT - 1\r\nPROJ/HARBOUR CLINIC\r\nPROJ/PORTLAND OR\r\nPROJ/ANN LEE\r\nPROJ/\r\nPROJ/\r\n"
           "BLD1/CLINIC WING/OFFICE/8000/2\r\n\x1a";
    std::ofstream(folder_.Path() + "/NOTES.LDS", std::ios::binary)
        << "PROJECT - 1\r\nNOTES " + std::string(70, 'X') + "\r\n\x1a";
  }
};

TEST_F(RunLoopLoadTest, LoadListShowsDescriptionsAndLoadsTheChosenFile) {
  // From the start menu, and from the first screen of a new file.
  for (const std::string open : {"F3", "F10 F3"}) {
    SCOPED_TRACE(open);
    const auto list = Run({open});
    ASSERT_EQ(list.Starts(), 1) << list.run.console;
    const auto& l = list.Screen(1);
    EXPECT_TRUE(Shows(l, " Select an Input Data File to Load ")) << l.Screen();
    EXPECT_TRUE(Shows(l, "  CLINIC  ")) << l.Screen();
    EXPECT_NE(l.Screen().find("F1-descriptions  AltD-delete file(s)"), std::string::npos) << l.Screen();

    const auto described = Run({open + " F1"});
    const auto& d = described.Screen(1);
    // Lines 2 to 6, each after its first "/".
    EXPECT_TRUE(Shows(d, "CLINIC    /HARBOUR CLINIC/PORTLAND OR/ANN LEE//")) << d.Screen();
    EXPECT_TRUE(Shows(d, "LOADS1    /SAMPLE OFFICE BUILDING/DENVER CO///")) << d.Screen();
    // A line without "/" whole, lines the file lacks empty, the entry cut to 72.
    const std::string noSlash = "NOTES " + std::string(70, 'X');
    const std::string entry = ("NOTES     /" + noSlash + "////").substr(0, 72);
    const size_t at = Body(d).find("NOTES     /");
    ASSERT_NE(at, std::string::npos) << d.Screen();
    EXPECT_EQ(Body(d).substr(at, 73), entry + " ") << d.Screen();

    const auto loaded = Run({open + " F3"});  // the bar stands on CLINIC, the first entry
    ASSERT_EQ(loaded.Starts(), 1) << loaded.run.console;
    const auto& r = loaded.Screen(1);
    EXPECT_NE(r.Row(1).find("Screen:   1 of    8"), std::string::npos) << r.Screen();
    EXPECT_EQ(ValueOf(r, "Input data file"), "C:\\CLINIC") << r.Screen();
    EXPECT_EQ(ValueOf(r, "Project title"), "HARBOUR CLINIC") << r.Screen();
    EXPECT_EQ(ValueOf(r, "Engineer"), "ANN LEE") << r.Screen();
  }
}

// "please wait" stands on the message line while F1 reads the files; the
// list with the descriptions comes back with the line as it was before.
TEST_F(RunLoopLoadTest, PleaseWaitLeavesTheMessageLineOnceTheDescriptionsAreShown) {
  const auto list = Run({"F3"});
  const auto described = Run({"F3 F1"});
  const auto& l = list.Screen(1);
  const auto& d = described.Screen(1);
  ASSERT_TRUE(Shows(d, "CLINIC    /HARBOUR CLINIC/")) << d.Screen();
  EXPECT_EQ(d.Row(23).find("please wait"), std::string::npos) << d.Screen();
  EXPECT_EQ(d.Row(23), l.Row(23)) << d.Screen();
}

TEST_F(RunLoopLoadTest, AltDInTheLoadListDeletesTheFilesOfTheNameButPrograms) {
  for (const char* extension : {"PRN", "BAK", "COM", "INP"})
    std::ofstream(folder_.Path() + "/CLINIC." + extension) << extension;
  const auto asked = Run({"F3 Alt-D"});
  EXPECT_TRUE(Shows(asked.Screen(1), "Delete CLINIC.")) << asked.Screen(1).Screen();
  EXPECT_TRUE(folder_.Exists("CLINIC.LDS"));

  const auto s = Run({"F3 Alt-D Y Y Y"});
  EXPECT_EQ(s.Starts(), 1) << s.run.console;
  for (const char* kept : {"CLINIC.COM", "CLINIC.INP", "LOADS1.LDS"}) EXPECT_TRUE(folder_.Exists(kept)) << kept;
  for (const char* gone : {"CLINIC.LDS", "CLINIC.PRN", "CLINIC.BAK"}) EXPECT_FALSE(folder_.Exists(gone)) << gone;
  const auto& r = s.Screen(1);
  EXPECT_TRUE(Shows(r, " Select an Input Data File to Load ")) << r.Screen();
  EXPECT_FALSE(Shows(r, "CLINIC")) << "the list without the deleted file\n" << r.Screen();
  EXPECT_TRUE(Shows(r, "  LOADS1  ")) << r.Screen();
}

TEST_F(RunLoopLoadTest, AltEHandsTheSavedFileToTheUsersEditorAndLoadsItAgain) {
  // SCRIBLET.COM takes VISUAL before EDITOR.
  for (const std::string setting : {"EDITOR", "VISUAL"}) {
    SCOPED_TRACE(setting);
    SampleFolder folder;
    std::ofstream(folder.Path() + "/CLINIC.LDS", std::ios::binary)
        << "PROJECT - 1\r\nPROJ/HARBOUR CLINIC\r\nPROJ/PORTLAND OR\r\nPROJ/\r\nPROJ/\r\nPROJ/\r\n\x1a";
    const std::string editor = work_ / ("editor-" + setting);
    const std::string calls = work_ / ("calls-" + setting);
    WriteExecutable(editor,
                    "#!/bin/sh\n"
                    "echo \"$#:$1\" >> '" + calls + "'\n"
                    "sed -i -e 's/PORTLAND OR/SALEM OR/' -e '1i CC/ edited' \"$1\"\n");
    std::map<std::string, std::string> settings = {{setting, editor}};
    if (setting == "VISUAL") settings["EDITOR"] = "/bin/false";
    const auto s = Run(folder, {"F3 F3 Alt-E", ""}, settings);
    EXPECT_EQ(s.run.exitCode, kScriptEnded) << s.run.console;
    ASSERT_EQ(s.Starts(), 2) << s.run.console;
    EXPECT_EQ(ReadAll(calls), "1:" + fs::canonical(folder.Path()).string() + "/CLINIC.LDS\n");
    const std::string file = folder.ReadFile("CLINIC.LDS");
    EXPECT_TRUE(file.starts_with("CC/ edited\n")) << file;

    const auto& r = s.Screen(2);
    EXPECT_NE(r.Row(1).find("Screen:   1 of    8"), std::string::npos) << r.Screen();
    EXPECT_EQ(ValueOf(r, "Location"), "SALEM OR") << r.Screen();
    EXPECT_EQ(ValueOf(r, "Project title"), "HARBOUR CLINIC") << r.Screen();
    EXPECT_TRUE(s.run.tones.empty()) << "no run tones after the editor";
    EXPECT_EQ(r.Row(23).find("ERROR"), std::string::npos) << r.Screen();
  }
}

// QEL names the root of drive C, so the wrapper's path is the root of the
// current drive.
TEST_F(RunLoopLoadTest, AltEWithoutTheEditorWrapperSaysSoAndRunsNothing) {
  folder_.Remove("SCRIBLET.COM");
  const auto s = Run({"F3 F3 Alt-E"}, {{"EDITOR", "/bin/false"}});
  EXPECT_EQ(s.run.exitCode, kScriptEnded) << s.run.console;
  EXPECT_EQ(s.Starts(), 1);
  EXPECT_NE(s.Screen(1).Row(23).find("\\SCRIBLET.COM NOT FOUND"), std::string::npos) << s.Screen(1).Screen();
}

// Names that DOS allows and a shell would read as a command substitution or
// a second command: the calculation program gets the name as it is, and
// nothing else runs.
TEST_F(RunLoopTest, DataFileNameWithShellCharactersRunsOnlyTheCalculation) {
  const std::string bin = work_ / "bin";
  const std::string marker = work_ / "MARKED";
  fs::create_directory(bin);
  WriteExecutable(bin + "/MARK", "#!/bin/sh\ntouch '" + marker + "'\n");
  for (const std::string name : {"$(MARK)", "`MARK`", "A&MARK", "'&MARK'"}) {
    SCOPED_TRACE(name);
    SampleFolder folder;
    const std::string calls = StandInCalculation(folder);
    auto before = folder.Files();
    const auto s = Run(folder, {"F10 Alt-F2 \"" + name + "\" F10"}, {{"PATH", bin + ":/usr/bin:/bin"}});
    EXPECT_EQ(s.run.exitCode, 0) << s.run.console << s.run.Screen();
    EXPECT_EQ(s.Starts(), 2);
    EXPECT_EQ(ReadAll(calls), "1|" + fs::canonical(folder.Path()).string() + "/" + name + ".LDS\n");
    EXPECT_FALSE(fs::exists(marker));
    for (const std::string& extra : {std::string("ZERUDARO.DEF"), name + ".LDS", name + ".PRN"})
      before.push_back(extra);
    std::sort(before.begin(), before.end());
    EXPECT_EQ(folder.Files(), before);
    EXPECT_NE(folder.ReadFile(name + ".PRN").find("Input file: " + name + ".LDS"), std::string::npos);
  }
}

// A calculation program may ask for another save and run at once (the
// block's runAgainRequest, 12345, at byte 256 + 430 of the root memory);
// here the first run does so and reports nothing else.
TEST_F(RunLoopTest, RunAgainRequestSavesAndRunsAgainWithoutAKey) {
  const std::string once = work_ / "once";
  const std::string calls = StandInCalculation(
      folder_, "if [ ! -e '" + once + "' ]; then\n"
               "  touch '" + once + "'\n"
               "  printf '\\071\\060' | dd of=\"$QEL_ROOT_MEMORY\" bs=1 seek=686 conv=notrunc 2>/dev/null\n"
               "  exit 0\n"
               "fi\n");
  // Every section in use, so that the file loaded for the second run holds
  // a complete input: the check before the run looks at every screen.
  const auto s = Run({std::string(kNewFile) + kWallsAndZones + " F10"});
  EXPECT_EQ(s.run.exitCode, 0) << s.run.console << s.run.Screen();
  EXPECT_EQ(s.Starts(), 3) << "to edit, to run again, to end after the second run";
  const std::string call = "1|" + fs::canonical(folder_.Path()).string() + "/JOB.LDS\n";
  EXPECT_EQ(ReadAll(calls), call + call);
  EXPECT_EQ(folder_.ReadFile("JOB.BAK"), folder_.ReadFile("JOB.LDS")) << "saved again before the second run";
  EXPECT_TRUE(folder_.Exists("JOB.PRN"));
}

// The settings of the companion program and the network driver reach the
// input system started by the root: the companion's block learns the data
// file name at the hand-back, and the options are kept under the user's name.
TEST_F(RunLoopTest, CompanionAndNetworkUserReachTheInputSystem) {
  const std::string block = work_ / "companion";
  std::ofstream(block, std::ios::binary) << std::string(300, '.');
  const auto s = Run({std::string(kNewFile) + " F10"}, {{"QEL_COMPANION", block}, {"QEL_NET_USER", "ANNABELLE7"}});
  EXPECT_EQ(s.run.exitCode, 0) << s.run.console << s.run.Screen();
  const std::string bytes = ReadAll(block);
  ASSERT_EQ(bytes.size(), 300u);
  const std::string name = bytes.substr(155, static_cast<uint8_t>(bytes[154]));
  EXPECT_EQ(name, "C:\\JOB") << bytes;
  EXPECT_TRUE(folder_.Exists("ANNABELL.DEF")) << ::testing::PrintToString(folder_.Files());
}

}  // namespace
}  // namespace e2e
