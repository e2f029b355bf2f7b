#include "data/dataFileCommit.h"

#include <array>
#include <cstdint>

namespace data {
namespace {

bool IsOrdinaryFile(uint8_t attributes) {
  using namespace platform::dosAttribute;
  return (attributes & (kDirectory | kVolumeLabel | kSystem)) == 0;
}

// Where the host file system has no links (FAT media): the bytes again.
bool CopyFile(platform::DosFileSystem& files, const std::string& from, const std::string& to) {
  auto source = files.Open(from, platform::DosAccess::kRead);
  if (!source) return false;
  auto target = files.Create(to);
  if (!target) return false;
  std::array<uint8_t, 32 * 1024> block{};
  bool ok = true;
  for (;;) {
    const auto got = source->Read(block);
    if (!got) ok = false;
    if (!got || got.Value() == 0) break;
    if (!target->Write(std::span<const uint8_t>(block.data(), got.Value()))) {
      ok = false;
      break;
    }
  }
  ok = target->Commit() && ok;
  ok = target->Close() && ok;
  if (!ok) (void)files.Delete(to);
  return ok;
}

}  // namespace

DataFileCommit::DataFileCommit(platform::DosFileSystem& files, std::string name, std::string backup,
                               std::string temporary)
    : files_(files), name_(std::move(name)), backup_(std::move(backup)), temporary_(std::move(temporary)) {}

DataFileCommit::~DataFileCommit() = default;

platform::DosResult<platform::DosFile> DataFileCommit::CreateTemporary() {
  // Guarded from before it exists, so no moment leaves it behind.
  const auto hostPath = files_.HostPathOf(temporary_, platform::PathUse::kCreate);
  if (hostPath) guard_.emplace(hostPath.Value());
  return files_.Create(temporary_);
}

bool DataFileCommit::PutInPlace() {
  const auto old = files_.Attributes(name_);
  bool ok = true;
  if (old) {
    // A directory or device under the data file's name is no data file and
    // is left alone, and so is the .BAK.
    ok = IsOrdinaryFile(old.Value());
    // The .BAK is a second name for the old file, so the data file's name
    // keeps the old file until the new one replaces it.
    if (ok && files_.Attributes(backup_)) (void)files_.Delete(backup_);
    if (ok) ok = files_.Link(name_, backup_) || CopyFile(files_, name_, backup_);
  }
  if (ok) ok = static_cast<bool>(files_.Replace(temporary_, name_));
  if (ok) {
    if (guard_) guard_->Release();
  } else {
    Abandon();
  }
  guard_.reset();
  return ok;
}

void DataFileCommit::Abandon() {
  (void)files_.Delete(temporary_);
  guard_.reset();
}

}  // namespace data
