#include "windowWire.h"

#include <algorithm>
#include <type_traits>

namespace platform {
namespace {

enum class Kind : uint8_t { kFrame = 1, kTone = 2, kKey = 3, kShiftFlags = 4, kMouse = 5, kClose = 6 };

constexpr size_t kFrameFixedBytes = 12;  // before the cells
static_assert(kWireMaxBodyBytes == kFrameFixedBytes + VideoMemory::kMaxRows * VideoMemory::kRowBytes);

class Writer {
 public:
  explicit Writer(std::vector<uint8_t>& out) : out_(out) {}
  void Byte(int value) { out_.push_back(static_cast<uint8_t>(value)); }
  void Word(int value) {
    Byte(value & 0xFF);
    Byte((value >> 8) & 0xFF);
  }
  void Bytes(std::span<const uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }

 private:
  std::vector<uint8_t>& out_;
};

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> body) : body_(body) {}
  int Byte() { return body_[at_++]; }
  int Word() {
    const int low = Byte();
    return low | Byte() << 8;
  }
  std::span<const uint8_t> Rest() const { return body_.subspan(at_); }

 private:
  std::span<const uint8_t> body_;
  size_t at_ = 0;
};

void EncodeBody(const WireMessage& message, Writer& out) {
  std::visit(
      [&](const auto& m) {
        using T = std::decay_t<decltype(m)>;
        if constexpr (std::is_same_v<T, WireFrame>) {
          const TextCursor& cursor = m.video.Cursor();
          out.Byte(m.video.Mode());
          out.Byte(m.video.Rows());
          out.Byte(cursor.column);
          out.Byte(cursor.row);
          out.Byte(cursor.shown ? 1 : 0);
          out.Byte((m.pointer.visible ? 1 : 0) | (m.pointer.placed ? 2 : 0));
          out.Byte(m.pointer.column);
          out.Byte(m.pointer.row);
          out.Word(m.pointer.screenMask);
          out.Word(m.pointer.cursorMask);
          out.Bytes(m.video.Bytes());
        } else if constexpr (std::is_same_v<T, WireTone>) {
          out.Word(std::clamp(m.frequencyHz, 0, 0xFFFF));
          out.Word(std::clamp(m.durationMs, 0, 0xFFFF));
        } else if constexpr (std::is_same_v<T, WireKey>) {
          out.Byte(m.character);
          out.Byte(m.scanCode);
        } else if constexpr (std::is_same_v<T, WireShiftFlags>) {
          out.Byte(m.flags);
        } else if constexpr (std::is_same_v<T, WireClose>) {
          // no body
        } else {
          out.Word(m.buttons);
          out.Byte(m.column);
          out.Byte(m.row);
        }
      },
      message);
}

Kind KindOf(const WireMessage& message) {
  return static_cast<Kind>(message.index() + 1);  // in the variant's order
}

bool Within(int value, int low, int high) { return value >= low && value <= high; }

bool DecodeFrame(Reader& in, size_t bodyBytes, WireMessage& message) {
  if (bodyBytes < kFrameFixedBytes) return false;
  const int mode = in.Byte();
  const int rows = in.Byte();
  TextCursor cursor;
  cursor.column = in.Byte();
  cursor.row = in.Byte();
  const int shown = in.Byte();
  const int pointerBits = in.Byte();
  WirePointer pointer;
  pointer.column = in.Byte();
  pointer.row = in.Byte();
  pointer.screenMask = static_cast<uint16_t>(in.Word());
  pointer.cursorMask = static_cast<uint16_t>(in.Word());
  if ((mode != 2 && mode != 3 && mode != 7) || (rows != 25 && rows != 43 && rows != 50)) return false;
  if (bodyBytes != kFrameFixedBytes + static_cast<size_t>(rows) * VideoMemory::kRowBytes) return false;
  if (!Within(cursor.column, 1, VideoMemory::kColumns) || !Within(cursor.row, 1, rows) || shown > 1) return false;
  if (pointerBits > 3 || !Within(pointer.column, 1, VideoMemory::kColumns) ||
      !Within(pointer.row, 1, VideoMemory::kMaxRows))
    return false;
  cursor.shown = shown == 1;
  pointer.visible = (pointerBits & 1) != 0;
  pointer.placed = (pointerBits & 2) != 0;
  WireFrame frame;
  frame.video.SetMode(mode);
  frame.video.SetRows(rows);
  const auto cells = in.Rest();
  std::copy(cells.begin(), cells.end(), frame.video.Bytes().begin());
  frame.video.SetCursor(cursor);
  frame.pointer = pointer;
  message = std::move(frame);
  return true;
}

