// The load list of F3: the data directory it was left in.
#include "control/loadList.h"

#include <gtest/gtest.h>

#include "control/mainProgram.h"
#include "programFixture.h"
#include "ui/keyCodes.h"

namespace control_test {
namespace {

using root::RootBlock;
namespace key = ui::key;

constexpr uint8_t kScanF3 = 61, kScanDown = 80;

// F3 of the start menu opens the list on the data directory; the user goes
// into SUB and leaves the list with Esc, then leaves the program.
TEST(LoadList, LeftWithEscTheDataDirectoryIsTheOneEntered) {
  ProgramFixture f;
  f.AddSample("LOADS.INP");
  std::filesystem::create_directories(f.drive / "PROGS/SUB");
  std::string screen;
  f.input->Extended(kScanF3).Extended(kScanDown).Extended(kScanF3);
  f.input->Check([&] {
    for (int r = 1; r <= 25; ++r) screen += f.Row(r) + "\n";
  });
  f.input->Key(key::kEsc).Key(key::kEsc).Key('Y');
  auto program = f.MakeProgram({"LOADS"});
  EXPECT_EQ(control::RunProgram(*program), 0);
  EXPECT_NE(screen.find("C:\\PROGS\\SUB"), std::string::npos) << screen;
  EXPECT_EQ(f.Root().Get(RootBlock::dataDirectory), std::string_view("C:\\PROGS\\SUB"));
  EXPECT_EQ(f.input->StepsLeft(), 0u);
}

}  // namespace
}  // namespace control_test
