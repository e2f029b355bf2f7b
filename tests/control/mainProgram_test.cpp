// Start-up as far as the start menu: the root link, the first start, the
// program list and the hand-back.
#include "control/mainProgram.h"

#include <gtest/gtest.h>

#include "control/handBack.h"
#include "root/handBackArea.h"
#include "control/linkToRoot.h"
#include "ui/screenOutput.h"
#include "programFixture.h"
#include "ui/keyCodes.h"

namespace control_test {
namespace {

using root::RootBlock;
namespace key = ui::key;

// Function key scan codes count up from F1 at 59, so F5 is 59 + 4 = 63.
constexpr uint8_t kScanF3 = 61, kScanF5 = 63, kScanF10 = 68;

TEST(MainProgram, WithoutTheRootItSaysSoAndRunsNothing) {
  ProgramFixture f(/*startedByRoot=*/false);
  auto program = f.MakeProgram({"LOADS"});
  EXPECT_EQ(control::RunProgram(*program), 1);
  EXPECT_EQ(program->farewell,
            "Input system must use VADUVOZ.COM.  Program aborted\n"
            "Start it through the root program: vaduvoz [PROGRAM [DATAFILE [DATADIR]]] (vaduvoz --help).\n");
  EXPECT_FALSE(std::filesystem::exists(f.drive / "QEL/ZERUDARO.DEF"));  // options never read
}

// Both starts work on the same fixture, so the second one finds the root memory and the drive as
// the first left them.
TEST(MainProgram, FirstStartSetsUpTheBlockAndALaterStartLeavesIt) {
  ProgramFixture f;
  f.AddSample("LOADS.INP");
  f.input->Key(key::kEsc).Idle();  // Esc in the start menu
  {
    // Lower case on purpose: the block must hold the name as LOADS.
    auto program = f.MakeProgram({"loads", "mydata"});
    EXPECT_EQ(control::RunProgram(*program), 0);
  }
  RootBlock root = f.Root();
  EXPECT_EQ(root.Get(RootBlock::programDirectory), std::string_view("C:\\PROGS"));
  EXPECT_EQ(root.Get(RootBlock::programName), std::string_view("LOADS"));
  EXPECT_EQ(root.Get(RootBlock::dataDirectory), std::string_view("C:\\PROGS"));  // the options' default
  // The named data file does not exist, so it was forgotten for the start menu.
  EXPECT_EQ(root.Get(RootBlock::dataFileName), std::string_view(""));
  for (auto field : {RootBlock::currentAlternative, RootBlock::currentField, RootBlock::handBackAlternative})
    EXPECT_EQ(root.Get(field), 1);
  EXPECT_EQ(root.Get(RootBlock::handBackScreen), 1);
  EXPECT_EQ(root.Get(RootBlock::returnMarker), 0);  // nothing to run
  EXPECT_EQ(f.test.machine.rootMemory.Word(0, root::Psp::handBackFlag.offset), 0);
  EXPECT_TRUE(std::filesystem::exists(f.drive / "QEL/ZERUDARO.DEF"));

  // Differs from the 1 that a first start writes, so a second start that set the block up again
  // would fail the last check.
  root.Set(RootBlock::currentAlternative, 3);
  f.input->Key(key::kEsc).Idle();
  auto again = f.MakeProgram({"LOADS"});
  EXPECT_EQ(control::RunProgram(*again), 0);
  EXPECT_EQ(f.Root().Get(RootBlock::currentAlternative), 3);
}

// The block is made to look as it does after a run, with the return marker set and RATES named,
// while the command line asks for LOADS. The name in the block must win over the parameter.
TEST(MainProgram, AfterARunTheBlockNamesTheProgram) {
  ProgramFixture f;
  f.AddSample("LOADS.INP");
  f.AddSample("RATES.INP");
  RootBlock root = f.Root();
  root.Set(RootBlock::programDirectory, "C:\\PROGS");
  root.Set(RootBlock::programName, "RATES");
  root.Set(RootBlock::returnMarker, root::kMarkerSet);
  std::string title;
  f.input->Check([&] { title = f.Row(1); }).Key(key::kEsc).Idle();
  auto program = f.MakeProgram({"LOADS", "OTHER"});
  control::RunProgram(*program);
  EXPECT_EQ(f.Root().Get(RootBlock::programName), std::string_view("RATES"));
  EXPECT_EQ(program->description.dataExtension.Str().empty(), false);
}

// No parameter is given and the drive holds no description, so the start ends in a message; the x
// answers its prompt for a key.
TEST(MainProgram, NoDescriptionsSaysSoAndWaitsForAKey) {
  ProgramFixture f;
  std::string line1, line4;
  f.input->Check([&] {
    line1 = f.Row(1);
    line4 = f.Row(4);
  });
  f.input->Key('x').Idle();
  auto program = f.MakeProgram();
  EXPECT_EQ(control::RunProgram(*program), 0);
  EXPECT_EQ(line1.substr(0, 21), "No program specified.");
  EXPECT_EQ(line4.substr(0, 29), "Strike any key to continue...");
}

// No key is queued ahead of the check, so seeing the start menu there means that no list waited
// for a choice.
TEST(MainProgram, OneDescriptionIsChosenWithoutAList) {
  ProgramFixture f;
  f.AddSample("LOADS.INP");
  std::string menu, version;
  f.input->Check([&] {
    menu = f.Row(23);
    // Index 71 is column 72, which leaves the last nine columns of the 80-column title row.
    version = f.Row(1).substr(71);
  });
  f.input->Key(key::kEsc).Idle();
  auto program = f.MakeProgram();
  control::RunProgram(*program);
  EXPECT_EQ(f.Root().Get(RootBlock::programName), std::string_view("LOADS"));
  EXPECT_NE(menu.find("PRESS KEY FOR DESIRED OPTION"), std::string::npos);
  // The start menu names the calculation program's version.
  EXPECT_EQ(version.substr(0, 4), "v2.1");
}

// With two descriptions and no parameter the program has to ask. Esc leaves the list without a
// choice, so the block's program name stays empty and the exit code is still 0.
TEST(MainProgram, TheProgramListShowsTitlesAndEscLeaves) {
  ProgramFixture f;
  f.AddSample("LOADS.INP");
  f.AddSample("RATES.INP");
  std::string screen;
  f.input->Check([&] {
    for (int r = 1; r <= 25; ++r) screen += f.Row(r) + "\n";
  });
  f.input->Key(key::kEsc).Idle();
  auto program = f.MakeProgram();
  EXPECT_EQ(control::RunProgram(*program), 0);
  EXPECT_NE(screen.find("Available Q.E.L. Programs"), std::string::npos) << screen;
  EXPECT_NE(screen.find("LOADS    "), std::string::npos) << screen;
  EXPECT_NE(screen.find("RATES    "), std::string::npos) << screen;
  EXPECT_TRUE(f.Root().Get(RootBlock::programName).Empty());
}

// The video mode is noted before, between and after two presses of F5. Starting from mode 3, the
// colour text mode, it must read 3, 2, 3, so the second press undoes the first.
TEST(MainProgram, StartMenuF5TogglesTheSchemeOtherKeysBeep) {
  ProgramFixture f;
  f.AddSample("LOADS.INP");
  f.test.machine.video.SetMode(3);
  std::vector<int> modes;
  auto noteMode = [&] { modes.push_back(f.test.machine.video.Mode()); };
  f.input->Check(noteMode).Extended(kScanF5).Check(noteMode).Extended(kScanF5).Check(noteMode);
  f.input->Key(key::kEnter).Extended(kScanF10).Key(key::kEsc).Key('Y').Key('N').Idle();
  auto program = f.MakeProgram({"LOADS"});
  // Counted before the run, so that tones already recorded cannot pass for the beep of a refused
  // key.
  const size_t tonesBefore = f.test.speaker->tones.size();
  control::RunProgram(*program);
  EXPECT_EQ(modes, (std::vector<int>{3, 2, 3}));
  // Attribute 14 is yellow on black, the bright colour once the second F5 has brought mode 3 back.
  EXPECT_EQ(program->toolkit.display.brightAttr, 14);
  ASSERT_GT(f.test.speaker->tones.size(), tonesBefore);
  EXPECT_EQ(f.test.speaker->tones.back(), (platform::ToneRecord{440, 10}));  // Enter refused
}

// A bare data file name is looked for in the data directory, as it is loaded
// from there: named with its directory on the command line, it opens at once.
TEST(MainProgram, ADataFileInTheNamedDataDirectoryOpensWithoutTheStartMenu) {
  ProgramFixture f;
  f.AddSample("LOADS.INP");
  std::filesystem::create_directories(f.drive / "DATA");
  // The file is stored as JOB.LDS, while the parameters below give neither the extension nor
  // capitals.
  f.AddSample("LOADS1.LDS", "DATA/JOB.LDS");
  std::string screen;
  f.input->Check([&] {
    for (int r = 1; r <= 25; ++r) screen += f.Row(r) + "\n";
  });
  f.input->Key(key::kEsc).Key('Y').Idle();
  auto program = f.MakeProgram({"loads", "job", "c:\\data"});
  EXPECT_EQ(control::RunProgram(*program), 0);
  // The screen is taken before any key is delivered, so a start menu in the way would show up
  // here.
  EXPECT_EQ(screen.find("PRESS KEY FOR DESIRED OPTION"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Screen:   1 of"), std::string::npos) << screen;
  EXPECT_NE(screen.find("C:\\DATA\\JOB"), std::string::npos) << screen;
  EXPECT_EQ(f.Root().Get(RootBlock::dataFileName), std::string_view("C:\\DATA\\JOB"));
}

TEST(MainProgram, MissingDescriptionIsToldOnTheConsole) {
  ProgramFixture f;
  std::string screen;
  f.input->Check([&] {
    // Each row is cut to 30 characters and closed with a bar, which makes 31 a row; the 62
    // characters compared below are therefore exactly rows 1 and 2.
    for (int r = 1; r <= 5; ++r) screen += f.Row(r).substr(0, 30) + "|";
  });
  f.input->Key('x').Idle();
  auto program = f.MakeProgram({"NOSUCH"});
  EXPECT_EQ(control::RunProgram(*program), 0);
  EXPECT_EQ(screen.substr(0, 62), "NOSUCH                        |Program selected not found.   |");
}

// Ends this start through the hand-back and gives its exit code.
int HandBackNow(control::Program& program, int screen, int page) {
  // HandBack ends the start by throwing. RunProgram is not part of these tests, so the exception
  // is caught here and its exit code handed on.
  try {
    control::HandBack(program, screen, page);
  } catch (const control::ProgramTermination& termination) {
    return termination.exitCode;
  }
}

// Screen 4 and page 3 come in as arguments, alternative 2 from the block. The three numbers
// differ, so a value stored in the wrong field is noticed.
TEST(HandBack, ACommandLeavesItsTextTheMarkerAndThePosition) {
  ProgramFixture f;
  // Month, day, hour, minute and second are all below 10, so the texts 03/05/91 and 09:07:02 also
  // prove the leading zeros.
  f.test.clock->Set({.year = 1991, .month = 3, .day = 5, .hour = 9, .minute = 7, .second = 2});
  auto program = f.MakeProgram({"LOADS"});
  // The toolkit and the root link are set up by hand, as HandBack is called here without
  // RunProgram.
  ui::InitToolkit(program->toolkit);
  control::LinkToRoot(*program);
  program->description.runProgram = "DEMOCALC";
  program->pendingCommand = "C:\\PROGS\\JOB.LDS";
  f.Root().Set(RootBlock::currentAlternative, 2);
  EXPECT_EQ(HandBackNow(*program, 4, 3), 0);

  RootBlock root = f.Root();
  EXPECT_EQ(root.Get(RootBlock::returnMarker), root::kMarkerSet);
  EXPECT_EQ(root.Get(RootBlock::handBackDate), std::string_view("03/05/91"));
  EXPECT_EQ(root.Get(RootBlock::handBackTime), std::string_view("09:07:02"));
  EXPECT_EQ(root.Get(RootBlock::handBackScreen), 4);
  EXPECT_EQ(root.Get(RootBlock::handBackAlternative), 2);
  EXPECT_EQ(root.Get(RootBlock::handBackPage), 3);
  EXPECT_EQ(f.test.machine.rootMemory.Word(0, root::Psp::handBackFlag.offset), 0xFFFF);
  const auto text = root::LeftCommandText(f.test.machine.rootMemory);
  ASSERT_TRUE(text);
  // The program name ends in a NUL and the whole text in a carriage return. The NUL is added as a
  // character because a string literal would be cut off at it.
  EXPECT_EQ(*text, std::string("DEMOCALC") + '\0' + "C:\\PROGS\\JOB.LDS" + '\r');
}

// No pending command is set, so the marker and the flag word must both stay 0. The screen number
// is written all the same.
TEST(HandBack, NothingToRunLeavesThePspAlone) {
  ProgramFixture f;
  auto program = f.MakeProgram({"LOADS"});
  ui::InitToolkit(program->toolkit);
  control::LinkToRoot(*program);
  EXPECT_EQ(HandBackNow(*program, 2, 1), 0);
  EXPECT_EQ(f.Root().Get(RootBlock::returnMarker), 0);
  EXPECT_EQ(f.test.machine.rootMemory.Word(0, root::Psp::handBackFlag.offset), 0);
  EXPECT_EQ(f.Root().Get(RootBlock::handBackScreen), 2);
}

}  // namespace
}  // namespace control_test
