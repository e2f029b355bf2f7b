// The data file save's tests: a small description, its data and the save
// as the user starts it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dataFileFixture.h"
#include "fileDialogues/saveDataFile.h"

namespace datafile_test {

// Screen 1 with four fields on card P; a section of two screens after it.
inline std::vector<ScreenShape> ProjectAndRooms(bool interleaveFirst, bool interleaveLast, bool nameScreen1 = true) {
  return {
      {nameScreen1 ? "PROJECT" : "", 4, {{"P", 4}}, 1, 1},
      {"ROOMS", 3, {{"R1", 2}, {"R2", 1}}, 5, 3, interleaveFirst},
      {"", 2, {{"W", 2}}, 5, 3, interleaveLast},
  };
}

struct SaveTest : DataFileTest {
  std::unique_ptr<data::InputData> data;

  void Use(std::vector<ScreenShape> screens, bool writeEmptyCards = false) {
    description = Description(screens, writeEmptyCards);
    data = NewData();
    SetValues(*data, 1, PageOf(*data, 1, 1, 1), {"C:\\DATA\\HOUSE", "TITLE", "12", ""});
  }
  bool Save() {
    input->Key(27);  // for a disk-full report
    return fileDialogues::SaveDataFile(tk, test.machine.files, *data);
  }
  std::string Saved() const { return HostFile("DATA/HOUSE.DAT"); }
};

}  // namespace datafile_test
