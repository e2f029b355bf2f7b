// The list of selections a calculation program leaves for TAV (NAME.tai):
// two header lines, then for each selection its text, its key (the base name
// of the export file it belongs to), its data lines and the line "end tai".
// The file comes from another program: lines are read up to 80 characters,
// and nothing in it can make an export file name other than up to 8 valid
// name characters.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/dosTextFile.h"
#include "text/countedString.h"
#include "ui/toolkit.h"

namespace exports {

inline constexpr int kSlotCount = 20;
inline constexpr size_t kListLineChars = 80;
inline constexpr std::string_view kEndOfSelection = "end tai";
inline constexpr std::string_view kExportExtension = ".tav";

// One kind of selection: the key, the name of its export file (the key at
// first, another when the user chose one) and whether the file has been
// made anew in this export.
struct ExportSlot {
  text::CountedString<8> key;
  text::CountedString<8> fileName;
  bool prepared = false;
  bool Free() const noexcept { return key.Empty(); }
};
using ExportSlots = std::array<ExportSlot, kSlotCount>;

// The slot of a key, compared whole and exactly; none when it has none.
ExportSlot* SlotOf(ExportSlots& slots, std::string_view key);

// The list file line by line. A read fails on an error of the file and
// when the line read was its last one, as the list's layout says: only the
// "end tai" of the last selection may end the file.
class SelectionListReader {
 public:
  static std::optional<SelectionListReader> Open(platform::DosFileSystem& files, std::string_view path);
  // The next line (empty at the end); false when the read failed.
  bool Read(std::string& line);
  bool More();
  // Reads up to and including the "end tai" line; false when the file
  // ended or failed before it.
  bool SkipSelection();
  void Close();

 private:
  explicit SelectionListReader(platform::DosTextFile file) : file_(std::move(file)) {}
  platform::DosTextFile file_;
};

struct SelectionListHeader {
  std::string first;
  std::string second;
};

// Reads the list into the toolkit's string list (each selection's text
// without trailing blanks) and the slots (each new key in the first free
// slot). A key that cannot name a file (empty, longer than 8 characters, or
// with a character other than letters, digits, "#", "$" and "@") takes no
// slot. Once the string list refuses an entry (it is full, or memory is
// short) no later selection is listed, so that entry n stays the file's
// selection n. False when the file cannot be read to the "end tai" of its
// last selection.
bool LoadSelectionList(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view path, ExportSlots& slots,
                       SelectionListHeader& header);

// Whether selection n (from 1) is listed and marked.
bool IsMarked(const ui::Toolkit& tk, int n);

}  // namespace exports
