#include "data/dataFileCommit.h"

#include <array>
#include <cctype>
#include <string_view>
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

// "JOB.$$$ IS A LINK": the DOS name, in capitals as the screen shows it.
std::string Named(const std::string& name, std::string_view what) {
  std::string told = name + " IS " + std::string(what);
  for (char& c : told) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return told;
}

}  // namespace

DataFileCommit::DataFileCommit(platform::DosFileSystem& files, std::string name, std::string backup,
                               std::string temporary)
    : files_(files), name_(std::move(name)), backup_(std::move(backup)), temporary_(std::move(temporary)) {}

DataFileCommit::~DataFileCommit() = default;

platform::DosResult<platform::DosFile> DataFileCommit::CreateTemporary() {
  const auto hostPath = files_.HostPathOf(temporary_, platform::PathUse::kCreate);
  auto created = files_.CreateTemporary(temporary_);
  if (!created) {
    const platform::TemporaryBlocked blocked = created.Error();
    if (!blocked.Words().empty()) problem_ = Named(temporary_, blocked.Words());
    return blocked.error;
  }
  created_ = true;
  // Guarded from the moment it is ours, so no signal leaves it behind.
  if (hostPath) guard_.emplace(hostPath.Value());
  return std::move(created).Value();
}

bool DataFileCommit::PutInPlace() {
  const auto old = files_.Attributes(name_);
  const auto kind = files_.NameKind(name_);
  const bool link = kind && kind.Value() == platform::HostNameKind::kLink;
  bool ok = true;
  if (old) {
    // A directory or device under the data file's name is no data file and
    // is left alone, and so is the .BAK.
    ok = IsOrdinaryFile(old.Value());
    if (!ok) problem_ = Named(name_, (old.Value() & platform::dosAttribute::kDirectory) != 0 ? "a directory" : "no file");
    // The .BAK is a second name for the old file, so the data file's name
    // keeps the old file until the new one replaces it; for a link, whose
    // file is about to change, it is a copy.
    const auto backupKind = files_.NameKind(backup_);
    if (ok && backupKind && backupKind.Value() != platform::HostNameKind::kNone) (void)files_.Delete(backup_);
    if (ok) ok = (!link && files_.Link(name_, backup_)) || CopyFile(files_, name_, backup_);
  }
  if (ok) {
    const auto replaced = files_.ReplaceThroughLink(temporary_, name_);
    if (!replaced && link) problem_ = Named(name_, "a link to a file that cannot be replaced");
    ok = static_cast<bool>(replaced);
  }
  if (ok) {
    if (guard_) guard_->Release();
    created_ = false;
  } else {
    Abandon();
  }
  guard_.reset();
  return ok;
}

void DataFileCommit::Abandon() {
  if (created_) (void)files_.Delete(temporary_);
  created_ = false;
  guard_.reset();
}

}  // namespace data
