#include "memberList.h"

#include <algorithm>

#include "memberFile.h"
#include "text/stringList.h"
#include "ui/chooseFromList.h"
#include "ui/keyCodes.h"
#include "ui/messages.h"
#include "ui/quietFiles.h"
#include "ui/screenOutput.h"

namespace editor {
namespace {

MemberDirectory ReadMemberFile(platform::DosFile& file) {
  return ReadMemberDirectory([&file](uint32_t n, MemberRecord& record) {
    record.fill(0);
    // A failed seek or read counts as zero bytes held, which the parser treats as a record beyond
    // the file.
    if (!file.Seek(static_cast<int64_t>(n) * kMemberRecordSize)) return size_t{0};
    const auto got = file.Read(record);
    return got ? got.Value() : size_t{0};
  });
}

}  // namespace

std::optional<std::string> ChooseMember(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view fileName,
                                        const std::function<void()>& enterProgramDirectory) {
  text::ClearList(tk.list);
  enterProgramDirectory();
  const std::string name(fileName);
  if (!ui::FileExists(files, name)) {
    ui::MessageWaitEsc(tk, name + " NOT FOUND");
    return std::nullopt;
  }
  auto opened = files.Open(name, platform::DosAccess::kRead);
  if (!opened) {
    ui::MessageWaitEsc(tk, name + " NOT FOUND");
    return std::nullopt;
  }
  platform::DosFile file = std::move(opened.Value());
  const MemberDirectory directory = ReadMemberFile(file);
  ui::CloseQuietly(file);

  for (const Member& member : directory.members) text::AddToList(tk.list, tk.heap, MemberListText(member));
  if (tk.list.Count() == 0) {
    ui::MessageWaitEsc(tk, name + " HAS NO MEMBERS");
    return std::nullopt;
  }

  ui::ClearLine(tk, 24);
  ui::ClearLine(tk, 25);
  ui::KeyCode key = 0;
  const int chosen = ui::ChooseFromList(tk, key, directory.title, "MEMBERS IN " + name, 17, 15, 3, 65,
                                        ui::KeySet{ui::key::kF3}, true);
  std::optional<std::string> result;
  if (key != ui::key::kEsc && chosen > 0) result = std::string(tk.list.Entry(chosen).substr(0, 8));
  text::ClearList(tk.list);
  return result;
}

}  // namespace editor
