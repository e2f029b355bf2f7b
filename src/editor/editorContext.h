// What every routine of the data entry editor works on: the toolkit, the
// user's data with the editor's position (which also holds the description
// and the options), the root's values, the open description, from which
// help lines are read when they are asked for, and the DOS files (help and
// member files, the data directory).
#pragma once

#include "data/inputData.h"
#include "description/descriptionReader.h"
#include "platform/dosFileSystem.h"
#include "root/rootBlock.h"
#include "ui/toolkit.h"

namespace editor {

struct EditorContext {
  ui::Toolkit& tk;
  data::InputData& data;
  root::RootBlock& root;
  description::DescriptionReader& reader;
  platform::DosFileSystem& files;

  const description::ProgramDescription& Description() const { return data.description; }
  const options::ProgramOptions& Options() const { return data.options; }
};

}  // namespace editor
