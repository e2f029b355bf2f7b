// The program's heap as a figure: the records the program keeps on its heap
// (texts, pages, list entries, saved screens, viewer lines) are counted
// against one budget, so the low-memory rules act as they would in a small
// DOS heap. Checked places ask first; an unchecked reservation that does not
// fit is run-time error 203.
#pragma once

#include <cstddef>
#include <utility>

namespace platform {

class HeapBudget {
 public:
  static constexpr size_t kDefaultBytes = size_t{64} << 20;

  explicit HeapBudget(size_t totalBytes = kDefaultBytes) noexcept : total_(totalBytes) {}

  size_t TotalBytes() const noexcept { return total_; }
  size_t TotalFree() const noexcept { return total_ - used_; }
  // Blocks are not placed, so the largest free block is all that is free.
  size_t LargestFree() const noexcept { return TotalFree(); }

  // Reserves when it fits and says whether it did.
  bool TryReserve(size_t bytes) noexcept;
  // Reserves or stops the program with run-time error 203.
  void Reserve(size_t bytes);
  void Release(size_t bytes) noexcept;

 private:
  size_t total_;
  size_t used_ = 0;
};

// A reservation that gives its bytes back when it goes.
class HeapBlock {
 public:
  HeapBlock() noexcept = default;
  HeapBlock(HeapBudget& budget, size_t bytes) : budget_(&budget), bytes_(bytes) { budget.Reserve(bytes); }
  // For a reservation already made with TryReserve.
  static HeapBlock Adopt(HeapBudget& budget, size_t bytes) noexcept {
    HeapBlock b;
    b.budget_ = &budget;
    b.bytes_ = bytes;
    return b;
  }
  HeapBlock(HeapBlock&& other) noexcept
      : budget_(std::exchange(other.budget_, nullptr)), bytes_(std::exchange(other.bytes_, 0)) {}
  HeapBlock& operator=(HeapBlock&& other) noexcept {
    if (this != &other) {
      Reset();
      budget_ = std::exchange(other.budget_, nullptr);
      bytes_ = std::exchange(other.bytes_, 0);
    }
    return *this;
  }
  HeapBlock(const HeapBlock&) = delete;
  HeapBlock& operator=(const HeapBlock&) = delete;
  ~HeapBlock() { Reset(); }

  size_t Bytes() const noexcept { return bytes_; }
  // Reserves `bytes` more (or stops the program with run-time error 203), or
  // gives back all but `bytes`; nothing for an empty block.
  void Grow(size_t bytes) {
    if (budget_ == nullptr) return;
    budget_->Reserve(bytes);
    bytes_ += bytes;
  }
  void ShrinkTo(size_t bytes) noexcept {
    if (budget_ == nullptr || bytes >= bytes_) return;
    budget_->Release(bytes_ - bytes);
    bytes_ = bytes;
  }
  void Reset() noexcept {
    if (budget_ != nullptr) budget_->Release(bytes_);
    budget_ = nullptr;
    bytes_ = 0;
  }

 private:
  HeapBudget* budget_ = nullptr;
  size_t bytes_ = 0;
};

}  // namespace platform
