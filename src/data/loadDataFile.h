// Reading an input data file back into alternatives and pages, and finding
// the place of a line of it for another program.
#pragma once

#include "data/inputData.h"
#include "root/rootBlock.h"
#include "ui/toolkit.h"

namespace data {

// Lines are read up to this many characters. The writer puts all values of
// a card on one line, which can be longer than 255 characters; they are
// read whole so that nothing saved is lost.
inline constexpr size_t kCardLineCapacity = 4096;

// Replaces all data with the file dataFileName + "." + dataExtension (the
// root's name, the description's extension) from the data directory.
// Comment lines ("CC/") are skipped; the first line that fits nowhere is
// shown in the load error report; when memory runs low, loading stops, the
// data is reset and the file name forgotten. With a position request of
// the root, the screen, alternative, page and field of the requested line
// become the hand-back position. Afterwards dataChanged is false and the
// first alternative and section are current.
void LoadDataFile(ui::Toolkit& tk, InputData& data, root::RootBlock& root);

}  // namespace data
