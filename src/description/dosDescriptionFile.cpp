/*
 * Lets the description reader work on a DOS file: seek, read and size go to the held file, and its
 * errors come back unchanged. Opening moves the file into such an object and hands that to the
 * reader.
 */
#include "dosDescriptionFile.h"

#include <algorithm>
#include <limits>
#include <string>

namespace description {

platform::DosStatus DosDescriptionFile::Seek(int32_t offset) {
  // Only success or the error is passed on; the value of a good seek is dropped.
  const auto moved = file_.Seek(offset);
  if (!moved) return moved.Error();
  return platform::DosOk();
}

platform::DosResult<size_t> DosDescriptionFile::Read(std::span<uint8_t> destination) {
  return file_.Read(destination);
}

platform::DosResult<int32_t> DosDescriptionFile::Size() {
  const auto size = file_.Size();
  if (!size) return size.Error();
  // The format's offsets are 32-bit signed; a larger file reads as its first 2 GiB.
  return static_cast<int32_t>(std::min<uint32_t>(size.Value(), std::numeric_limits<int32_t>::max()));
}

platform::DosStatus OpenDescription(platform::DosFileSystem& files, std::string_view dosPath,
                                    DescriptionReader& reader) {
  auto file = files.Open(dosPath, platform::DosAccess::kRead);
  if (!file) return file.Error();
  reader.Open(std::make_unique<DosDescriptionFile>(std::move(file).Value()), std::string(dosPath));
  return platform::DosOk();
}

}  // namespace description
