#include "exportFiles.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/removeOnSignal.h"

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

// No directory is put before the name, so the file lands in the directory that is current at the
// time.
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

// The export file of a slot: its key, then the data lines of its marked
// selections, in list order.
using ExportTexts = std::array<std::vector<std::string>, kSlotCount>;

size_t SlotIndex(const ExportSlots& slots, const ExportSlot& slot) {
  return static_cast<size_t>(&slot - slots.data());
}

// Lines up to, not including, "end tai" added to the slot's text.
void CopySelection(SelectionListReader& reader, std::vector<std::string>& lines) {
  std::string line;
  for (;;) {
    const bool ok = reader.Read(line);
    if (line == kEndOfSelection) break;
    lines.push_back(line);
    if (!ok) break;
  }
}

// Through a temporary file that takes the export file's name only when it
// is whole, so that a full disk leaves the old file (or none), never an
// empty or partial one; a signal meanwhile removes the temporary file.
bool WriteWhole(platform::DosFileSystem& files, const ExportSlot& slot, const std::vector<std::string>& lines) {
  const std::string temporary = slot.fileName.Str() + std::string(kExportTemporaryExtension);
  const auto host = files.HostPathOf(temporary, platform::PathUse::kCreate);
  auto file = files.CreateTemporary(temporary);  // a link of that name is not followed
  if (!file) return false;
  std::optional<platform::RemoveOnEndingSignal> guard;
  if (host) guard.emplace(host.Value());
  std::string text;
  for (const std::string& line : lines) text.append(line).append("\r\n");
  bool ok = static_cast<bool>(file->Write(text));
  ok = static_cast<bool>(file->Commit()) && ok;
  ok = static_cast<bool>(file->Close()) && ok;
  if (ok) ok = static_cast<bool>(files.Replace(temporary, ExportPath(slot)));
  if (!ok) {
    (void)files.Delete(temporary);
    return false;
  }
  if (guard) guard->Release();
  return true;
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
      }
      if (!reader->SkipSelection()) break;
    }
  }
  reader->Close();
}

ExportOutcome WriteExportFiles(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view listPath,
                               ExportSlots& slots) {
  PrepareExportFiles(tk, files, listPath, slots);
  ui::ClearScreen(tk);
  ui::WriteAt(tk, "The following TAV files are being written...", 1, 1, tk.display.brightAttr);
  ExportTexts texts;
  for (int i = 1; i <= kSlotCount; ++i) {
    const ExportSlot& slot = slots[static_cast<size_t>(i - 1)];
    if (!slot.prepared) continue;
    ui::WriteAt(tk, slot.fileName.Str() + ".TAV", 5, i + 1, tk.display.dimAttr);
    texts[static_cast<size_t>(i - 1)].push_back(slot.key.Str());
  }

  ExportOutcome outcome;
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
          ++outcome.notPassedOn;
          if (!reader->SkipSelection()) break;
          continue;
        }
        CopySelection(*reader, texts[SlotIndex(slots, *slot)]);
      }
    }
    reader->Close();
  }
  std::string failed;
  for (const ExportSlot& slot : slots) {
    if (!slot.prepared) continue;
    ui::ShowPrompt(tk, "Writing to " + slot.fileName.Str() + ".TAV");
    if (WriteWhole(files, slot, texts[SlotIndex(slots, slot)])) continue;
    failed += (failed.empty() ? "" : " ") + slot.fileName.Str() + ".TAV";
  }
  ui::ClearLine(tk, 23);
  if (!failed.empty()) {
    outcome.written = false;
    std::string told = "NOT WRITTEN (DISK FULL?): " + failed;
    if (told.size() > 80) told.resize(80);
    ui::WriteAt(tk, told, 1, 20, tk.display.brightAttr);
    ui::WriteAt(tk, "The marked selections are kept and offered again after the next run.", 1, 21,
                tk.display.brightAttr);
  }
  if (outcome.notPassedOn > 0) ui::WriteAt(tk, NotPassedOn(outcome.notPassedOn), 1, 22, tk.display.brightAttr);
  ui::WriteCentred(tk, "strike any key to continue", 23, tk.display.brightAttr);
  tk.mouseRows = ui::KeySet{255};
  ui::GetKey(tk);
  return outcome;
}

}  // namespace exports
