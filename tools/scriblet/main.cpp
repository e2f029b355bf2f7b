// SCRIBLET.COM on Windows: the family's text editor. The root runs it on the
// file to edit (one argument) and this hands the file to the user's own
// editor: %VISUAL%, else %EDITOR%, else Notepad, and waits for it. Its exit
// code is the editor's. The setting may carry options ("code --wait"), so it
// is split into words; the file name stays one argument whatever it holds.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/hostPrinter.h"
#include "platform/programRun.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = platform::ProgramArguments(argc, argv);
  if (arguments.size() != 2) {
    std::fputs("usage: SCRIBLET.COM FILE\n", stderr);
    return 2;
  }
  std::string editor = platform::EnvironmentText("VISUAL");
  if (editor.empty()) editor = platform::EnvironmentText("EDITOR");
  std::vector<std::string> words = platform::SplitCommandWords(editor);
  if (words.empty()) words = {"notepad.exe"};
  words.push_back(arguments[1]);
  std::string problem;
  const int code = platform::RunAndWait(words, problem);
  if (code < 0) {
    std::fprintf(stderr, "SCRIBLET.COM: cannot start %s: %s\n", words.front().c_str(), problem.c_str());
    return 127;
  }
  return code;
}
