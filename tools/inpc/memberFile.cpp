#include "memberFile.h"

#include <algorithm>

#include "sourceTable.h"
#include "description/cardText.h"

namespace inpc {
namespace {

// Stores a length byte followed by the characters. The caller must see that the text fits its
// slot, as nothing is cut here.
void PutCounted(std::vector<uint8_t>& file, size_t at, const std::string& text) {
  file[at] = static_cast<uint8_t>(text.size());
  std::copy(text.begin(), text.end(), file.begin() + static_cast<std::ptrdiff_t>(at + 1));
}

// Low byte first: 300 is stored as 2C 01.
void PutWord(std::vector<uint8_t>& file, size_t at, size_t value) {
  file[at] = static_cast<uint8_t>(value & 0xFF);
  file[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

}  // namespace

std::vector<uint8_t> WriteMemberFile(const MemberList& list) {
  const size_t firstMemberRecord = 1 + kMemberDirectoryRecords;
  // The zero fill matters: directory entries left unused keep a name length of 0, which marks them
  // as free.
  std::vector<uint8_t> file((firstMemberRecord + list.members.size()) * kMemberRecordSize, 0);
  PutWord(file, 0, list.members.size());
  PutCounted(file, kMemberTitleOffset, list.title);
  for (size_t k = 0; k < list.members.size(); ++k) {
    const Member& m = list.members[k];
    const size_t record = firstMemberRecord + k;
    // An entry takes 11 bytes: a length byte, 8 for the name and 2 for the record number. Member k
    // = 13 goes to 128 * (1 + 1) + 11 * 2 = 278 and points to record 91 + 13 = 104.
    const size_t entry = kMemberRecordSize * (1 + k / kMembersPerRecord) + 11 * (k % kMembersPerRecord);
    PutCounted(file, entry, m.name);
    PutWord(file, entry + 9, record);
    PutCounted(file, record * kMemberRecordSize, m.name);
    PutCounted(file, record * kMemberRecordSize + kMemberDescriptionOffset, m.description);
  }
  return file;
}

MemberList ReadMemberSource(const std::string& text, const std::string& fileName) {
  toml::table root;
  try {
    root = toml::parse(text, fileName);
  } catch (const toml::parse_error& e) {
    throw SourceFailure({fileName, e.source().begin.line, e.source().begin.column, "", std::string(e.description())});
  }
  const SourceTable top(root, fileName, "");
  top.AllowOnly({"title", "member"});
  MemberList list;
  list.title = top.Text("title", kMemberTitleCapacity);
  const toml::array* members = top.TableArray("member");
  if (!members || members->empty()) top.FailHere("a member file needs at least one [[member]] with a name");
  if (members->size() > kMaxMembers) {
    top.FailAt(*members->get(kMaxMembers), "member",
               std::to_string(members->size()) + " members are more than the directory holds (990)");
  }
  size_t number = 0;
  for (const auto& node : *members) {
    ++number;
    const SourceTable m(*node.as_table(), fileName, "member " + std::to_string(number));
    m.AllowOnly({"name", "description"});
    if (!m.Has("name")) m.FailHere("a member needs a name (up to 8 characters)");
    Member member{m.Text("name", kMemberNameCapacity), m.Text("description", kMemberDescriptionCapacity)};
    if (member.name.empty()) m.Fail("name", "an empty name marks a free directory entry; give the member a name");
    // The chosen name becomes a field value, where "/" separates values and
    // a line end or 0x1A would cut the card.
    if (description::BreaksCard(member.name) || member.name.find(' ') != std::string::npos) {
      m.Fail("name", "a member name may not hold \"/\", blanks, line ends or the byte 0x1A");
    }
    for (const Member& earlier : list.members) {
      if (earlier.name == member.name) m.Fail("name", "the name " + member.name + " is already a member of this file");
    }
    list.members.push_back(std::move(member));
  }
  return list;
}

}  // namespace inpc
