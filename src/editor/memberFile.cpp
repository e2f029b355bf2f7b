#include "memberFile.h"

#include <algorithm>

#include "description/cardText.h"

namespace editor {
namespace {

constexpr size_t kTitleOffset = 33;
constexpr size_t kTitleCapacity = 25;
constexpr uint32_t kDirectoryRecords = 90;
constexpr size_t kEntriesPerRecord = 11;
constexpr size_t kEntrySize = 11;
constexpr size_t kNameCapacity = 8;
constexpr size_t kDescriptionOffset = 58;
constexpr size_t kDescriptionCapacity = kMemberRecordSize - kDescriptionOffset - 1;
constexpr size_t kListWidth = 45;

// A counted string of the first `held` bytes of the record.
std::string CountedAt(const MemberRecord& record, size_t held, size_t at, size_t capacity) {
  // Passing this test means held - at - 1 cannot wrap below zero. A length byte of 200 at offset
  // 58 of a full record gives min(200, 69, 69), so 69 characters.
  if (at >= held) return {};
  const size_t length = std::min({size_t{record[at]}, capacity, held - at - 1});
  return std::string(reinterpret_cast<const char*>(record.data() + at + 1), length);
}

}  // namespace

MemberDirectory ReadMemberDirectory(const MemberRecordReader& read) {
  MemberDirectory directory;
  MemberRecord record{};
  directory.title = CountedAt(record, read(0, record), kTitleOffset, kTitleCapacity);

  for (uint32_t n = 1; n <= kDirectoryRecords; ++n) {
    const size_t held = read(n, record);
    if (held == 0) break;
    for (size_t k = 0; k < kEntriesPerRecord; ++k) {
      const size_t at = k * kEntrySize;
      std::string name = CountedAt(record, held, at, kNameCapacity);
      if (name.empty() || at + 10 >= held) continue;  // a name without its record number
      // The name goes into a card as a value: one that would break it is damage.
      if (description::BreaksCard(name)) continue;
      const auto number = static_cast<uint16_t>(record[at + 9] | (record[at + 10] << 8));
      directory.members.push_back({number, std::move(name), {}});
    }
  }
  for (Member& member : directory.members)
    member.description = CountedAt(record, read(member.record, record), kDescriptionOffset, kDescriptionCapacity);
  return directory;
}

MemberDirectory ReadMemberDirectory(std::span<const uint8_t> file) {
  return ReadMemberDirectory([file](uint32_t n, MemberRecord& record) {
    record.fill(0);
    const size_t at = size_t{n} * kMemberRecordSize;
    if (at >= file.size()) return size_t{0};
    const size_t held = std::min(kMemberRecordSize, file.size() - at);
    std::copy_n(file.begin() + static_cast<std::ptrdiff_t>(at), held, record.begin());
    return held;
  });
}

std::string MemberListText(const Member& member) {
  std::string name = member.name.substr(0, kNameCapacity);
  name.resize(kNameCapacity, ' ');
  std::string text = name + " - " + member.description;
  text.resize(kListWidth, ' ');
  return text;
}

}  // namespace editor
