// vaduvoz [PROGRAM [DATAFILE [DATADIR]]]: the root program. Keeps the shared
// root memory, starts the input system, runs the command it hands back and
// starts it again, until it ends without a command; then removes the memory
// and ends with the input system's exit code. vaduvoz --report is what the
// calculation programs it runs report back with.
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "root/handBackArea.h"
#include "root/rootBlock.h"
#include "platform/dosFileSystem.h"
#include "platform/programManners.h"
#include "platform/rootMemory.h"
#include "vaduvoz/childProcess.h"
#include "vaduvoz/commandRun.h"
#include "vaduvoz/outputCapture.h"
#include "vaduvoz/hostProgram.h"
#include "vaduvoz/programSearch.h"
#include "vaduvoz/reportCommand.h"
#include "vaduvoz/terminalModes.h"
#include "vaduvoz/windowHost.h"

namespace {

using platform::RootMemory;

constexpr int kMaxParameters = 3;
constexpr int kCannotStart = 127;  // as a shell says of a program it cannot run

// Starts the input system until it ends without a command and gives its exit
// code. The same parameters go to every start: after a command the input
// system takes the names from the RootBlock and ignores them.
// With `window` every start shows in that one window (QEL_DISPLAY, and the
// link to it in QEL_WINDOW_LINK).
int RunInputSystem(RootMemory& memory, const std::string& inputSystem, const std::vector<std::string>& parameters,
                   const vaduvoz::TerminalModes& terminal, vaduvoz::WindowHost* window) {
  const std::vector<std::string> environment = vaduvoz::EnvironmentWith(platform::kRootMemoryVariable, memory.Path());
  std::vector<std::string> inputEnvironment = environment;
  // In a window, what the programs run write is kept for the input system
  // to show at the pause after the run, as the terminal keeps it.
  std::optional<vaduvoz::OutputCapture> output;
  if (window) {
    output.emplace();
    std::erase_if(inputEnvironment, [](const std::string& entry) {
      return entry.starts_with("QEL_DISPLAY=") || entry.starts_with("QEL_PROGRAM_OUTPUT=") ||
             entry.starts_with("QEL_WINDOW_PLACE=") || entry.starts_with("QEL_WINDOW_LINK=");
    });
    inputEnvironment.push_back("QEL_DISPLAY=window");
    if (!output->Path().empty()) inputEnvironment.push_back("QEL_PROGRAM_OUTPUT=" + output->Path());
  }
  std::vector<std::string> arguments = {inputSystem};
  arguments.insert(arguments.end(), parameters.begin(), parameters.end());
  bool tidied = false;
  while (vaduvoz::EndSignal() == 0) {
    vaduvoz::ChildStart start{inputSystem, arguments, inputEnvironment, {}, true};
    if (!std::exchange(tidied, true)) start.afterStart = [&memory] { memory.RemoveDeadRootFolders(); };
    platform::WindowLink link;
    if (window) {
      auto attached = window->Attach();
      if (!attached) {
        std::fprintf(stderr, "vaduvoz: %s\n", attached.Error().message.c_str());
        return 1;
      }
      link = std::move(attached).Value();
      start.keptDescriptor = link.Descriptor();
      start.environment.push_back("QEL_WINDOW_LINK=" + std::to_string(link.Descriptor()));
    }
    const vaduvoz::ChildResult run = vaduvoz::RunChild(start);
    link.Close();
    // Killed, the input system left the terminal raw in its own screen.
    if (run.killedBySignal) terminal.Restore();
    if (!run.exitCode) {
      if (vaduvoz::EndSignal() != 0) break;
      std::fprintf(stderr, "vaduvoz: cannot start %s: %s\n", inputSystem.c_str(), std::strerror(run.startError));
      return kCannotStart;
    }
    // Read at once: the command text lies in memory the next start reuses.
    const auto text = root::LeftCommandText(memory);
    if (!text || vaduvoz::EndSignal() != 0) return *run.exitCode;
    const root::HandBackCommand command = root::SplitCommandText(*text);
    const auto block = root::RootBlock::Find(memory);
    const std::string programDirectory = block ? block->Get(root::RootBlock::programDirectory).Str() : std::string();
    // The drives and their current directories as a fresh start of DOS sees them.
    auto files = platform::DosFileSystem::FromEnvironment();
    // Not the editor's: it needs the terminal itself.
    const bool editorRun = block && block->IsSet(root::RootBlock::editorRunMarker);
    if (output && !editorRun) {
      output->Begin();
      window->ShowRun(output->Path());
    }
    const vaduvoz::CommandOutcome outcome =
        files ? vaduvoz::RunHandedBackCommand(command, programDirectory, files.Value(), environment)
              : vaduvoz::CommandOutcome{static_cast<int>(platform::DosError::kInvalidDrive), false};
    if (output) output->End();
    if (window) window->EndRun();
    const int returnCode = outcome.returnCode;
    root::DosArea(memory).Set(root::DosArea::returnCode, static_cast<uint16_t>(returnCode));
    // A program that could not even start says nothing itself: the message
    // the input system shows after the run says it instead.
    if (!outcome.started && block) {
      auto root = *block;
      root.Set(root::RootBlock::message,
               std::string(command.program) + " NOT FOUND (DOS error " + std::to_string(returnCode) + ")");
    }
    root::ClearCommand(memory);
  }
  return 128 + vaduvoz::EndSignal();
}

constexpr const char* kUsage = R"(usage: vaduvoz [PROGRAM [DATAFILE [DATADIR]]]
       vaduvoz --window [PROGRAM [DATAFILE [DATADIR]]]
       vaduvoz --report [--line LINE [--field FIELD]] [--run-again] MESSAGE
       vaduvoz --help | --version

The root program: keeps the memory the input system shares across its
starts, starts zerudaro (beside vaduvoz, else on PATH) with the arguments,
runs the calculation program or editor it hands back, and starts it again
until it ends without one; then ends with its exit code.

