// Stands in for the input system in the root program's tests: logs each
// start, hands back the command named in its environment a number of times,
// then ends with a given exit code. With STAND_IN_WAIT it waits for a signal.
//   STAND_IN_LOG        file to append to
//   STAND_IN_PROGRAM    program part of the command; STAND_IN_ARGUMENT its argument
//   STAND_IN_PROGRAM_DIRECTORY  DOS path stored as programDirectory
//   STAND_IN_COMMANDS   how many commands to hand back (default 1)
//   STAND_IN_EXIT       exit code of the last start (default 0)
//   STAND_IN_SHOW       a variable whose value each start logs
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "root/handBackArea.h"
#include "root/rootBlock.h"
#include "platform/rootMemory.h"

namespace {

using root::RootBlock;
using platform::RootMemory;

std::string Setting(const char* name, const char* otherwise = "") {
  const char* value = std::getenv(name);
  return value ? value : otherwise;
}

std::ofstream* signalLog = nullptr;

void OnSignal(int signalNumber) {
  *signalLog << "signal " << signalNumber << std::endl;
  std::_Exit(0);
}

}  // namespace

int main(int argc, char** argv) {
  std::ofstream log(Setting("STAND_IN_LOG"), std::ios::app);
  RootMemory memory = RootMemory::AttachFromEnvironment();
  log << "start memory=" << Setting(platform::kRootMemoryVariable) << " args=";
  for (int i = 1; i < argc; ++i) log << "[" << argv[i] << "]";
  const auto block = RootBlock::Find(memory);
  if (!block) {
    log << " not-started" << std::endl;
    return 0;
  }
  RootBlock root = *block;
  log << " returnCode=" << root::DosArea(memory).Get(root::DosArea::returnCode)
      << " returnMarker=" << root.Get(RootBlock::returnMarker) << " message=" << root.Get(RootBlock::message).View()
      << " flag=" << root::Psp(memory).Get(root::Psp::handBackFlag) << std::endl;
  if (const std::string shown = Setting("STAND_IN_SHOW"); !shown.empty())
    log << "input " << shown << "=" << Setting(shown.c_str(), "(unset)") << std::endl;

  if (!Setting("STAND_IN_WAIT").empty()) {
    signalLog = &log;
    for (int signalNumber : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGPIPE, SIGALRM})
      ::signal(signalNumber, OnSignal);
    log << "waiting pid=" << ::getpid() << std::endl;
    for (;;) ::pause();
  }

  // The number of commands handed back so far, kept where the input system
  // keeps its page across starts.
  const uint16_t handedBack = root.Get(RootBlock::handBackPage);
  if (root.IsSet(RootBlock::returnMarker)) root.Set(RootBlock::returnMarker, 0);
  if (handedBack < std::atoi(Setting("STAND_IN_COMMANDS", "1").c_str())) {
    root.Set(RootBlock::handBackPage, static_cast<uint16_t>(handedBack + 1));
    root.Set(RootBlock::programDirectory, Setting("STAND_IN_PROGRAM_DIRECTORY"));
    root.Set(RootBlock::returnMarker, root::kMarkerSet);
    root::LeaveCommand(memory, Setting("STAND_IN_PROGRAM"), Setting("STAND_IN_ARGUMENT"));
    return 0;
  }
  return std::atoi(Setting("STAND_IN_EXIT", "0").c_str());
}
