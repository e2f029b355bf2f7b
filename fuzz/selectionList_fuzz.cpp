// Fuzz target: arbitrary bytes as the selection list a calculation program
// leaves for TAV. Loading never lists more than 1000 selections or a text
// over 80 characters, and every slot names a file of 1 to 8 valid name
// characters. With every selection marked and every question answered Y,
// the export ends, and the data directory then holds nothing but the list
// and export files named so.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "export/exportFiles.h"
#include "export/selectionList.h"
#include "platform/machine.h"
#include "text/stringList.h"
#include "ui/fileNameCheck.h"
#include "ui/screenOutput.h"
#include "ui/toolkit.h"

namespace {

namespace fs = std::filesystem;

void Check(bool condition) {
  if (!condition) std::abort();
}

// A user who answers every question with Y and never runs out of keys.
class AlwaysYes final : public platform::InputSource {
 public:
  void Poll(int, platform::KeyboardBuffer& keyboard, platform::MouseDriver&) override {
    if (!keyboard.Waiting()) keyboard.PushCharacter('Y');
  }
};

bool ValidName(std::string_view name) {
  if (name.empty() || name.size() > 8) return false;
  for (char c : name)
    if (!ui::ValidNameChars.Contains(static_cast<uint8_t>(c))) return false;
  return true;
}

struct Fixture {
  std::string directory;
  platform::Machine machine;
  ui::Toolkit tk{machine};
  Fixture() {
    char pattern[] = "/tmp/zerudaro-tai-fuzz-XXXXXX";
    Check(mkdtemp(pattern) != nullptr);
    directory = pattern;
    platform::DriveMap map;
    map.roots['C' - 'A'] = directory;
    machine.files = platform::DosFileSystem(map);
    Check(machine.files.ChangeDirectory("C:\\").Ok());
    machine.input = std::make_unique<AlwaysYes>();
    ui::InitToolkit(tk);
  }
  ~Fixture() {
    std::error_code ignored;
    fs::remove_all(directory, ignored);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture f;
  for (const auto& entry : fs::directory_iterator(f.directory)) fs::remove_all(entry.path());
  std::ofstream(fs::path(f.directory) / "RUN.tai", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  text::ClearList(f.tk.list);
  exports::ExportSlots slots;
  exports::SelectionListHeader header;
  const bool complete = exports::LoadSelectionList(f.tk, f.machine.files, "C:\\RUN.tai", slots, header);
  Check(f.tk.list.Count() <= text::StringList::kMaxEntries);
  for (int i = 1; i <= f.tk.list.Count(); ++i) Check(f.tk.list.Entry(i).size() <= exports::kListLineChars);
  for (const auto& slot : slots) Check(slot.Free() || ValidName(slot.fileName.View()));

  if (complete && f.tk.list.Count() > 0) {
    f.tk.list.ResetOrder();
    for (int p = 1; p <= f.tk.list.Count(); ++p) f.tk.list.Order(p) = static_cast<int16_t>(-p);
    exports::WriteExportFiles(f.tk, f.machine.files, "C:\\RUN.tai", slots);
  }
  for (const auto& entry : fs::directory_iterator(f.directory)) {
    const std::string name = entry.path().filename().string();
    if (name == "RUN.tai") continue;
    Check(entry.is_regular_file() && name.size() > 4 && name.ends_with(".TAV") &&
          ValidName(name.substr(0, name.size() - 4)));
  }
  text::ClearList(f.tk.list);
  return 0;
}
