// The full-screen chooser that walks drives and directories with the
// keyboard or the mouse and ends on a file, or (with directories only) on
// the directory itself.
#pragma once

#include <functional>
#include <string_view>

#include "directoryList.h"
#include "keySet.h"
#include "toolkit.h"
#include "text/countedString.h"

namespace ui {

// Key code a handler sets to have the list shown again without a new search.
inline constexpr KeyCode kShowListAgain = 254;

// Called for each exit key other than F3 and Esc, with the number of the
// entry under the bar.
using ChooserHandler = std::function<void(KeyCode& key, int entry)>;

struct ChooseFileRequest {
  text::CountedString<10> extension;  // without the point; empty: all files
  ListingMode mode = ListingMode::kEverything;  // kEverything or kDrivesAndDirectories
  text::Text title;
  KeySet exitKeys;  // must hold F3 and Esc
  text::Text legend;  // centred on row 24
  text::Text prompt;  // on the message line
  ChooserHandler handler;
};

// directory: in, where to start; out, where the user ended, as a full path
// with drive (the process stays there). fileName: the chosen file, without
// its extension when one was asked for. cancelled: Esc, or no memory for
// the screen copy. A directory whose path is longer than the 64 characters
// the root memory keeps is not entered; a message says so.
void ChooseFile(Toolkit& tk, platform::DosFileSystem& files, bool& cancelled, text::Text& fileName, text::Text& directory,
                const ChooseFileRequest& request);

}  // namespace ui
