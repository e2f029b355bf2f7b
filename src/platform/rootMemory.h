// The memory the root program shares with the input system and the
// calculation programs: one small block of emulated memory, addressed as
// segment x 16 + offset, kept in a file that the root creates and names to
// its children in QEL_ROOT_MEMORY. A process that finds no usable file gets a
// private block of zeros, so the PSP word 0xFE reads 0: not started by the
// root.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace platform {

inline constexpr const char* kRootMemoryVariable = "QEL_ROOT_MEMORY";

class RootMemory {
 public:
  // The size of the block; what lies where in it is the root library's.
  static constexpr size_t kSize = 1040;

  // A private block of zeros: what a process not started by the root sees.
  RootMemory();
  // For the root: a new file of zeros, mode 0600, in a fresh private
  // directory, mapped shared. The file and its directory go with the object.
  // The folders that dead roots left beside it are removed first, or left to
  // RemoveDeadRootFolders: the root calls that while the input system
  // starts, so that listing the temporary folder is off the start's path.
  enum class DeadRoots { kRemoveFirst, kLeaveForLater };
  static std::optional<RootMemory> Create(std::error_code& error, DeadRoots deadRoots = DeadRoots::kRemoveFirst);
  // For a created block: the dead roots' folders beside its own removed.
  void RemoveDeadRootFolders() const noexcept;
  // For the children: the file at `path` mapped shared, when it is a regular
  // file of ours of the block's size; otherwise a private block of zeros.
  static RootMemory Attach(std::string_view path);
  // Attach to the file named in QEL_ROOT_MEMORY (a private block without it).
  static RootMemory AttachFromEnvironment();

  RootMemory(RootMemory&&) noexcept = default;
  RootMemory& operator=(RootMemory&&) noexcept = default;
  ~RootMemory();

  // True when the block lives in the shared file.
  bool Shared() const noexcept { return mapping_ != nullptr; }
  // The file's path (empty for a private block).
  const std::string& Path() const noexcept { return path_; }

  // The linear address of segment:offset, when the byte lies in the block.
  static std::optional<size_t> Linear(uint16_t segment, uint16_t offset) noexcept;

  // Accesses are bounds-checked: a read that does not lie wholly inside the
  // block gives 0 (or what lies inside, for texts); such a write is dropped.
  uint8_t Byte(uint16_t segment, uint16_t offset) const noexcept;
  void SetByte(uint16_t segment, uint16_t offset, uint8_t value) noexcept;
  uint16_t Word(uint16_t segment, uint16_t offset) const noexcept;  // little-endian
  void SetWord(uint16_t segment, uint16_t offset, uint16_t value) noexcept;
  // Up to `count` bytes from segment:offset, fewer at the end of the block.
  std::string Read(uint16_t segment, uint16_t offset, size_t count) const;
  // Writes all of `bytes`, or nothing when they do not fit; says which.
  bool Write(uint16_t segment, uint16_t offset, std::string_view bytes) noexcept;
  // A counted string of `capacity` characters at segment:offset (its length
  // byte first). A stored length above the capacity reads as the capacity.
  std::string ReadCounted(uint16_t segment, uint16_t offset, size_t capacity) const;
  // Stores `text` cut to `capacity` characters; nothing when the string's
  // room (length byte plus capacity) does not lie inside the block.
  bool WriteCounted(uint16_t segment, uint16_t offset, size_t capacity, std::string_view text) noexcept;

 private:
  struct Unmapper {
    void operator()(uint8_t* block) const noexcept;
  };
  // The root's file and directory, removed when the creator's object goes.
  struct OwnedFile {
    std::string path;
    std::string directory;
    std::string lockPath;  // empty when the folder could not be locked
    int lockFd = -1;       // the folder, locked while the root runs
    OwnedFile(std::string filePath, std::string directoryPath)
        : path(std::move(filePath)), directory(std::move(directoryPath)) {}
    OwnedFile(const OwnedFile&) = delete;
    OwnedFile& operator=(const OwnedFile&) = delete;
    ~OwnedFile();
  };

  uint8_t* Data() noexcept { return mapping_ ? mapping_.get() : private_->data(); }
  const uint8_t* Data() const noexcept { return mapping_ ? mapping_.get() : private_->data(); }
  // The linear address of `count` bytes from segment:offset, when all lie inside.
  static std::optional<size_t> Range(uint16_t segment, uint16_t offset, size_t count) noexcept;
  // The block the host mapped from the file at `path` (the root's own file
  // and folder in `owned`, for the creator).
  static RootMemory Mapped(uint8_t* block, std::string path, std::unique_ptr<OwnedFile> owned = nullptr);
  // The host's part of Attach: the file at `path` mapped shared, when it is a
  // regular file of this user's of the block's size; else nullptr.
  static uint8_t* MapFileOfOurs(const std::string& path);

  std::unique_ptr<OwnedFile> owned_;  // declared first: the file goes after the mapping
  std::unique_ptr<uint8_t, Unmapper> mapping_;
  std::unique_ptr<std::array<uint8_t, kSize>> private_;
  std::string path_;
};

}  // namespace platform
