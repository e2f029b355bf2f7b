// Host primitives that fail where a test says: the Nth write (or open,
// rename, ...) counted over every file, once or from then on, with the DOS
// error the test names. Everything else goes to the real file system, so a
// writer can be tested against a disk that fills up part-way.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "hostFiles.h"

namespace platform {

enum class HostOperation : uint8_t {
  kOpen, kRead, kWrite, kRename, kRemoveFile, kMakeDirectory, kRemoveDirectory, kClose,
  kCommit, kInspect, kLink,  // Replace counts as a rename
};
inline constexpr size_t kHostOperationCount = 11;

class FaultyHostFiles final : public HostFiles {
 public:
  explicit FaultyHostFiles(std::unique_ptr<HostFiles> real = NativeHostFiles());

  // The `nth` call (from 1) of `operation` fails with `error`; with
  // `persistent`, every later one fails too (a full disk stays full).
  void FailAt(HostOperation operation, int nth, DosError error = DosError::kDiskFull, bool persistent = false);
  // Calls of `operation` so far, failed ones included.
  int Calls(HostOperation operation) const;
  // Runs before every counted call: a test can end the process at any step.
  void BeforeEachCall(std::function<void(HostOperation)> hook) { plan_->beforeEach = std::move(hook); }

  DosResult<HostEntryInfo> Inspect(const std::string& path) override;
  DosResult<HostNameKind> InspectName(const std::string& path) override;
  DosResult<std::vector<std::string>> ListNames(const std::string& directory) override {
    return real_->ListNames(directory);
  }
  DosResult<std::unique_ptr<HostStream>> Open(const std::string& path, HostAccess access,
                                              HostCreation creation) override;
  DosStatus Rename(const std::string& from, const std::string& to) override;
  DosStatus Replace(const std::string& from, const std::string& to) override;
  DosStatus Link(const std::string& from, const std::string& to) override;
  DosStatus RemoveFile(const std::string& path) override;
  DosStatus MakeDirectory(const std::string& path) override;
  DosStatus RemoveDirectory(const std::string& path) override;
  DosResult<HostDiskSpace> DiskSpace(const std::string& path) override { return real_->DiskSpace(path); }
  DosResult<std::string> CurrentDirectory() override { return real_->CurrentDirectory(); }
  DosResult<std::string> ResolveDirectory(const std::string& path) override {
    return real_->ResolveDirectory(path);
  }

  // Shared with the streams this opens, so counting goes on across files.
  struct Plan {
    struct Fault {
      int nth = 0;  // 0: none
      DosError error = DosError::kNone;
      bool persistent = false;
    };
    std::array<Fault, kHostOperationCount> faults{};
    std::array<int, kHostOperationCount> calls{};
    std::function<void(HostOperation)> beforeEach;
    // Counts the call and gives the error it is to fail with (kNone: go on).
    DosError Next(HostOperation operation);
  };

 private:
  std::unique_ptr<HostFiles> real_;
  std::shared_ptr<Plan> plan_ = std::make_shared<Plan>();
};

}  // namespace platform
