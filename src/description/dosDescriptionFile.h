// The description file over the DOS file services: opened for reading by
// its DOS path and handed to the reader, which keeps it open until it is
// closed at the hand-back.
#pragma once

#include <string_view>

#include "descriptionFile.h"
#include "descriptionReader.h"
#include "platform/dosFile.h"
#include "platform/dosFileSystem.h"

namespace description {

class DosDescriptionFile final : public DescriptionFile {
 public:
  explicit DosDescriptionFile(platform::DosFile file) : file_(std::move(file)) {}
  platform::DosStatus Seek(int32_t offset) override;
  platform::DosResult<size_t> Read(std::span<uint8_t> destination) override;
  platform::DosResult<int32_t> Size() override;

 private:
  platform::DosFile file_;
};

// Opens the file for reading into the reader (its name for messages is the
// path as given), to be read from offset 0. A file that cannot be opened
// leaves the reader as it was and gives the DOS error.
platform::DosStatus OpenDescription(platform::DosFileSystem& files, std::string_view dosPath,
                                    DescriptionReader& reader);

}  // namespace description
