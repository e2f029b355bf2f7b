// SCRIBLET.COM on Windows: the family's text editor. The root runs it on the
// file to edit (one argument) and this hands the file to the user's own
// editor: %VISUAL%, else %EDITOR%, else Notepad, and waits for it. Its exit
// code is the editor's. The setting may carry options ("code --wait"), so it
// is split into words; the file name stays one argument whatever it holds.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/commandLine.h"
#include "platform/hostPrinter.h"
#include "platform/windows/winText.h"

namespace {

std::string Variable(const wchar_t* name) {
  const DWORD n = ::GetEnvironmentVariableW(name, nullptr, 0);
  if (n == 0) return {};
  std::wstring value(n, L'\0');
  value.resize(::GetEnvironmentVariableW(name, value.data(), n));
  return platform::Utf8(value);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fputs("usage: SCRIBLET.COM FILE\n", stderr);
    return 2;
  }
  std::string editor = Variable(L"VISUAL");
  if (editor.empty()) editor = Variable(L"EDITOR");
  std::vector<std::string> words = platform::SplitCommandWords(editor);
  if (words.empty()) words = {"notepad.exe"};
  words.push_back(platform::Utf8(argv[1]));
  std::wstring commandLine = platform::Wide(platform::QuotedCommandLine(words));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
    std::fprintf(stderr, "SCRIBLET.COM: cannot start %s: %s\n", words.front().c_str(),
                 platform::WindowsErrorText(::GetLastError()).c_str());
    return 127;
  }
  platform::UniqueHandle processHandle(process.hProcess);
  platform::UniqueHandle thread(process.hThread);
  ::WaitForSingleObject(processHandle.Get(), INFINITE);
  DWORD code = 1;
  ::GetExitCodeProcess(processHandle.Get(), &code);
  return static_cast<int>(code);
}
