// The window link's messages: every kind through the encoder and back, a
// stream cut at every byte, and the bytes a reader must refuse.
#include "platform/windowWire.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

using platform::DecodeWire;
using platform::EncodeWire;
using platform::WireDecoded;
using platform::WireFrame;
using platform::WireKey;
using platform::WireMessage;
using platform::WireMouse;
using platform::WireReader;
using platform::WireShiftFlags;
using platform::WireStatus;
using platform::WireTone;

WireFrame Frame(int mode, int rows) {
  WireFrame frame;
  frame.video.SetMode(mode);
  frame.video.SetRows(rows);
  for (int row = 1; row <= rows; ++row)
    for (int column = 1; column <= 80; ++column)
      frame.video.Put(column, row, static_cast<uint8_t>(row * 7 + column), static_cast<uint8_t>(row + column * 3));
  frame.video.SetCursor({.column = 80, .row = rows, .shown = true});
  frame.pointer = {.visible = true, .placed = true, .column = 12, .row = rows, .screenMask = 0x1234, .cursorMask = 0xABCD};
  return frame;
}

bool Same(const WireMessage& a, const WireMessage& b) {
  if (a.index() != b.index()) return false;
  if (const auto* fa = std::get_if<WireFrame>(&a)) {
    const auto& fb = std::get<WireFrame>(b);
    const auto x = fa->video.Bytes();
    const auto y = fb.video.Bytes();
    return fa->video.Mode() == fb.video.Mode() && fa->video.Rows() == fb.video.Rows() &&
           fa->video.Cursor() == fb.video.Cursor() && fa->pointer == fb.pointer &&
           std::equal(x.begin(), x.end(), y.begin(), y.end());
  }
  return std::visit(
      [&](const auto& x) {
        using T = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<T, WireFrame>)
          return false;
        else
          return x == std::get<T>(b);
      },
      a);
}

std::vector<WireMessage> Samples() {
  return {Frame(3, 25), Frame(7, 43), Frame(3, 50), WireTone{523, 65535}, WireKey{'a', 0}, WireKey{0, 68},
          WireShiftFlags{0x0A}, WireMouse{5, 80, 50}, WireMouse{0, 1, 1}, platform::WireClose{}};
}

std::vector<uint8_t> Encoded(const WireMessage& message) {
  std::vector<uint8_t> bytes;
  EncodeWire(message, bytes);
  return bytes;
}

TEST(WindowWireTest, EveryKindComesBackAsItWasAndAStreamMayBeCutAnywhere) {
  std::vector<uint8_t> stream;
  for (const WireMessage& message : Samples()) {
    const auto bytes = Encoded(message);
    WireMessage back;
    const WireDecoded decoded = DecodeWire(bytes, back);
    ASSERT_EQ(decoded.status, WireStatus::kMessage) << "kind " << message.index();
    EXPECT_EQ(decoded.used, bytes.size());
    EXPECT_TRUE(Same(message, back)) << "kind " << message.index();
    stream.insert(stream.end(), bytes.begin(), bytes.end());
  }
  // A byte at a time, as a socket may hand them over.
  WireReader reader;
  std::vector<WireMessage> read;
  WireMessage message;
  for (const uint8_t byte : stream) {
    reader.Feed(std::span<const uint8_t>(&byte, 1));
    while (reader.Next(message)) read.push_back(message);
  }
  EXPECT_FALSE(reader.Broken());
  ASSERT_EQ(read.size(), Samples().size());
  for (size_t i = 0; i < read.size(); ++i) EXPECT_TRUE(Same(read[i], Samples()[i])) << "message " << i;
}

// Bytes of a message changed at `at` to `value`.
std::vector<uint8_t> With(std::vector<uint8_t> bytes, size_t at, uint8_t value) {
  bytes.at(at) = value;
  return bytes;
}
// The header of a message of `kind` whose body is `body`.
std::vector<uint8_t> Message(uint8_t kind, std::vector<uint8_t> body, size_t length) {
  std::vector<uint8_t> bytes = {'Q', 1, kind, static_cast<uint8_t>(length & 0xFF), static_cast<uint8_t>(length >> 8)};
  for (const uint8_t byte : body) bytes.push_back(byte);
  return bytes;
}

