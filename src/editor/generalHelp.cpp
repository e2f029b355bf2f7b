#include "generalHelp.h"

#include "text/stringList.h"
#include "ui/chooseFromList.h"
#include "ui/keyCodes.h"
#include "ui/messages.h"
#include "ui/savedScreen.h"
#include "ui/screenOutput.h"

namespace editor {
namespace {

constexpr size_t kHelpLineWidth = 80;

}  // namespace

std::string HelpLineText(std::string_view line) {
  std::string text(line);
  const size_t caret = text.find('^');
  if (caret == std::string::npos) return text;
  text.erase(caret, 1);
  // After the erase, caret is the index of the character that followed the "^": in "A^XB" it is 1,
  // where "X" (88) becomes 24.
  if (caret < text.size()) text[caret] = static_cast<char>(static_cast<uint8_t>(text[caret]) - 64);
  return text;
}

std::vector<std::string> ReadHelpLines(platform::DosTextFile& file) {
  std::vector<std::string> lines;
  while (auto line = file.ReadLine(kHelpLineWidth)) lines.push_back(HelpLineText(*line));
  return lines;
}

void ShowGeneralHelp(ui::Toolkit& tk, platform::DosFileSystem& files, const std::function<void()>& enterProgramDirectory) {
  text::ClearList(tk.list);
  enterProgramDirectory();
  auto opened = platform::DosTextFile::OpenRead(files, kGeneralHelpFile);
  if (!opened) {
    ui::MessageWaitEsc(tk, std::string(kGeneralHelpFile) + " NOT FOUND");
    return;
  }
  platform::DosTextFile& file = opened.Value();
  for (const std::string& line : ReadHelpLines(file)) text::AddToList(tk.list, tk.heap, line);
  file.Close();
  file.TakeStatus();

  auto saved = ui::SaveScreen(tk);
  if (!saved) return;
  ui::ClearLine(tk, 24);
  ui::KeyCode key = 0;
  ui::ChooseFromList(tk, key, "GENERAL HELP AND LISTING OF KEY FUNCTIONS", "", 21, 1, 1, 80, ui::KeySet{}, false);
  ui::RestoreScreen(tk, saved);
}

}  // namespace editor
