// A start of the input system on a test machine: drive C is a temporary
// directory, the root memory is a private block made to look as the root
// leaves it, and keys come step by step.
#pragma once

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "control/mainProgram.h"
#include "control/program.h"
#include "platform/dosFileSystem.h"
#include "support/stepInput.h"
#include "support/temporaryDirectory.h"
#include "support/testMachine.h"

namespace control_test {

class ProgramFixture {
 public:
  explicit ProgramFixture(bool startedByRoot = true) {
    std::filesystem::create_directories(drive / "PROGS");
    std::filesystem::create_directories(drive / "QEL");
    const auto map = platform::ParseDriveMap("C=" + drive.Path());
    test.machine.files = platform::DosFileSystem(map.Value());
    (void)test.machine.files.ChangeDirectory("C:\\PROGS");
    if (startedByRoot) root::RootBlock::Name(test.machine.rootMemory);
    auto in = std::make_unique<testing_support::StepInput>();
    input = in.get();
    test.machine.input = std::move(in);
  }

  // A sample file from the build, copied into C:\PROGS, or to `to` (a path
  // inside the drive) when given.
  void AddSample(const std::string& name, const std::string& to = "") {
    const char* build = std::getenv("ZERUDARO_BUILD");
    std::filesystem::copy_file(std::string(build ? build : "build") + "/examples/" + name,
                               drive / (to.empty() ? "PROGS/" + name : to));
  }

  std::unique_ptr<control::Program> MakeProgram(std::vector<std::string> parameters = {}) {
    return std::make_unique<control::Program>(test.machine, std::move(parameters),
                                              options::OptionsEnvironment{"C:\\QEL", std::nullopt});
  }

  root::RootBlock Root() { return root::RootBlock(test.machine.rootMemory, root::kRootBlockSegment); }
  std::string Row(int row) const { return test.RowText(row); }

  testing_support::TemporaryDirectory drive{"zerudaro-drive"};
  testing_support::TestMachine test;
  testing_support::StepInput* input = nullptr;  // owned by the machine
};

}  // namespace control_test
