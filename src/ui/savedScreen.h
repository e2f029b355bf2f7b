// A copy of the whole text screen on the program's heap, taken before a
// dialogue covers part of the screen and put back when it ends. The copy is
// counted against the heap budget, so a full heap keeps dialogues closed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/heapBudget.h"
#include "toolkit.h"

namespace ui {

class SavedScreen {
 public:
  // Bytes of the copy: window width x height x 2 (4000 on 80 x 25).
  size_t Size() const noexcept { return copy_.size(); }

 private:
  friend std::optional<SavedScreen> SaveScreen(Toolkit& tk);
  friend void RestoreScreen(Toolkit& tk, std::optional<SavedScreen>& saved);
  platform::HeapBlock record_;
  platform::HeapBlock copyBlock_;
  std::vector<uint8_t> copy_;
};

// Nothing when the heap has no room for the record and the copy. The heap
// goes back when the copy is restored or dropped.
std::optional<SavedScreen> SaveScreen(Toolkit& tk);
// Puts the copy back at the start of video memory and frees it; saved is
// empty afterwards. Restoring nothing does nothing.
void RestoreScreen(Toolkit& tk, std::optional<SavedScreen>& saved);

}  // namespace ui
