#include "exportFiles.h"

#include <string>

#include "platform/dosTextFile.h"
#include "ui/console.h"
#include "ui/descriptionBox.h"
#include "ui/askYesNo.h"
#include "ui/editLine.h"
#include "ui/fileNameCheck.h"
#include "ui/getKey.h"
#include "ui/keyCodes.h"
#include "ui/quietFiles.h"
#include "ui/screenOutput.h"

namespace exports {
namespace {

std::string ExportPath(const ExportSlot& slot) { return slot.fileName.Str() + std::string(kExportExtension); }

// An empty name would make a file of no name: it is asked for again, as a
// name with a character outside the valid ones is.
text::CountedString<8> AskNewName(ui::Toolkit& tk, const text::CountedString<8>& name) {
  text::CountedString<8> typed = name;
  do {
    ui::WriteAt(tk, "Enter new TAV file name", 21, 13, tk.display.dimAttr);
    ui::KeyCode last = 0;
    typed = ui::EditLine(tk, typed.View(), 8, 46, 13, last, ui::KeySet{ui::key::kEnter}, 1).View();
  } while (!ui::CheckFileName(tk, typed.View()) || typed.Empty());
  return typed;
}

// Until the name is free or the user lets the file be replaced.
void ChooseFreeName(ui::Toolkit& tk, platform::DosFileSystem& files, ExportSlot& slot) {
  while (ui::FileExists(files, ExportPath(slot))) {
    ui::ClearScreen(tk);
    const ui::DescriptionLines help = {
        "All or part of the TAV output would normally be saved in the",
        "default file named " + slot.key.Str() + ".",
        "This file already exists.  The existing file can be overwritten by",
        "answering Yes.  If you answer that the existing file cannot be",
        "overwritten, you will be prompted to input a file name.",
        "",
    };
    ui::ShowDescriptionBox(tk, help, "Help", 20);
    if (ui::AskYesNo(tk, "OK TO OVERWRITE " + slot.fileName.Str())) return;
    slot.fileName = AskNewName(tk, slot.fileName);
  }
}

void CreateExportFile(platform::DosFileSystem& files, const ExportSlot& slot) {
  auto file = platform::DosTextFile::Create(files, ExportPath(slot));
  if (!file) return;
  (void)file->WriteLine(slot.key.View());
  (void)file->Close();
}

// Lines up to, not including, "end tai" appended to the file (when it can
// be opened; errors are not reported).
void CopySelection(platform::DosFileSystem& files, SelectionListReader& reader, const ExportSlot& slot) {
  auto file = platform::DosTextFile::Append(files, ExportPath(slot));
  std::string line;
  for (;;) {
    const bool ok = reader.Read(line);
    if (line == kEndOfSelection) break;
    if (file) (void)file->WriteLine(line);
    if (!ok) break;
  }
  if (file) (void)file->Close();
}

std::string NotPassedOn(int count) {
  return count == 1 ? "1 marked selection was not passed to TAV: its key names no TAV file."
                    : std::to_string(count) + " marked selections were not passed to TAV: their keys name no TAV file.";
}

}  // namespace

void PrepareExportFiles(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view listPath, ExportSlots& slots) {
  auto reader = SelectionListReader::Open(files, listPath);
  if (!reader) return;
  std::string text, key;
  if (reader->Read(text) && reader->Read(text)) {
    for (int n = 1; reader->More(); ++n) {
      if (!reader->Read(text) || !reader->Read(key)) break;
      ExportSlot* slot = IsMarked(tk, n) ? SlotOf(slots, key) : nullptr;
      if (slot != nullptr && !slot->prepared) {
        slot->prepared = true;
        ChooseFreeName(tk, files, *slot);
        CreateExportFile(files, *slot);
      }
      if (!reader->SkipSelection()) break;
    }
  }
  reader->Close();
}

int WriteExportFiles(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view listPath, ExportSlots& slots) {
  PrepareExportFiles(tk, files, listPath, slots);
  ui::ClearScreen(tk);
  ui::WriteAt(tk, "The following TAV files are being written...", 1, 1, tk.display.brightAttr);
  for (int i = 1; i <= kSlotCount; ++i) {
    const ExportSlot& slot = slots[static_cast<size_t>(i - 1)];
    if (slot.prepared) ui::WriteAt(tk, slot.fileName.Str() + ".TAV", 5, i + 1, tk.display.dimAttr);
  }

  int notPassedOn = 0;
  if (auto reader = SelectionListReader::Open(files, listPath)) {
    std::string text, key;
    if (reader->Read(text) && reader->Read(text)) {
      for (int n = 1; reader->More(); ++n) {
        if (!IsMarked(tk, n)) {
          if (!reader->SkipSelection()) break;
          continue;
        }
        if (!reader->Read(text) || !reader->Read(key)) break;
        const ExportSlot* slot = SlotOf(slots, key);
        if (slot == nullptr || !slot->prepared) {
          ++notPassedOn;
          if (!reader->SkipSelection()) break;
          continue;
        }
        ui::ShowPrompt(tk, "Writing to " + slot->fileName.Str() + ".TAV");
        CopySelection(files, *reader, *slot);
      }
    }
    reader->Close();
  }
  if (notPassedOn > 0) ui::WriteAt(tk, NotPassedOn(notPassedOn), 1, 22, tk.display.brightAttr);
  ui::WriteCentred(tk, "strike any key to continue", 23, tk.display.brightAttr);
  tk.mouseRows = ui::KeySet{255};
  ui::GetKey(tk);
  return notPassedOn;
}

}  // namespace exports
