// DOS names of host names: what is shown as it is, what is aliased, and
// that an alias stays the same whatever else is in the directory.
#include "platform/dosAlias.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace platform {
namespace {

std::map<std::string, std::string> NamesByHost(const std::vector<std::string>& hostNames) {
  const std::vector<std::string> dosNames = DosNamesOf(hostNames);
  std::map<std::string, std::string> byHost;
  for (size_t i = 0; i < hostNames.size(); ++i) byHost[hostNames[i]] = dosNames[i];
  return byHost;
}

// These aliases are stored in the root memory and in users' files between
// runs: a change here renames files under the user's feet.
TEST(DosAliasTest, AliasesAreFixedByTheNameAlone) {
  const std::pair<const char*, const char*> cases[] = {
      {"long file name.txt", "LO4471~1.TXT"},  {".bashrc", "BA68CA~1"},   // hidden: no extension
      {"a.b.c", "AB8501~1.C"},                 {"Report for March.text", "RE5978~1.TEX"},
      {"\xE6\x97\xA5\xE6\x9C\xAC.txt", "33C9~1.TXT"},  // no letter DOS can show
  };
  for (const auto& [host, alias] : cases) EXPECT_EQ(ShortAlias(host, 1), alias) << host;
  EXPECT_EQ(ShortAlias("long file name.txt", 12), "L4471~12.TXT");  // letters give way to the tail
}

TEST(DosAliasTest, ShortNamesAreShownUpperCasedAndOthersAliased) {
  const auto names = NamesByHost({"README.TXT", "Mixed.Dat", "lower", "long file name.txt", ".hidden",
                                  "name.", "toolongname.txt", "a+b.txt", "ab.text"});
  EXPECT_EQ(names.at("README.TXT"), "README.TXT");
  EXPECT_EQ(names.at("Mixed.Dat"), "MIXED.DAT");
  EXPECT_EQ(names.at("lower"), "LOWER");
  for (const char* aliased : {"long file name.txt", ".hidden", "name.", "toolongname.txt", "a+b.txt", "ab.text"})
    EXPECT_NE(names.at(aliased).find("~1"), std::string::npos) << aliased << " -> " << names.at(aliased);
}

TEST(DosAliasTest, NamesStayTheSameAfterOtherFilesAppearInAnyOrder) {
  const std::vector<std::string> before = {"long file name.txt", "Mixed.Dat", "Long Directory Name", ".profile"};
  const auto first = NamesByHost(before);
  std::vector<std::string> after = {"zzz other long name.txt", "ANOTHER.DAT", "long file name 2.txt",
                                    "mixed.dat.bak", "Long Directory Name (copy)"};
  after.insert(after.begin() + 2, before.begin(), before.end());
  std::reverse(after.begin(), after.end());
  const auto second = NamesByHost(after);
  for (const std::string& name : before) EXPECT_EQ(first.at(name), second.at(name)) << name;
}

TEST(DosAliasTest, ClashesAreSettledTheSameWayWhateverTheOrder) {
  // Three names that are one DOS name, and a host file named like an alias.
  std::vector<std::string> hostNames = {"readme.txt", "README.TXT", "Readme.txt", "long file name.txt",
                                        "LO4471~1.TXT", "lo4471~2.txt"};
  const auto expected = NamesByHost(hostNames);
  EXPECT_EQ(expected.at("README.TXT"), "README.TXT");  // the exact name keeps itself
  EXPECT_EQ(expected.at("Readme.txt"), "RE42B3~1.TXT");
  EXPECT_EQ(expected.at("readme.txt"), "RE5D2C~1.TXT");
  EXPECT_EQ(expected.at("LO4471~1.TXT"), "LO4471~1.TXT");
  EXPECT_EQ(expected.at("lo4471~2.txt"), "LO4471~2.TXT");
  EXPECT_EQ(expected.at("long file name.txt"), "LO4471~3.TXT");  // the next free tail

  std::sort(hostNames.begin(), hostNames.end());
  do {
    EXPECT_EQ(NamesByHost(hostNames), expected);
  } while (std::next_permutation(hostNames.begin(), hostNames.end()));
}

}  // namespace
}  // namespace platform
