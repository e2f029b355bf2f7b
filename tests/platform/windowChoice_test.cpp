#include "platform/windowChoice.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/sharedLibrary.h"

namespace {

namespace fs = std::filesystem;
using platform::OpenWindow;

TEST(WindowChoiceTest, ABuildWithoutTheModuleSaysSo) {
  const auto window = OpenWindow({}, {});
  ASSERT_FALSE(window);
  EXPECT_NE(window.Error().message.find("made without SDL2"), std::string::npos) << window.Error().message;
}

TEST(WindowChoiceTest, AMissingModuleIsToldInWords) {
  const fs::path missing = fs::path(::testing::TempDir()) / "zerudaro-window-missing.so";
  const auto window = OpenWindow(missing, {});
  ASSERT_FALSE(window);
  EXPECT_NE(window.Error().message.find("its module " + missing.string() + " is missing"), std::string::npos)
      << window.Error().message;
}

TEST(WindowChoiceTest, TheModuleIsLookedForBesideTheProgram) {
  const fs::path module = platform::WindowModulePath();
  if (module.empty()) GTEST_SKIP() << "this build has no window module";
  EXPECT_EQ(module.parent_path(), platform::BesideProgram("x").parent_path());
}

}  // namespace
