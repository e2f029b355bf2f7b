/*
 * Puts DOS's rules around a host stream: what the access mode allows, and positions that fit 32
 * bits. Each operation needs stream_, which is null in a file that was never opened, was closed or
 * was moved from; such a call gives the invalid handle error. Host errors are passed through as
 * they are.
 */
#include "dosFile.h"

#include <limits>

namespace platform {
namespace {

constexpr uint64_t kDosMaxPosition = std::numeric_limits<uint32_t>::max();

// The host counts in 64 bits. A position above 4294967295 becomes an error instead of being cut to
// a wrong smaller number.
DosResult<uint32_t> DosPosition(DosResult<uint64_t> position) {
  if (!position) return position.Error();
  if (position.Value() > kDosMaxPosition) return DosError::kInvalidFunction;
  return static_cast<uint32_t>(position.Value());
}

}  // namespace

DosResult<size_t> DosFile::Read(std::span<uint8_t> destination) {
  if (!stream_) return DosError::kInvalidHandle;
  // The mode given at opening is checked before the stream is touched.
  if (access_ == DosAccess::kWrite) return DosError::kAccessDenied;
  return stream_->Read(destination);
}

DosStatus DosFile::Write(std::span<const uint8_t> source) {
  if (!stream_) return DosError::kInvalidHandle;
  if (access_ == DosAccess::kRead) return DosError::kAccessDenied;
  return stream_->Write(source);
}

DosStatus DosFile::Write(std::string_view bytes) {
  // Views the same characters as bytes without copying them.
  return Write(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

DosResult<uint32_t> DosFile::Seek(int64_t offset, SeekOrigin origin) {
  if (!stream_) return DosError::kInvalidHandle;
  return DosPosition(stream_->Seek(offset, origin));
}

DosResult<uint32_t> DosFile::Position() { return Seek(0, SeekOrigin::kCurrent); }

DosResult<uint32_t> DosFile::Size() {
  if (!stream_) return DosError::kInvalidHandle;
  // The size is found by moving to the end, so the present position is noted first to be restored.
  const DosResult<uint64_t> here = stream_->Seek(0, SeekOrigin::kCurrent);
  if (!here) return here.Error();
  const DosResult<uint64_t> end = stream_->Seek(0, SeekOrigin::kEnd);
  // The way back is tried even if the move to the end failed. Its error is reported first, because
  // the caller's position is then lost.
  const DosResult<uint64_t> back = stream_->Seek(static_cast<int64_t>(here.Value()), SeekOrigin::kStart);
  if (!back) return back.Error();
  return DosPosition(end);
}

DosStatus DosFile::Commit() {
  if (!stream_) return DosError::kInvalidHandle;
  return stream_->Commit();
}

DosStatus DosFile::Close() {
  if (!stream_) return DosError::kInvalidHandle;
  // The outcome is kept before the stream is dropped. The handle is closed even when this reports
  // an error, so a second Close gives invalid handle.
  const DosStatus closed = stream_->Close();
  stream_.reset();
  return closed;
}

}  // namespace platform
