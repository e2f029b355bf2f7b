#include "selectionList.h"

#include "text/stringList.h"
#include "text/textRoutines.h"
#include "ui/fileNameCheck.h"

namespace exports {
namespace {

constexpr size_t kKeyChars = 8;

// The key as a file name: lower-case letters as capitals, as the file
// system keeps them; nothing when it cannot name a file.
std::optional<text::CountedString<8>> FileNameOf(std::string_view key) {
  if (key.empty() || key.size() > kKeyChars) return std::nullopt;
  const text::Text name = text::UpperCase(key);
  for (char c : name.View())
    if (!ui::ValidNameChars.Contains(static_cast<uint8_t>(c))) return std::nullopt;
  return text::CountedString<8>(name.View());
}

void TakeKey(ExportSlots& slots, std::string_view key) {
  // A key that already has a slot keeps it. When all 20 are taken, a new key gets none, and its
  // marked selections are later counted as not passed on.
  if (SlotOf(slots, key) != nullptr) return;
  const auto name = FileNameOf(key);
  if (!name) return;
  for (ExportSlot& slot : slots) {
    if (!slot.Free()) continue;
    slot.key = key;
    slot.fileName = *name;
    return;
  }
}

}  // namespace

ExportSlot* SlotOf(ExportSlots& slots, std::string_view key) {
  // Without the Free test an empty key would match the first unused slot.
  for (ExportSlot& slot : slots)
    if (!slot.Free() && slot.key.View() == key) return &slot;
  return nullptr;
}

std::optional<SelectionListReader> SelectionListReader::Open(platform::DosFileSystem& files, std::string_view path) {
  auto file = platform::DosTextFile::OpenRead(files, path);
  if (!file) return std::nullopt;
  return SelectionListReader(std::move(file).Value());
}

bool SelectionListReader::Read(std::string& line) {
  std::optional<std::string> read = file_.ReadLine(kListLineChars);
  line = read.value_or(std::string());
  const bool failed = !read || file_.TakeStatus() != platform::DosError::kNone;
  // False also comes with the file's last line, though line then holds its text. Callers waiting
  // for the end mark must look at line before the result.
  return !failed && More();
}

bool SelectionListReader::More() {
  const bool more = !file_.AtEnd();
  // The status is taken after the end test, so an error raised by that test also counts as nothing
  // more to read.
  return file_.TakeStatus() == platform::DosError::kNone && more;
}

bool SelectionListReader::SkipSelection() {
  std::string line;
  for (;;) {
    const bool ok = Read(line);
    if (line == kEndOfSelection) return true;
    if (!ok) return false;
  }
}

void SelectionListReader::Close() { (void)file_.Close(); }

bool LoadSelectionList(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view path, ExportSlots& slots,
                       SelectionListHeader& header) {
  auto reader = SelectionListReader::Open(files, path);
  if (!reader) return false;
  if (!reader->Read(header.first) || !reader->Read(header.second)) {
    reader->Close();
    return false;
  }
  slots = ExportSlots{};
  bool listing = true;
  bool complete = true;
  std::string text, key;
  while (complete && reader->More()) {
    if (!reader->Read(text)) {
      complete = false;
      break;
    }
    if (listing) {
      const int before = tk.list.Count();
      text::AddToList(tk.list, tk.heap, text::TrimRight(text, ' ').View());
      listing = tk.list.Count() > before;
    }
    if (!reader->Read(key)) {
      complete = false;
      break;
    }
    TakeKey(slots, key);
    complete = reader->SkipSelection();
  }
  reader->Close();
  return complete;
}

// Selections beyond the listed ones count as unmarked, and the range is tested before Order is
// asked.
bool IsMarked(const ui::Toolkit& tk, int n) { return n >= 1 && n <= tk.list.Count() && tk.list.Order(n) < 0; }

}  // namespace exports
