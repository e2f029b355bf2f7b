/*
 * Packs page texts into reference-counted blocks. Store copies a text into the current block or
 * one of its own and counts it as a user; Release gives one use back and frees the block at zero.
 */
#include "data/pageTexts.h"

#include <cstring>
#include <new>

namespace data {

namespace {

PageTexts::Block* NewBlock(size_t capacity) {
  void* memory = ::operator new(sizeof(PageTexts::Block) + capacity);
  return new (memory) PageTexts::Block{1, 0, static_cast<uint32_t>(capacity)};
}

}  // namespace

PageTexts::~PageTexts() { Release(current_); }

void PageTexts::Release(Block* block) noexcept {
  if (block != nullptr && --block->users == 0) ::operator delete(block);
}

PageTexts::Place PageTexts::Store(std::string_view text) {
  Block* block = nullptr;
  if (text.size() > kBlockBytes / 4) {
    block = NewBlock(text.size());  // its own: the one user is the text
  } else {
    if (current_ == nullptr || current_->capacity - current_->used < text.size()) {
      // This gives up only the store's own use; texts still in the full block keep it alive until
      // their last Release.
      Release(current_);
      current_ = NewBlock(kBlockBytes);
    }
    block = current_;
    ++block->users;
  }
  const uint32_t offset = block->used;
  std::memcpy(block->Chars() + offset, text.data(), text.size());
  block->used += static_cast<uint32_t>(text.size());
  return {block, offset};
}

}  // namespace data
