#include "rootMemory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "rootFolders.h"

namespace platform {
namespace {

// Closes a descriptor on every way out of the function that opened it.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int Get() const noexcept { return fd_; }

 private:
  int fd_;
};

uint8_t* MapShared(int fd) noexcept {
  void* block = ::mmap(nullptr, RootMemory::kSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
  return block == MAP_FAILED ? nullptr : static_cast<uint8_t*>(block);
}

std::string TemporaryDirectoryBase() {
  const char* base = std::getenv("TMPDIR");
  if (base != nullptr && base[0] == '/') return base;
  return "/tmp";
}

}  // namespace

void RootMemory::Unmapper::operator()(uint8_t* block) const noexcept { ::munmap(block, kSize); }

RootMemory::OwnedFile::~OwnedFile() {
  ::unlink(path.c_str());
  if (!lockPath.empty()) ::unlink(lockPath.c_str());
  ::rmdir(directory.c_str());
  if (lockFd >= 0) ::close(lockFd);
}

RootMemory::RootMemory() : private_(std::make_unique<std::array<uint8_t, kSize>>()) {}

RootMemory::~RootMemory() = default;

std::optional<RootMemory> RootMemory::Create(std::error_code& error) {
  const auto fail = [&error]() -> std::optional<RootMemory> {
    error = std::error_code(errno, std::generic_category());
    return std::nullopt;
  };
  const std::string base = TemporaryDirectoryBase();
  RemoveFoldersOfDeadRoots(base);
  std::string directory = base + "/" + kRootFolderPrefix + "XXXXXX";
  if (::mkdtemp(directory.data()) == nullptr) return fail();  // mkdtemp makes it 0700
  auto owned = std::make_unique<OwnedFile>(directory + "/" + kRootMemoryFileName, directory);
  // The lock is taken before the lock file appears, so that a folder with
  // the file and a free lock can only be one whose root has gone.
  owned->lockFd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (owned->lockFd >= 0 && ::flock(owned->lockFd, LOCK_EX | LOCK_NB) == 0) {
    const std::string lockPath = directory + "/" + kRootLockFileName;
    const FileDescriptor lockFile(::open(lockPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (lockFile.Get() >= 0) owned->lockPath = lockPath;
  }

  FileDescriptor fd(::open(owned->path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (fd.Get() < 0) return fail();
  // The umask could only narrow 0600, but say it outright.
  if (::fchmod(fd.Get(), 0600) != 0 || ::ftruncate(fd.Get(), static_cast<off_t>(kSize)) != 0) return fail();
  uint8_t* block = MapShared(fd.Get());
  if (block == nullptr) return fail();

  RootMemory memory;
  memory.private_.reset();
  memory.mapping_.reset(block);
  memory.path_ = owned->path;
  memory.owned_ = std::move(owned);
  error.clear();
  return memory;
}

RootMemory RootMemory::Attach(std::string_view path) {
  RootMemory memory;
  if (path.empty()) return memory;
  const std::string pathText(path);
  // O_NONBLOCK: a FIFO or device put in the file's place must not hang the open.
  FileDescriptor fd(::open(pathText.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.Get() < 0) return memory;
  struct stat status {};
  // Only the owner may write it: a block others can change is as foreign as
  // another user's.
  if (::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
      (status.st_mode & (S_IWGRP | S_IWOTH)) != 0 || status.st_size != static_cast<off_t>(kSize)) {
    return memory;
  }
  uint8_t* block = MapShared(fd.Get());
  if (block == nullptr) return memory;
  memory.private_.reset();
  memory.mapping_.reset(block);
  memory.path_ = pathText;
  return memory;
}

RootMemory RootMemory::AttachFromEnvironment() {
  const char* path = std::getenv(kRootMemoryVariable);
  return Attach(path == nullptr ? std::string_view() : std::string_view(path));
}

std::optional<size_t> RootMemory::Range(uint16_t segment, uint16_t offset, size_t count) noexcept {
  const size_t linear = size_t{segment} * 16 + offset;
  if (linear > kSize || count > kSize - linear) return std::nullopt;
  return linear;
}

std::optional<size_t> RootMemory::Linear(uint16_t segment, uint16_t offset) noexcept {
  return Range(segment, offset, 1);
}

uint8_t RootMemory::Byte(uint16_t segment, uint16_t offset) const noexcept {
  const auto at = Range(segment, offset, 1);
  return at ? Data()[*at] : 0;
}

void RootMemory::SetByte(uint16_t segment, uint16_t offset, uint8_t value) noexcept {
  if (const auto at = Range(segment, offset, 1)) Data()[*at] = value;
}

uint16_t RootMemory::Word(uint16_t segment, uint16_t offset) const noexcept {
  const auto at = Range(segment, offset, 2);
  if (!at) return 0;
  return static_cast<uint16_t>(Data()[*at] | Data()[*at + 1] << 8);
}

void RootMemory::SetWord(uint16_t segment, uint16_t offset, uint16_t value) noexcept {
  if (const auto at = Range(segment, offset, 2)) {
    Data()[*at] = static_cast<uint8_t>(value & 0xFF);
    Data()[*at + 1] = static_cast<uint8_t>(value >> 8);
  }
}

std::string RootMemory::Read(uint16_t segment, uint16_t offset, size_t count) const {
  const size_t linear = size_t{segment} * 16 + offset;
  if (linear >= kSize) return {};
  const size_t n = std::min(count, kSize - linear);
  return std::string(reinterpret_cast<const char*>(Data() + linear), n);
}

bool RootMemory::Write(uint16_t segment, uint16_t offset, std::string_view bytes) noexcept {
  const auto at = Range(segment, offset, bytes.size());
  if (!at) return false;
  std::copy(bytes.begin(), bytes.end(), Data() + *at);
  return true;
}

std::string RootMemory::ReadCounted(uint16_t segment, uint16_t offset, size_t capacity) const {
  const auto at = Range(segment, offset, 1);
  if (!at) return {};
  const size_t length = std::min<size_t>(Data()[*at], capacity);
  return Read(0, static_cast<uint16_t>(*at + 1), length);
}

bool RootMemory::WriteCounted(uint16_t segment, uint16_t offset, size_t capacity, std::string_view text) noexcept {
  capacity = std::min<size_t>(capacity, 255);
  const auto at = Range(segment, offset, capacity + 1);
  if (!at) return false;
  const size_t length = std::min(text.size(), capacity);
  Data()[*at] = static_cast<uint8_t>(length);
  std::copy_n(text.begin(), length, Data() + *at + 1);
  return true;
}

}  // namespace platform
