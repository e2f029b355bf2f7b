/*
 * Keeps the count of reserved bytes between zero and the total, refusing what does not fit.
 */
#include "heapBudget.h"

#include "stop.h"

namespace platform {

bool HeapBudget::TryReserve(size_t bytes) noexcept {
  // Comparing with the free figure avoids a sum that could overflow.
  if (bytes > TotalFree()) return false;
  used_ += bytes;
  return true;
}

void HeapBudget::Reserve(size_t bytes) {
  if (!TryReserve(bytes)) RuntimeErrorStop(kHeapOverflowError);
}

void HeapBudget::Release(size_t bytes) noexcept { used_ -= bytes > used_ ? used_ : bytes; }

}  // namespace platform
