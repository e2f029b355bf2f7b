#include "directoryList.h"

#include <cstdio>
#include <string>

#include "boxes.h"
#include "screenOutput.h"

namespace ui {
namespace {

constexpr char kDirectoryMarker = '\0';
constexpr char kDriveMarker = '\xFF';
constexpr uint8_t kPlainDirectory = platform::dosAttribute::kDirectory;
constexpr uint8_t kArchivedFile = platform::dosAttribute::kArchive;

std::string PaddedOrCut(std::string_view text, size_t width) {
  std::string s(text.substr(0, width));
  s.resize(width, ' ');
  return s;
}

// Two digits, a leading blank turned into 0, as month and day are shown.
std::string TwoDigit(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", n);
  std::string s(text);
  if (s.front() == ' ') s.front() = '0';
  return s;
}

// Name 13, size 8, gap 4 and date 8 make 33 characters; a size of nine digits or more widens the
// entry, as %8u sets a minimum width.
std::string FileEntry(const platform::DosFoundFile& f, std::string_view shownName) {
  char size[24];
  std::snprintf(size, sizeof size, "%8u", static_cast<unsigned>(f.size));
  const std::string year = std::to_string(f.modified.year);
  // The last two digits of the year: 1994 gives "94".
  return PaddedOrCut(shownName, 13) + size + "    " + TwoDigit(f.modified.month) + "-" + TwoDigit(f.modified.day) +
         "-" + year.substr(year.size() >= 2 ? year.size() - 2 : 0);
}

}  // namespace

bool DriveExists(platform::DosFileSystem& files, char letter) {
  if (platform::DosFileSystem::kVersionMajor < 3) return false;
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 32);
  if (letter < 'A' || letter > 'Z') return false;
  // Removable (0), fixed (1), or an error below invalid drive, such as the
  // invalid function a network drive answers.
  const auto answer = files.DriveRemovable(letter - 64);
  const int value = answer.Ok() ? answer.Value() : static_cast<int>(answer.Error());
  return value < static_cast<int>(platform::DosError::kInvalidDrive);
}

void ListDirectory(Toolkit& tk, platform::DosFileSystem& files, std::string_view extension, ListingMode mode) {
  platform::HeapBudget& heap = tk.heap;
  if (mode != ListingMode::kFiles) {
    for (char letter = 'A'; letter <= 'Z'; ++letter)
      if (DriveExists(files, letter)) text::AddToList(tk.list, heap, std::string{kDriveMarker, '[', ' ', letter, ':', ' ', ']'});
  }

  const std::string wantedExtension = extension.empty() ? std::string() : "." + std::string(extension);
  platform::DosSearch search;
  for (auto status = files.FindFirst("*.*", platform::dosAttribute::kAnyFile, search); status.Ok();
       status = files.FindNext(search)) {
    const platform::DosFoundFile& f = search.found;
    if (mode != ListingMode::kFiles && f.name != "." && f.attributes == kPlainDirectory) {
      text::AddToList(tk.list, heap, kDirectoryMarker + PaddedOrCut(f.name, 12) + "        <dir>");
    } else if (mode != ListingMode::kDrivesAndDirectories && (f.attributes == 0 || f.attributes == kArchivedFile)) {
      const size_t point = f.name.find('.');
      const std::string_view name(f.name);
      const std::string_view fileExtension = point == std::string::npos ? std::string_view() : name.substr(point);
      if (extension.empty())
        text::AddToList(tk.list, heap, FileEntry(f, name));
      else if (fileExtension == wantedExtension)
        text::AddToList(tk.list, heap, FileEntry(f, name.substr(0, point)));
    }
  }
}

void ShowCurrentDirectory(Toolkit& tk, std::string_view directory) {
  DrawBox(tk, 8, 1, 72, 3, "Current Data Drive and Directory", tk.display.reverseAttr);
  WriteAt(tk, directory, 10, 2, tk.display.dimAttr);
}

}  // namespace ui