TEST(WindowWireTest, GarbledShortAndOversizedMessagesAreRefused) {
  const auto frame = Encoded(Frame(3, 25));
  const auto tone = Encoded(WireTone{262, 100});
  const auto mouse = Encoded(WireMouse{1, 10, 10});
  struct Case {
    std::string what;
    std::vector<uint8_t> bytes;
    WireStatus status;
  };
  const std::vector<Case> cases = {
      {"nothing yet", {}, WireStatus::kIncomplete},
      {"half a header", {'Q', 1, 2}, WireStatus::kIncomplete},
      {"a body not all there", std::vector<uint8_t>(frame.begin(), frame.end() - 1), WireStatus::kIncomplete},
      {"not the magic", With(tone, 0, 'X'), WireStatus::kRejected},
      {"another version", With(tone, 1, 2), WireStatus::kRejected},
      {"another version, seen before the rest", {'Q', 9}, WireStatus::kRejected},
      {"no such kind", With(tone, 2, 0), WireStatus::kRejected},
      {"a kind past the last", With(tone, 2, 7), WireStatus::kRejected},
      {"a close with a body", Message(6, {1}, 1), WireStatus::kRejected},
      {"longer than any message, refused before its body", Message(1, {}, 0xFFFF), WireStatus::kRejected},
      {"a tone one byte short", Message(2, {1, 2, 3}, 3), WireStatus::kRejected},
      {"a key one byte long", Message(3, {1, 2, 3}, 3), WireStatus::kRejected},
      {"a frame of 25 rows with the cells of 50", With(Encoded(Frame(3, 50)), 6, 25), WireStatus::kRejected},
      {"a frame of 30 rows", With(frame, 6, 30), WireStatus::kRejected},
      {"a frame in mode 5", With(frame, 5, 5), WireStatus::kRejected},
      {"a frame with its cursor in column 81", With(frame, 7, 81), WireStatus::kRejected},
      {"a frame with its cursor below the last row", With(frame, 8, 26), WireStatus::kRejected},
      {"a frame whose fixed part is cut", Message(1, {3, 25, 1}, 3), WireStatus::kRejected},
      {"a mouse report in column 0", With(mouse, 7, 0), WireStatus::kRejected},
      {"a mouse report with a fourth button", With(mouse, 5, 8), WireStatus::kRejected},
  };
  for (const Case& c : cases) {
    WireMessage message;
    EXPECT_EQ(DecodeWire(c.bytes, message).status, c.status) << c.what;
  }
  // After garbage the reader hands out nothing more, good messages included.
  WireReader reader;
  reader.Feed(With(tone, 0, 'X'));
  reader.Feed(tone);
  WireMessage message;
  EXPECT_FALSE(reader.Next(message));
  EXPECT_TRUE(reader.Broken());
  EXPECT_FALSE(reader.Next(message));
}

TEST(WindowWireTest, RandomBytesAreMessagesOrRefusedNeverMore) {
  std::mt19937 random(26);
  const auto tone = Encoded(WireTone{262, 100});
  for (int round = 0; round < 5000; ++round) {
    // Mostly a valid header, so that the bodies' checks are reached.
    std::vector<uint8_t> bytes = round % 2 ? Encoded(Samples()[static_cast<size_t>(round) % Samples().size()]) : tone;
    const size_t flips = 1 + random() % 4;
    for (size_t i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<uint8_t>(random());
    bytes.resize(random() % (bytes.size() + 1));
    WireMessage message;
    const WireDecoded decoded = DecodeWire(bytes, message);
    if (decoded.status == WireStatus::kMessage) {
      EXPECT_LE(decoded.used, bytes.size());
    }
  }
}

}  // namespace
