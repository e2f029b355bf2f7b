// Member files (.FIL): the list of names behind a choice written as
// "[NAME]". 128-byte records: record 0 holds the list's title (a counted
// string at offset 33, up to 25 characters used); records 1 to 90 the
// directory, 11 entries of 11 bytes each (a counted name of up to 8
// characters, length 0 for a free entry, then the 16-bit little-endian
// number of the member's record); a member record holds its description as
// a counted string at offset 58.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace editor {

inline constexpr size_t kMemberRecordSize = 128;

using MemberRecord = std::array<uint8_t, kMemberRecordSize>;
// Fills record n and returns how many of its bytes the file holds: 0 when
// the file does not reach it, fewer than 128 for a file that ends inside it.
using MemberRecordReader = std::function<size_t(uint32_t n, MemberRecord& record)>;

struct Member {
  uint16_t record = 0;
  std::string name;         // 1 to 8 characters
  std::string description;  // empty when its record is beyond the file
};

struct MemberDirectory {
  std::string title;
  std::vector<Member> members;  // in directory order
};

// Reads whatever the file holds: a file shorter than 91 records has fewer
// names, a length byte beyond its room reads as the room, a text the file
// ends inside reads up to that end, and nothing is taken from outside a
// record. A name holding "/", a line end or 0x1A, which would break the card
// it is chosen into, is left out as damage.
MemberDirectory ReadMemberDirectory(const MemberRecordReader& read);
// The same over a file held whole in memory (what inpc wrote, a fuzz input).
MemberDirectory ReadMemberDirectory(std::span<const uint8_t> file);

// The member's line of the list: the name padded to 8, " - ", the
// description, padded and cut to 45 characters.
std::string MemberListText(const Member& member);

}  // namespace editor