  PROGRAM   the calculation program whose description PROGRAM.INP is used
            (without it, the descriptions in the current directory are listed)
  DATAFILE  an input data file to load, without extension
  DATADIR   the directory of the data files
  --window  show the input system in a window of its own (SDL2) instead of
            the terminal: the text screen in its own font and colours,
            tones on the sound card, every key (QEL_DISPLAY=window); the
            one window stays open for the whole session and shows what
            the calculation program writes while it runs

Run it in the program folder, the directory holding the descriptions, their
member and help files and the calculation programs; QEL_DRIVES maps it (and
others) to drive letters.

A calculation program that vaduvoz runs reports back with vaduvoz --report:
  MESSAGE      the result, shown to the user (up to 80 characters); one
               holding NO ERRORS ends the input system after the run
  --line LINE  open the editor at the value that produced this line of the
               input data file (from 1), without the pause after the run
  --field FIELD  the value on that line, from 1 for the first after the
               card identifier (default 1)
  --run-again  save and run again as soon as the input system starts
)";

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && std::string_view(argv[1]) == vaduvoz::kReportOption)
    return vaduvoz::RunReportCommand(std::vector<std::string>(argv + 2, argv + argc));
  if (const auto answered = platform::AnswerHelpOrVersion(argc, argv, "vaduvoz", kUsage)) return *answered;
  vaduvoz::InstallSignalForwarding();
  vaduvoz::TerminalModes terminal;
  terminal.Save();
  std::vector<std::string> parameters;
  bool window = false;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--window")
      window = true;
    else if (parameters.size() < kMaxParameters)
      parameters.emplace_back(argv[i]);
  }

  const auto inputSystem = vaduvoz::FindInputSystemFromEnvironment();
  if (!inputSystem) {
    std::fprintf(stderr, "vaduvoz: zerudaro not found beside vaduvoz or on PATH\n");
    return kCannotStart;
  }
  int exitCode = 0;
  {
    std::error_code error;
    auto memory = RootMemory::Create(error, RootMemory::DeadRoots::kLeaveForLater);
    if (!memory) {
      std::fprintf(stderr, "vaduvoz: cannot create the root memory: %s\n", error.message().c_str());
      return 1;
    }
    root::RootBlock::Name(*memory);
    if (!window) {
      exitCode = RunInputSystem(*memory, *inputSystem, parameters, terminal, nullptr);
    } else {
      // The window's events on this thread, the session on another, which
      // alone takes the signals passed on to the children.
      vaduvoz::HoldForwardedSignals(true);
      auto opened = vaduvoz::WindowHost::Open();
      if (!opened) {
        std::fprintf(stderr, "vaduvoz: %s\n", opened.Error().message.c_str());
        return 1;
      }
      vaduvoz::WindowHost& host = *opened.Value();
      std::thread session([&] {
        vaduvoz::HoldForwardedSignals(false);
        exitCode = RunInputSystem(*memory, *inputSystem, parameters, terminal, &host);
        host.Finish();
      });
      host.Run();
      session.join();
    }
  }  // the memory's file and directory are removed here, on every way out
  if (const int signalNumber = vaduvoz::EndSignal()) {
    vaduvoz::EndAsSignalled(signalNumber);
  }
  return exitCode;
}
