#include "loadList.h"

#include <string>
#include <vector>

#include "fileDialogues/loadDataFile.h"
#include "data/dataFileName.h"
#include "platform/dosFileSystem.h"
#include "platform/dosTextFile.h"
#include "ui/askYesNo.h"
#include "ui/chooseFile.h"
#include "ui/keyCodes.h"
#include "ui/screenOutput.h"

namespace control {

using root::RootBlock;

namespace {

constexpr size_t kDescribedLines = 5;
constexpr size_t kDescriptionWidth = 72;
constexpr size_t kNamePadding = 10;

// An entry that is empty or starts with character 0 or 255 does not count as a file: F1 keeps it
// as it is, and Alt-D ignores it.
bool IsFileEntry(std::string_view entry) {
  return !entry.empty() && static_cast<uint8_t>(entry[0]) != 0 && static_cast<uint8_t>(entry[0]) != 255;
}

std::string NameOfEntry(std::string_view entry) { return std::string(entry.substr(0, entry.find(' '))); }

// The name, then "/" and what follows the first "/" of each of the file's
// lines 2 to 6; a file that cannot be read gives empty lines.
std::string DescribedEntry(platform::DosFileSystem& files, std::string_view entry, std::string_view extension) {
  const std::string name = NameOfEntry(entry);
  std::string described = name;
  described.resize(std::max(described.size(), kNamePadding), ' ');
  auto file = platform::DosTextFile::OpenRead(files, data::DataFileName::AsGiven(name, extension).File());
  if (file) (void)file->ReadLine(255);
  for (size_t i = 0; i < kDescribedLines; ++i) {
    std::string line;
    if (file && !file->AtEnd()) line = file->ReadLine(255).value_or("");
    const size_t slash = line.find('/');
    described += "/" + (slash == std::string::npos ? line : line.substr(slash + 1));
  }
  if (file) (void)file->Close();
  return described.substr(0, kDescriptionWidth);
}

bool NeverDeleted(const std::string& name) {
  // The match is by exact case and anywhere in the name, so BEAM.INP is kept.
  for (const char* kept : {".INP", ".EXE", ".COM", ".STP", ".NAM"})
    if (name.find(kept) != std::string::npos) return true;
  return false;
}

}  // namespace

void DescribeDataFiles(ui::Toolkit& tk, platform::DosFileSystem& files, std::string_view dataExtension, ui::KeyCode& key) {
  key = ui::kShowListAgain;
  ui::ShowPrompt(tk, "please wait");
  std::vector<std::string> entries;
  for (int i = 1; i <= tk.list.Count(); ++i) {
    const std::string_view entry = tk.list.Entry(i);
    entries.push_back(IsFileEntry(entry) ? DescribedEntry(files, entry, dataExtension) : std::string(entry));
  }
  // The list only grows at its end: it is made again in the same order.
  text::ClearList(tk.list);
  for (const std::string& entry : entries) text::AddToList(tk.list, tk.heap, entry);
  // The list comes back without a prompt of its own to cover the line.
  ui::ClearLine(tk, ui::kMessageLine);
}

void DeleteDataFiles(ui::Toolkit& tk, platform::DosFileSystem& files, int entry) {
  if (entry < 1 || entry > tk.list.Count() || !IsFileEntry(tk.list.Entry(entry))) return;
  std::string name(tk.list.Entry(entry).substr(0, 8));
  while (!name.empty() && name.back() == ' ') name.pop_back();

  std::vector<std::string> candidates;
  platform::DosSearch search;
  for (platform::DosStatus found = files.FindFirst(name + ".*", 0, search); found; found = files.FindNext(search))
    candidates.push_back(search.found.name);
  for (const std::string& file : candidates) {
    if (NeverDeleted(file)) continue;
    if (ui::AskYesNo(tk, "Delete " + file)) (void)files.Delete(file);
  }
}

void LoadNamedDataFile(Program& program) {
  fileDialogues::LoadDataFile(program.toolkit, program.machine.files, *program.data, program.Root());
  // A position asked for by the calculation program names the field too.
  program.data->currentField = program.Root().Get(RootBlock::currentField);
}

bool LoadChosenDataFile(Program& program) {
  ui::Toolkit& tk = program.toolkit;
  RootBlock& root = program.Root();
  const std::string extension = program.description.dataExtension.Str();

  ui::ChooseFileRequest request;
  request.extension = extension;
  request.mode = ui::ListingMode::kEverything;
  request.title = "Select an Input Data File to Load";
  request.legend = "F1-descriptions  AltD-delete file(s)";
  request.exitKeys = ui::KeySet{ui::key::kEsc, ui::key::kAltD, ui::key::kF1, ui::key::kF3};
  platform::DosFileSystem& files = program.machine.files;
  request.handler = [&tk, &files, extension](ui::KeyCode& key, int entry) {
    if (key == ui::key::kF1) DescribeDataFiles(tk, files, extension, key);
    if (key == ui::key::kAltD) DeleteDataFiles(tk, files, entry);
  };

  bool cancelled = false;
  text::Text fileName = root.Get(RootBlock::dataFileName);
  text::Text directory = root.Get(RootBlock::dataDirectory);
  ui::ChooseFile(tk, files, cancelled, fileName, directory, request);
  // The directory the user ended in is the data directory, chosen or not.
  root.Set(RootBlock::dataDirectory, directory);
  if (cancelled) return false;

  root.Set(RootBlock::dataFileName, data::DataFileName::InDirectory(fileName.View(), directory.View(), extension).Path());
  LoadNamedDataFile(program);
  program.data->currentScreen = 1;
  program.data->currentField = 1;
  return true;
}

}  // namespace control
