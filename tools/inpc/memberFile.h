// Member files (.FIL): the list behind a choice written as "[NAME]". A file
// of 128-byte records: record 0 the header with the list's title, records 1
// to 90 the directory of up to 990 names with their record numbers, and one
// record per member, from record 91 on, with its description.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace inpc {

inline constexpr size_t kMemberRecordSize = 128;
inline constexpr size_t kMemberDirectoryRecords = 90;
inline constexpr size_t kMembersPerRecord = 11;
inline constexpr size_t kMaxMembers = kMemberDirectoryRecords * kMembersPerRecord;
inline constexpr size_t kMemberTitleOffset = 33;
inline constexpr size_t kMemberTitleCapacity = 25;
inline constexpr size_t kMemberNameCapacity = 8;
inline constexpr size_t kMemberDescriptionOffset = 58;
inline constexpr size_t kMemberDescriptionCapacity = kMemberRecordSize - kMemberDescriptionOffset - 1;

struct Member {
  std::string name;         // code page 437, up to 8 characters
  std::string description;  // up to 69 characters; the list shows the first 34
};

struct MemberList {
  std::string title;
  std::vector<Member> members;
};

// The file's bytes: record 0 holds the member count in its first word, each
// member record its name at offset 0 besides the description at 58.
std::vector<uint8_t> WriteMemberFile(const MemberList& list);

// The TOML source of a member file; throws SourceFailure.
MemberList ReadMemberSource(const std::string& text, const std::string& fileName);

}  // namespace inpc
