#include "platform/sharedLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;
using platform::BesideProgram;
using platform::SharedLibrary;

TEST(SharedLibraryTest, AMissingLibraryIsToldWithItsName) {
  const fs::path missing = fs::path(::testing::TempDir()) / "no-such-module.so";
  const auto library = SharedLibrary::Open(missing);
  ASSERT_FALSE(library);
  EXPECT_NE(library.Error().message.find("no-such-module.so"), std::string::npos) << library.Error().message;
}

TEST(SharedLibraryTest, NoneOpenHasNoSymbols) {
  const SharedLibrary none;
  EXPECT_FALSE(none.IsOpen());
  EXPECT_EQ(none.Symbol("anything"), nullptr);
}

TEST(SharedLibraryTest, BesideProgramIsInTheRunningProgramsFolder) {
  const fs::path beside = BesideProgram("module.so");
  EXPECT_EQ(beside.filename(), "module.so");
  EXPECT_TRUE(fs::is_directory(beside.parent_path())) << beside;
}

}  // namespace
