// Fuzz target: arbitrary bytes as a data file of the LOADS sample. Loading
// never faults, and the data file settles after one round: what a save
// writes, loading and saving again writes byte for byte.
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

#include "fileDialogues/loadDataFile.h"
#include "data/pagesAndAlternatives.h"
#include "fileDialogues/saveDataFile.h"
#include "data/sections.h"
#include "data/writeDataFile.h"
#include "description/descriptionFile.h"
#include "description/screenDefinitions.h"
#include "inpc/inpcCommands.h"
#include "platform/machine.h"
#include "platform/testServices.h"
#include "ui/screenOutput.h"
#include "ui/toolkit.h"

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every key the program waits for is Esc: load error reports and questions
// are left at once.
class EscapeForever final : public platform::InputSource {
 public:
  void Poll(int, platform::KeyboardBuffer& keyboard, platform::MouseDriver&) override {
    if (!keyboard.Waiting()) keyboard.PushCharacter(27);
  }
};

struct Session {
  std::string folder;
  platform::Machine machine;
  ui::Toolkit tk{machine};
  description::ProgramDescription description;
  options::ProgramOptions options;
  root::RootBlock root = root::RootBlock::Name(machine.rootMemory);

  Session() {
    // In memory where there is room, as every save is flushed to the disk.
    std::string name = access("/dev/shm", W_OK) == 0 ? "/dev/shm/zerudaro-datafile-fuzz-XXXXXX"
                                                      : "/tmp/zerudaro-datafile-fuzz-XXXXXX";
    Check(::mkdtemp(name.data()) != nullptr);
    folder = name;
    machine.clock = std::make_unique<platform::FixedClock>();
    machine.speaker = std::make_unique<platform::RecordingSpeaker>();
    machine.input = std::make_unique<EscapeForever>();
    machine.video.SetMode(3);
    ui::InitToolkit(tk);
    platform::DriveMap drives;
    drives.roots['C' - 'A'] = folder;
    machine.files = platform::DosFileSystem(drives);

    std::ifstream in(ZERUDARO_EXAMPLES_SOURCE "/LOADS.toml");
    std::stringstream source;
    source << in.rdbuf();
    const std::vector<uint8_t> bytes = inpc::CompileToBytes(source.str(), "LOADS.toml");
    description::DescriptionReader reader;
    reader.Open(std::make_unique<description::MemoryDescriptionFile>(bytes), "LOADS.INP");
    auto loaded = description::LoadDescription(reader, machine.heap);
    Check(loaded.Ok());
    description = std::move(loaded).Value();
    root.Set(root::RootBlock::dataDirectory, "C:\\");
  }
  ~Session() {
    for (const char* name : {"/FUZZ.LDS", "/FUZZ.BAK", "/FUZZ.$$$"}) ::unlink((folder + name).c_str());
    ::rmdir(folder.c_str());
  }

  // Loads FUZZ.LDS as the main loop does and saves it again; the bytes saved.
  std::string LoadAndSave() {
    root.Set(root::RootBlock::dataFileName, "FUZZ");
    data::InputData data(description, machine.heap, options, root);
    data::AddAlternative(data, description.copyDefaultData != 0, false);
    data::MarkSectionInUse(data, 1);
    fileDialogues::LoadDataFile(tk, machine.files, data, root);
    if (root.Get(root::RootBlock::dataFileName).Empty()) return {};  // too large for the heap
    // Pages that keep their card lines save as they would from their values.
    const bool metric = root.Get(root::RootBlock::metricUnits) != 0;
    const std::string fromLines = data::DataFileBytes(data, metric);
    for (auto& screen : data.screens)
      for (auto& alternative : screen.alternatives)
        for (auto& page : alternative.pages) page.SetText(std::string(page.Text()));
    Check(data::DataFileBytes(data, metric) == fromLines);
    if (!fileDialogues::SaveDataFile(tk, machine.files, data)) {
      std::string row;
      for (int column = 1; column <= 80; ++column) row += static_cast<char>(machine.video.CharAt(column, 23));
      std::fprintf(stderr, "the save failed: %s\n", row.c_str());
      std::abort();
    }
    return ReadAll(folder + "/FUZZ.LDS");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Session session;
  std::ofstream(session.folder + "/FUZZ.LDS", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  const std::string first = session.LoadAndSave();
  if (first.empty()) return 0;
  const std::string second = session.LoadAndSave();
  if (second != first) {
    std::fprintf(stderr, "first save:\n%s\nsecond save:\n%s\n", first.c_str(), second.c_str());
    std::abort();
  }
  return 0;
}
