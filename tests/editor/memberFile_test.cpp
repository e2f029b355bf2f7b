#include "editor/memberFile.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "memberFiles.h"

namespace editor_test {
namespace {

editor::MemberDirectory Read(const std::vector<uint8_t>& bytes) {
  return editor::ReadMemberDirectory(std::span<const uint8_t>(bytes));
}

// "name=description" for each member, "|" between them.
std::string Listed(const editor::MemberDirectory& d) {
  std::string text;
  for (const auto& m : d.members) text += (text.empty() ? "" : "|") + m.name + "=" + m.description;
  return text;
}

TEST(MemberFileTest, ReadsWhatTheFileHolds) {
  struct Case {
    const char* what;
    MemberFileBytes file;
    std::string title;
    std::string members;
  };
  std::vector<Case> cases;
  {
    MemberFileBytes f;
    f.Title("WALL CONSTRUCTIONS");
    f.Member(0, "FRAME4", "2x4 wood frame");
    f.Member(1, "CMU8", "8 in block");
    f.Member(12, "SIP6", "insulated panel");  // in the second directory record
    cases.push_back({"a sound file", f, "WALL CONSTRUCTIONS", "FRAME4=2x4 wood frame|CMU8=8 in block|SIP6=insulated panel"});
  }
  {
    MemberFileBytes f;
    f.Title("EMPTY");
    cases.push_back({"no names in the directory", f, "EMPTY", ""});
  }
  {
    MemberFileBytes f(3);  // the header and two directory records only
    f.Entry(0, "A", 2);
    f.Entry(1, "FAR", 4000);  // beyond the end of the file
    f.Entry(11, "B", 0);
    f.Description(2, "SHORT");  // inside a free directory entry
    cases.push_back({"shorter than 91 records", f, "", "A=SHORT|FAR=|B="});
  }
  {
    MemberFileBytes f;
    f.Title("TITLE THAT GOES ON FOR MUCH TOO LONG");
    f.Entry(0, "LONGNAMEX", 91, 200);  // the length byte beyond the name's 8 characters
    f.Description(91, std::string(69, 'd') + "tail", 255);
    f.Grow(92 * 128);
    cases.push_back({"lengths beyond their room", f, "TITLE THAT GOES ON FOR MU", "LONGNAME=" + std::string(69, 'd')});
  }
  {
    MemberFileBytes f(0);
    f.Title("ONLY PART OF RECORD 0");  // 55 bytes of a file, no directory at all
    cases.push_back({"only part of the header", f, "ONLY PART OF RECORD 0", ""});
  }
  {
    MemberFileBytes f;
    f.Title("TAB\tBELL\x07");
    f.Member(0, "X\x01", "line\r\nend");
    cases.push_back({"control characters", f, "TAB\tBELL\x07", "X\x01=line\r\nend"});
  }
  {
    MemberFileBytes f;
    f.Member(0, "CUT", "");
    f.bytes.resize(91 * 128 + 60);  // the member record ends inside its description
    f.bytes[91 * 128 + 58] = 40;
    f.bytes[91 * 128 + 59] = 'Z';
    cases.push_back({"a member record cut short", f, "", std::string("CUT=Z")});
  }
  {
    MemberFileBytes f(1);
    f.Entry(0, "AB", 91);
    f.Entry(1, "CD", 91);
    f.bytes.resize(128 + 14);  // the second entry's number is cut off
    cases.push_back({"a directory record cut short", f, "", "AB="});
  }
  {
    MemberFileBytes f;
    f.Member(0, "GOOD", "kept");
    f.Member(1, "A/B", "a slash");
    f.Member(2, "END\x1A", "the end-of-file byte");
    f.Member(3, "LINE\r\n", "a line end");
    f.Member(4, "LAST", "kept too");
    cases.push_back({"names that would break a card", f, "", "GOOD=kept|LAST=kept too"});
  }
  for (const auto& c : cases) {
    const auto d = Read(c.file.bytes);
    EXPECT_EQ(d.title, c.title) << c.what;
    EXPECT_EQ(Listed(d), c.members) << c.what;
  }
}

// The name is padded to 8, the dash with its blanks takes 3, and 34 characters remain for the
// description, padded or cut.
TEST(MemberFileTest, ListTextIsNameDashDescriptionIn45Characters) {
  EXPECT_EQ(editor::MemberListText({91, "CMU8", "8 in block"}), "CMU8     - 8 in block" + std::string(24, ' '));
  EXPECT_EQ(editor::MemberListText({91, "FRAME4", std::string(60, 'x')}), "FRAME4   - " + std::string(34, 'x'));
}

}  // namespace
}  // namespace editor_test
