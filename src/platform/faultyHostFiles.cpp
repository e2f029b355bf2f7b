#include "faultyHostFiles.h"

namespace platform {
namespace {

// Owns the real stream and holds a share of the plan, so the counters stay valid even if the
// stream outlives the object that opened it.
class FaultyStream final : public HostStream {
 public:
  FaultyStream(std::unique_ptr<HostStream> real, std::shared_ptr<FaultyHostFiles::Plan> plan)
      : real_(std::move(real)), plan_(std::move(plan)) {}

  DosResult<size_t> Read(std::span<uint8_t> destination) override {
    // A planned failure returns before the real stream is touched, so the destination and the file
    // position stay as they were.
    if (const DosError e = plan_->Next(HostOperation::kRead); e != DosError::kNone) return e;
    return real_->Read(destination);
  }
  DosStatus Write(std::span<const uint8_t> source) override {
    if (const DosError e = plan_->Next(HostOperation::kWrite); e != DosError::kNone) return e;
    return real_->Write(source);
  }
  DosResult<uint64_t> Seek(int64_t offset, SeekOrigin origin) override { return real_->Seek(offset, origin); }
  DosStatus Commit() override {
    if (const DosError e = plan_->Next(HostOperation::kCommit); e != DosError::kNone) return e;
    return real_->Commit();
  }
  DosStatus Close() override {
    // The real file is closed either way, as a failing close(2) does.
    const DosStatus closed = real_->Close();
    // Next stands first in the condition so that the close is counted even when the real one
    // failed. A planned error replaces only a success; a real error is returned as it is.
    if (const DosError e = plan_->Next(HostOperation::kClose); e != DosError::kNone && closed) return e;
    return closed;
  }

 private:
  std::unique_ptr<HostStream> real_;
  std::shared_ptr<FaultyHostFiles::Plan> plan_;
};

// The value indexes both arrays of the plan, so kHostOperationCount has to grow with the enum.
size_t Index(HostOperation operation) { return static_cast<size_t>(operation); }

}  // namespace

DosError FaultyHostFiles::Plan::Next(HostOperation operation) {
  // The hook runs before the count goes up, so Calls asked from inside it does not yet include
  // this call.
  if (beforeEach) beforeEach(operation);
  const int call = ++calls[Index(operation)];
  const Fault& fault = faults[Index(operation)];
  // With nth 3, call 3 fails and call 4 goes through again, unless the fault is persistent.
  if (fault.nth > 0 && (call == fault.nth || (fault.persistent && call > fault.nth))) return fault.error;
  return DosError::kNone;
}

FaultyHostFiles::FaultyHostFiles(std::unique_ptr<HostFiles> real) : real_(std::move(real)) {}

// Replaces an earlier fault of the same operation but leaves its count alone, so nth counts from
// the creation of the plan. After 5 writes, an nth of 2 no longer fires, while a persistent one
// fails the next write.
void FaultyHostFiles::FailAt(HostOperation operation, int nth, DosError error, bool persistent) {
  plan_->faults[Index(operation)] = {nth, error, persistent};
}

int FaultyHostFiles::Calls(HostOperation operation) const { return plan_->calls[Index(operation)]; }

DosResult<std::unique_ptr<HostStream>> FaultyHostFiles::Open(const std::string& path, HostAccess access,
                                                             HostCreation creation) {
  // A planned failure comes before the real open, so no file is created or emptied.
  if (const DosError e = plan_->Next(HostOperation::kOpen); e != DosError::kNone) return e;
  auto opened = real_->Open(path, access, creation);
  if (!opened) return opened.Error();
  return std::unique_ptr<HostStream>(std::make_unique<FaultyStream>(std::move(opened).Value(), plan_));
}

DosStatus FaultyHostFiles::Rename(const std::string& from, const std::string& to) {
  if (const DosError e = plan_->Next(HostOperation::kRename); e != DosError::kNone) return e;
  return real_->Rename(from, to);
}

DosResult<HostEntryInfo> FaultyHostFiles::Inspect(const std::string& path) {
  if (const DosError e = plan_->Next(HostOperation::kInspect); e != DosError::kNone) return e;
  return real_->Inspect(path);
}

DosResult<HostNameKind> FaultyHostFiles::InspectName(const std::string& path) {
  if (const DosError e = plan_->Next(HostOperation::kInspect); e != DosError::kNone) return e;
  return real_->InspectName(path);
}

DosStatus FaultyHostFiles::Replace(const std::string& from, const std::string& to) {
  // Shares its count with Rename: after one Rename, a fault at nth 2 hits this call.
  if (const DosError e = plan_->Next(HostOperation::kRename); e != DosError::kNone) return e;
  return real_->Replace(from, to);
}

DosStatus FaultyHostFiles::Link(const std::string& from, const std::string& to) {
  if (const DosError e = plan_->Next(HostOperation::kLink); e != DosError::kNone) return e;
  return real_->Link(from, to);
}

DosStatus FaultyHostFiles::RemoveFile(const std::string& path) {
  if (const DosError e = plan_->Next(HostOperation::kRemoveFile); e != DosError::kNone) return e;
  return real_->RemoveFile(path);
}

DosStatus FaultyHostFiles::MakeDirectory(const std::string& path) {
  if (const DosError e = plan_->Next(HostOperation::kMakeDirectory); e != DosError::kNone) return e;
  return real_->MakeDirectory(path);
}

DosStatus FaultyHostFiles::RemoveDirectory(const std::string& path) {
  if (const DosError e = plan_->Next(HostOperation::kRemoveDirectory); e != DosError::kNone) return e;
  return real_->RemoveDirectory(path);
}

}  // namespace platform
