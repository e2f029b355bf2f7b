#include "savedScreen.h"

#include <algorithm>

namespace ui {
namespace {

// The record itself: a 16-bit size and a far pointer to the copy.
constexpr size_t kRecordBytes = 6;
constexpr size_t kMinFreeForRecord = 10;

}  // namespace

std::optional<SavedScreen> SaveScreen(Toolkit& tk) {
  platform::HeapBudget& heap = tk.heap;
  if (heap.LargestFree() < kMinFreeForRecord) return std::nullopt;
  if (!heap.TryReserve(kRecordBytes)) return std::nullopt;
  SavedScreen saved;
  saved.record_ = platform::HeapBlock::Adopt(heap, kRecordBytes);

  const ConsoleWindow& w = tk.display.window;
  const auto size = static_cast<size_t>((w.right - w.left + 1) * (w.bottom - w.top + 1) * 2);
  if (heap.LargestFree() < size || !heap.TryReserve(size)) return std::nullopt;  // the record goes with saved
  saved.copyBlock_ = platform::HeapBlock::Adopt(heap, size);

  const auto video = tk.terminal.video.Bytes();
  saved.copy_.assign(size, 0);
  std::copy_n(video.begin(), std::min(size, video.size()), saved.copy_.begin());
  return saved;
}

void RestoreScreen(Toolkit& tk, std::optional<SavedScreen>& saved) {
  if (!saved) return;
  const auto video = tk.terminal.video.Bytes();
  std::copy_n(saved->copy_.begin(), std::min(saved->copy_.size(), video.size()), video.begin());
  saved.reset();
}

}  // namespace ui