bool DecodeBody(Kind kind, std::span<const uint8_t> body, WireMessage& message) {
  Reader in(body);
  switch (kind) {
    case Kind::kFrame: return DecodeFrame(in, body.size(), message);
    case Kind::kTone:
      if (body.size() != 4) return false;
      {
        const int frequencyHz = in.Word();
        message = WireTone{frequencyHz, in.Word()};
      }
      return true;
    case Kind::kKey:
      if (body.size() != 2) return false;
      {
        const int character = in.Byte();
        const int scanCode = in.Byte();
        message = WireKey{static_cast<uint8_t>(character), static_cast<uint8_t>(scanCode)};
      }
      return true;
    case Kind::kShiftFlags:
      if (body.size() != 1) return false;
      message = WireShiftFlags{static_cast<uint8_t>(in.Byte())};
      return true;
    case Kind::kMouse:
      if (body.size() != 4) return false;
      {
        WireMouse mouse;
        mouse.buttons = static_cast<uint16_t>(in.Word());
        mouse.column = in.Byte();
        mouse.row = in.Byte();
        if (mouse.buttons > 7 || !Within(mouse.column, 1, VideoMemory::kColumns) ||
            !Within(mouse.row, 1, VideoMemory::kMaxRows))
          return false;
        message = mouse;
      }
      return true;
    case Kind::kClose:
      if (!body.empty()) return false;
      message = WireClose{};
      return true;
  }
  return false;
}

}  // namespace

void EncodeWire(const WireMessage& message, std::vector<uint8_t>& out) {
  Writer header(out);
  header.Byte(kWireMagic);
  header.Byte(kWireVersion);
  header.Byte(static_cast<int>(KindOf(message)));
  const size_t lengthAt = out.size();
  header.Word(0);
  const size_t bodyAt = out.size();
  Writer body(out);
  EncodeBody(message, body);
  const size_t length = out.size() - bodyAt;
  out[lengthAt] = static_cast<uint8_t>(length & 0xFF);
  out[lengthAt + 1] = static_cast<uint8_t>(length >> 8);
}

WireDecoded DecodeWire(std::span<const uint8_t> bytes, WireMessage& message) {
  // The header's bytes are checked as soon as they come, so that garbage is
  // refused at once rather than waited on.
  if (!bytes.empty() && bytes[0] != kWireMagic) return {WireStatus::kRejected};
  if (bytes.size() >= 2 && bytes[1] != kWireVersion) return {WireStatus::kRejected};
  if (bytes.size() >= 3 && !Within(bytes[2], 1, static_cast<int>(Kind::kClose))) return {WireStatus::kRejected};
  if (bytes.size() < kWireHeaderBytes) return {WireStatus::kIncomplete};
  const size_t length = static_cast<size_t>(bytes[3]) | static_cast<size_t>(bytes[4]) << 8;
  if (length > kWireMaxBodyBytes) return {WireStatus::kRejected};
  if (bytes.size() < kWireHeaderBytes + length) return {WireStatus::kIncomplete};
  if (!DecodeBody(static_cast<Kind>(bytes[2]), bytes.subspan(kWireHeaderBytes, length), message))
    return {WireStatus::kRejected};
  return {WireStatus::kMessage, kWireHeaderBytes + length};
}

bool WireReader::Next(WireMessage& message) {
  if (broken_) return false;
  const WireDecoded decoded = DecodeWire(std::span<const uint8_t>(pending_).subspan(start_), message);
  if (decoded.status == WireStatus::kRejected) {
    broken_ = true;
    pending_.clear();
    start_ = 0;
    return false;
  }
  if (decoded.status == WireStatus::kIncomplete) {
    // What is read stays behind the start until a message is incomplete.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
    return false;
  }
  start_ += decoded.used;
  return true;
}

}  // namespace platform
