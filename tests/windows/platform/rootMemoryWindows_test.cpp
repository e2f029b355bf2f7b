// The root memory on Windows: a file mapping of a file in the user's local
// application data folder, in a directory that only this user may open.
#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/rootMemory.h"
#include "platform/windows/userSid.h"
#include "platform/windows/winText.h"
#include "support/rootMemoryFixture.h"

namespace platform {
namespace {

using testing_support::CreateOrFail;

// The entries of the object's access list: (is an allow entry, its SID as text).
std::vector<std::pair<bool, std::wstring>> AccessEntries(const std::string& path) {
  PACL acl = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  std::vector<std::pair<bool, std::wstring>> entries;
  if (::GetNamedSecurityInfoW(Wide(path).c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &acl,
                              nullptr, &descriptor) != ERROR_SUCCESS) {
    return entries;
  }
  for (DWORD i = 0; acl != nullptr && i < acl->AceCount; ++i) {
    void* ace = nullptr;
    if (!::GetAce(acl, i, &ace)) continue;
    const auto* header = static_cast<ACE_HEADER*>(ace);
    const auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
    wchar_t* sid = nullptr;
    if (::ConvertSidToStringSidW(const_cast<DWORD*>(&allowed->SidStart), &sid)) {
      entries.emplace_back(header->AceType == ACCESS_ALLOWED_ACE_TYPE, sid);
      ::LocalFree(sid);
    }
  }
  ::LocalFree(descriptor);
  return entries;
}

TEST(RootMemoryWindowsTest, TheBlockLivesInLocalApplicationDataForThisUserAlone) {
  RootMemory root = CreateOrFail();
  ASSERT_TRUE(root.Shared());
  const std::filesystem::path file = std::filesystem::u8path(root.Path());
  const char* localData = std::getenv("LOCALAPPDATA");
  ASSERT_NE(localData, nullptr);
  EXPECT_EQ(file.parent_path().parent_path(), std::filesystem::path(localData) / "zerudaro");
  EXPECT_EQ(std::filesystem::file_size(file), RootMemory::kSize);
  const auto entries = AccessEntries(file.parent_path().string());
  // The user's own entry, and none for others (the system's own account,
  // which Wine shows beside it, is the machine, not another user).
  const std::wstring me = UserSid();
  ASSERT_FALSE(me.empty());
  std::string shown;
  bool user = false;
  for (const auto& [allowed, sid] : entries) {
    shown += (allowed ? " allow " : " deny ") + Utf8(sid);
    if (allowed && sid == me) user = true;
    EXPECT_TRUE(!allowed || sid == me || sid == L"S-1-5-18") << Utf8(sid);
  }
  EXPECT_TRUE(user) << shown;
}

TEST(RootMemoryWindowsTest, ChildrenShareTheBlockAndTheCreatorRemovesIt) {
  std::string path;
  {
    RootMemory root = CreateOrFail();
    path = root.Path();
    root.SetWord(0, 0xFE, 16);
    {
      RootMemory child = RootMemory::Attach(path);
      ASSERT_TRUE(child.Shared());
      EXPECT_EQ(child.Word(0, 0xFE), 16);
      child.SetWord(64, 0, 0x1234);
    }
    EXPECT_EQ(root.Word(64, 0), 0x1234);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(path))) << "a child's end must not remove it";
  }
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::u8path(path)));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::u8path(path).parent_path()));
}

TEST(RootMemoryWindowsTest, AFileOfTheWrongSizeOrNoneIsNotTheRoots) {
  const auto dir = std::filesystem::temp_directory_path() / "zerudaro-root-test";
  std::filesystem::create_directories(dir);
  const auto small = dir / "small";
  std::ofstream(small, std::ios::binary) << std::string(100, '\x01');
  EXPECT_FALSE(RootMemory::Attach(small.string()).Shared());
  EXPECT_FALSE(RootMemory::Attach((dir / "none").string()).Shared());
  EXPECT_FALSE(RootMemory::Attach(dir.string()).Shared()) << "a directory";
  EXPECT_EQ(RootMemory::Attach(small.string()).Word(0, 0xFE), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform
