// The free-format file some calculation programs read beside the input data
// file: one fixed-column record per page, written just before the run.
#pragma once

#include <string>
#include <string_view>

#include "data/inputData.h"
#include "platform/dosFileSystem.h"

namespace runs {

inline constexpr std::string_view kFreeFormatExtension = "FRE";

// The record of one page's values, line ends included.
std::string FreeFormatRecord(const description::ScreenDef& screen, const data::ValueBuffer& values);

// Writes field 1 of screen 1 (the data file name) + ".FRE". True when every
// write and the close went well. The value buffer is used for unpacking.
bool WriteFreeFormatFile(data::InputData& data, platform::DosFileSystem& files, bool metricUnits);

}  // namespace runs
