#include "chooseFile.h"

#include <string>

#include "chooseFromList.h"
#include "keyCodes.h"
#include "messages.h"
#include "savedScreen.h"
#include "screenOutput.h"

namespace ui {
namespace {

constexpr int kListHeight = 17;  // rows 3 to 21 with the frame

std::string TrimmedRight(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The name a file entry stands for: without extension its first 8
// characters; with one, up to three characters after its first point. An
// entry without a point gives its whole name field.
std::string ChosenName(std::string entry, bool withExtension) {
  while (!entry.empty() && (entry.front() == '\0' || static_cast<uint8_t>(entry.front()) == 255)) entry.erase(0, 1);
  if (!withExtension) return TrimmedRight(entry.substr(0, 8));
  const size_t point = entry.find('.');
  if (point == std::string::npos) return TrimmedRight(entry.substr(0, 13));
  return TrimmedRight(entry.substr(0, point + 4));
}

void TakeCurrentDirectory(platform::DosFileSystem& files, text::Text& directory, char drive = '\0') {
  auto current = files.CurrentDirectory(drive);
  if (current.Ok()) directory = text::Text(current.Value());
}

}  // namespace

void ChooseFile(Toolkit& tk, platform::DosFileSystem& files, bool& cancelled, text::Text& fileName, text::Text& directory,
                const ChooseFileRequest& request) {
  const ChooseFileRequest r = request;
  std::optional<SavedScreen> saved = SaveScreen(tk);
  if (!saved) {
    cancelled = true;
    return;
  }
  ClearArea(tk, 1, 1, 80, 25);
  tk.shiftDisplayOn = false;
  cancelled = false;
  KeyCode key = 0;

  for (;;) {
    static_cast<void>(files.ChangeDirectory(directory));  // fails silently
    if (key != kShowListAgain) {
      text::ClearList(tk.list);
      if (r.mode == ListingMode::kDrivesAndDirectories)
        text::AddToList(tk.list, tk.heap, std::string(2, '\0') + directory.Str());
      ListDirectory(tk, files, r.extension, r.mode);
    }
    ShowCurrentDirectory(tk, directory);
    WriteLegend(tk, r.legend, 0, 24, true);
    tk.mouseRows = KeySet{24, 25};

    const int n = ChooseFromList(tk, key, r.title, r.prompt, kListHeight, 1, 3, 80, r.exitKeys, true);
    const std::string t = n >= 1 && n <= tk.list.Count() ? std::string(tk.list.Entry(n)) : std::string();

    if (key == key::kF3) {
      if (t.size() > 3 && t[1] == '[') {
        const char letter = t[3];
        if (files.DiskSpace(letter - 64).Ok()) TakeCurrentDirectory(files, directory, letter);
      } else if (t.find("<dir>") != std::string::npos) {
        const size_t blank = t.find(' ', 1);
        const std::string name = t.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
        static_cast<void>(files.ChangeDirectory(name));
        // The root memory keeps 64 characters of a directory: a deeper one
        // would come back cut, so it is left again and the user told why.
        const auto entered = files.CurrentDirectory();
        if (entered.Ok() && entered.Value().size() > platform::kDosDirectoryCapacity) {
          static_cast<void>(files.ChangeDirectory(directory));
          MessageWaitEsc(tk, "Path over " + std::to_string(platform::kDosDirectoryCapacity) +
                                 " characters: map a drive to it in " + platform::kDrivesVariable);
        } else {
          TakeCurrentDirectory(files, directory);
        }
      } else {
        fileName = text::Text(ChosenName(t, r.extension.Empty()));
        cancelled = false;
        break;
      }
    } else if (key == key::kEsc) {
      cancelled = true;
      break;
    } else if (r.handler) {
      r.handler(key, n);
    }
  }

  RestoreScreen(tk, saved);
  tk.shiftDisplayOn = true;
  text::ClearList(tk.list);
}

}  // namespace ui
