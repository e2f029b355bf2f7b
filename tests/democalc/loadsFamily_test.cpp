// The LOADS sample end to end at the files: its compiled description, its
// default values saved by the data file writer, democalc run on that file as
// the root runs it, and the reader turning democalc's position request into
// the screen, page and field of the faulty value.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "data/inputData.h"
#include "fileDialogues/loadDataFile.h"
#include "data/pagePacking.h"
#include "data/pagesAndAlternatives.h"
#include "fileDialogues/saveDataFile.h"
#include "data/sections.h"
#include "description/descriptionReader.h"
#include "description/dosDescriptionFile.h"
#include "description/screenDefinitions.h"
#include "platform/rootMemory.h"
#include "root/rootBlock.h"
#include "support/rootBlockFixture.h"
#include "support/stepInput.h"
#include "support/temporaryDirectory.h"
#include "support/testMachine.h"
#include "ui/screenOutput.h"

namespace {

using root::RootBlock;

// Sets up a temporary directory as drive C, a root memory block and the loaded LOADS description,
// then passes one data file between the writer, democalc and the reader. Democalc runs as a
// separate process and shares only the file and the root memory with the test. Its message and
// position request come back through the block, and LoadDataFile turns the request into a screen,
// alternative, page and field.
struct LoadsFamily : ::testing::Test {
  testing_support::TemporaryDirectory drive{"zerudaro-loads"};
  testing_support::TestMachine test;
  ui::Toolkit tk{test.machine};
  std::optional<platform::RootMemory> memory;
  // Built from the root memory, so it is declared after it and destroyed before it.
  std::optional<RootBlock> block;
  description::DescriptionReader reader;
  std::optional<description::ProgramDescription> description;
  options::ProgramOptions options;

  void SetUp() override {
    test.machine.input = std::make_unique<testing_support::StepInput>();
    test.machine.video.SetMode(3);
    ui::InitToolkit(tk);
    std::filesystem::create_directory(drive / "DATA");
    std::filesystem::copy_file(LOADS_DESCRIPTION, drive / "LOADS.INP");
    platform::DriveMap map;
    // Index 2 is drive C, so C:\DATA\LOADS1.LDS is DATA/LOADS1.LDS in the temporary directory.
    map.roots['C' - 'A'] = std::filesystem::canonical(drive.Path()).string();
    // Must be in place before OpenDescription, which looks for C:\LOADS.INP through this file
    // system.
    test.machine.files = platform::DosFileSystem(map);
    std::error_code error;
    memory = platform::RootMemory::Create(error);
    // A failure here ends SetUp and skips the test body, so the empty optional is not dereferenced
    // below.
    ASSERT_TRUE(memory) << error.message();
    block.emplace(testing_support::RootBlockIn(*memory));
    block->Set(RootBlock::dataDirectory, "C:\\DATA");
    block->Set(RootBlock::dataFileName, "C:\\DATA\\LOADS1");
    ASSERT_TRUE(description::OpenDescription(test.machine.files, "C:\\LOADS.INP", reader));
    auto loaded = description::LoadDescription(reader, test.machine.heap);
    ASSERT_TRUE(loaded) << loaded.Error().message;
    description.emplace(std::move(loaded).Value());
  }

  int RunDemocalc() {
    // The variable names the same root memory the fixture holds, which is how democalc's results
    // reach block. The quotes keep paths with spaces whole.
    const std::string command = "QEL_ROOT_MEMORY='" + memory->Path() + "' '" + DEMOCALC_PROGRAM + "' '" +
                                (drive / "DATA/LOADS1.LDS") + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not the exit code. A run ended by a signal gives -1,
    // which matches neither the 0 nor the 1 the test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

TEST_F(LoadsFamily, DefaultsRunCleanAndAFaultOpensItsField) {
  data::InputData input(*description, test.machine.heap, options, *block);
  // The sample's defaults are a complete input.
  data::ResetAllData(input, true);
  for (int k = 1; k <= description->sectionCount; ++k) {
    input.currentSection = k;
    data::MarkSectionInUse(input, 1);
  }
  ASSERT_TRUE(fileDialogues::SaveDataFile(tk, test.machine.files, input));
  EXPECT_EQ(RunDemocalc(), 0);
  EXPECT_EQ(block->Get(RootBlock::message).View(), "NO ERRORS");
  EXPECT_TRUE(std::filesystem::exists(drive / "DATA/LOADS1.PRN"));

  // A zone larger than the building: democalc points at its floor area.
  const int zones = 6;
  ASSERT_EQ(description->screens[zones - 1].cardIds[0], "ZON1");
  data::Page& page = data::AlternativeAt(input, zones, 1)->pages[0];
  data::UnpackPage(page, input.values);
  input.values[2] = "90000";
  data::PackPage(input, description->screens[zones - 1].fieldCount, page, input.values);
  ASSERT_TRUE(fileDialogues::SaveDataFile(tk, test.machine.files, input));
  EXPECT_EQ(RunDemocalc(), 1);
  EXPECT_TRUE(block->IsSet(RootBlock::positionRequest));
  EXPECT_TRUE(std::filesystem::exists(drive / "DATA/ERRORS.PRN"));

  fileDialogues::LoadDataFile(tk, test.machine.files, input, *block);
  EXPECT_EQ(block->Get(RootBlock::positionRequest), 0);
  EXPECT_EQ(block->Get(RootBlock::handBackScreen), zones);
  EXPECT_EQ(block->Get(RootBlock::handBackAlternative), 1);
  EXPECT_EQ(block->Get(RootBlock::handBackPage), 1);
  EXPECT_EQ(block->Get(RootBlock::currentField), 2);
  data::UnpackPage(data::AlternativeAt(input, zones, 1)->pages[0], input.values);
  EXPECT_EQ(input.values[2], "90000");
}

// The sample data file, read and saved again, comes out byte for byte.
TEST_F(LoadsFamily, SampleDataFileSavesBackTheSame) {
  std::filesystem::copy_file(LOADS_SAMPLE_DATA, drive / "DATA/LOADS1.LDS");
  data::InputData input(*description, test.machine.heap, options, *block);
  data::ResetAllData(input, true);
  fileDialogues::LoadDataFile(tk, test.machine.files, input, *block);
  EXPECT_EQ(data::AlternativeAt(input, 4, 1)->PageCount(), 2);  // two walls
  ASSERT_TRUE(fileDialogues::SaveDataFile(tk, test.machine.files, input));
  auto bytes = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(bytes(drive / "DATA/LOADS1.LDS"), bytes(LOADS_SAMPLE_DATA));
  EXPECT_EQ(bytes(drive / "DATA/LOADS1.BAK"), bytes(LOADS_SAMPLE_DATA));
}

}  // namespace
