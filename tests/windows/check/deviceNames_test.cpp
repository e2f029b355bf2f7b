// The data file name field on Windows: the names the system keeps for its
// devices, with any extension, are refused with the field's own message.
#include <gtest/gtest.h>

#include <filesystem>

#include "check/validateField.h"
#include "editor/editorFixture.h"

namespace editor_test {
namespace {

struct DeviceNamesTest : EditorTest {
  description::ProgramDescription d = TwoScreens();

  std::string Outcome(const std::string& text) {
    const auto& field = d.screens[0].fields[0];
    const auto current = root.Get(root::RootBlock::dataFileName);
    const check::FieldVerdict verdict = check::ValidateField(d, field, text, {}, {test.machine.files, current.View()});
    return verdict.Failed() ? *verdict.fault : "passed";
  }
};

TEST_F(DeviceNamesTest, DeviceNamesAreInvalidFileNames) {
  for (const char* name : {"C:\\DATA\\CON", "C:\\DATA\\NUL", "C:\\DATA\\LPT1", "C:\\DATA\\PRN", "C:\\DATA\\AUX",
                           "C:\\DATA\\COM1", "C:\\DATA\\COM9", "C:\\DATA\\LPT9"}) {
    EXPECT_EQ(Outcome(name), "INVALID FILE NAME.") << name;
  }
  EXPECT_EQ(Outcome("C:\\DATA\\CONSOLE"), "passed");
  EXPECT_EQ(Outcome("C:\\DATA\\LPT10"), "passed");
  EXPECT_FALSE(std::filesystem::exists(drive / "DATA/CON.DAT"));
}

}  // namespace
}  // namespace editor_test
