// Fuzz target: arbitrary bytes as a member file. The reader takes nothing
// from outside a record or past the file's end, and every text it gives
// stays within its room: titles of 25, names of 1 to 8 and descriptions of
// 69 characters, at most 990 names, each list line 45 characters; no name
// holds a text that would break the card it is chosen into.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "description/cardText.h"
#include "editor/memberFile.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A copy of exactly the input, so that a read past its end is seen by the
  // sanitizers.
  const std::vector<uint8_t> file(data, data + size);
  const auto directory = editor::ReadMemberDirectory(std::span<const uint8_t>(file));
  Check(directory.title.size() <= 25);
  Check(directory.members.size() <= 990);
  for (const auto& member : directory.members) {
    Check(!member.name.empty() && member.name.size() <= 8);
    Check(!description::BreaksCard(member.name));
    Check(member.description.size() <= 69);
    Check(editor::MemberListText(member).size() == 45);
  }
  return 0;
}
