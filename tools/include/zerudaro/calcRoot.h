// What a calculation program of the family reaches in the root memory, the
// file that the root program vaduvoz names to it in QEL_ROOT_MEMORY: the
// message it leaves for the user and its requests to the input system. Header
// only, standard C++17 or later alone; docs/root-memory.md gives the layout.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace zerudaro {

// The root memory file: the input system's program segment prefix first,
// whose word at kBlockSegmentWord holds the segment (16 bytes a segment) of
// the root's block; offsets in the block are those of the block's fields.
namespace rootLayout {
inline constexpr const char* kVariable = "QEL_ROOT_MEMORY";
inline constexpr std::uintmax_t kFileSize = 1040;
inline constexpr std::streamoff kBlockSegmentWord = 0xFE;
inline constexpr std::uint16_t kMarkerSet = 12345;  // a request made; anything else: none

inline constexpr std::streamoff kPositionRequest = 0;  // word
inline constexpr std::streamoff kPositionLine = 2;     // word: the data file's line, from 1
inline constexpr std::streamoff kCurrentField = 4;     // word: the value on that line, from 1
inline constexpr std::streamoff kMessage = 6;          // length byte, then up to 80 characters
inline constexpr std::size_t kMessageCapacity = 80;
inline constexpr std::streamoff kRunAgainRequest = 430;  // word
inline constexpr std::streamoff kMetricUnits = 477;      // byte: 1 when the user works in metric
}  // namespace rootLayout

class CalcRoot {
 public:
  // Not started by the root: nothing is kept.
  CalcRoot() = default;
  // Attaches to the file named in QEL_ROOT_MEMORY.
  static CalcRoot Attach() {
    const char* path = std::getenv(rootLayout::kVariable);
    return path && *path ? AttachTo(path) : CalcRoot();
  }
  // Attaches to a root memory file; a file that is not one leaves the
  // program not started.
  static CalcRoot AttachTo(const std::filesystem::path& path) {
    CalcRoot root;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) != rootLayout::kFileSize)
      return root;
    root.file_.open(path, std::ios::in | std::ios::out | std::ios::binary);
    const std::uint16_t segment = root.file_ ? root.ReadWord(rootLayout::kBlockSegmentWord) : 0;
    root.block_ = static_cast<std::streamoff>(segment) * 16;
    // The block's fields up to the last one used here lie inside the file.
    if (segment == 0 || root.block_ + rootLayout::kMetricUnits >= static_cast<std::streamoff>(rootLayout::kFileSize))
      root.file_.close();
    return root;
  }

  CalcRoot(CalcRoot&&) noexcept = default;
  CalcRoot& operator=(CalcRoot&&) noexcept = default;

  // False when the program was not started by the root.
  bool Started() const noexcept { return file_.is_open(); }

  std::string Message() {
    if (!Started()) return {};
    const std::string text = ReadBytes(block_ + rootLayout::kMessage, 1 + rootLayout::kMessageCapacity);
    if (text.empty()) return {};
    // A stored length above the capacity reads as the capacity.
    const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(text[0]), rootLayout::kMessageCapacity);
    return text.substr(1, length);
  }
  // Leaves a message for the user, cut to 80 characters; "NO ERRORS" in it
  // tells the input system the run found none.
  void SetMessage(std::string_view text) {
    if (!Started()) return;
    if (text.size() > rootLayout::kMessageCapacity) text = text.substr(0, rootLayout::kMessageCapacity);
    std::string bytes(1, static_cast<char>(text.size()));
    bytes += text;
    WriteBytes(block_ + rootLayout::kMessage, bytes);
  }

  std::uint16_t PositionRequest() { return Started() ? ReadWord(block_ + rootLayout::kPositionRequest) : 0; }
  std::uint16_t PositionLine() { return Started() ? ReadWord(block_ + rootLayout::kPositionLine) : 0; }
  std::uint16_t CurrentField() { return Started() ? ReadWord(block_ + rootLayout::kCurrentField) : 0; }
  // Asks the input system to open the value that produced `field` (from 1,
  // the first after the card identifier) of `line` (from 1) of the input
  // data file.
  void RequestPosition(std::uint16_t line, std::uint16_t field) {
    if (!Started()) return;
    WriteWord(block_ + rootLayout::kPositionLine, line);
    WriteWord(block_ + rootLayout::kCurrentField, field);
    WriteWord(block_ + rootLayout::kPositionRequest, rootLayout::kMarkerSet);
  }
  // Asks the input system to save and run again as soon as it starts.
  void RequestRunAgain() {
    if (Started()) WriteWord(block_ + rootLayout::kRunAgainRequest, rootLayout::kMarkerSet);
  }
  // True when the user works in the second (metric) unit system.
  bool MetricUnits() { return Started() && ReadBytes(block_ + rootLayout::kMetricUnits, 1) == "\x01"; }

 private:
  std::string ReadBytes(std::streamoff at, std::size_t count) {
    std::string bytes(count, '\0');
    file_.clear();
    file_.seekg(at);
    file_.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(file_ ? count : static_cast<std::size_t>(file_.gcount()));
    return bytes;
  }
  void WriteBytes(std::streamoff at, std::string_view bytes) {
    file_.clear();
    file_.seekp(at);
    file_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file_.flush();
  }
  std::uint16_t ReadWord(std::streamoff at) {
    const std::string bytes = ReadBytes(at, 2);
    if (bytes.size() != 2) return 0;
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[0]) |
                                      static_cast<unsigned char>(bytes[1]) << 8);
  }
  void WriteWord(std::streamoff at, std::uint16_t value) {
    const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
    WriteBytes(at, std::string_view(bytes, 2));
  }

  std::fstream file_;
  std::streamoff block_ = 0;
};

}  // namespace zerudaro
