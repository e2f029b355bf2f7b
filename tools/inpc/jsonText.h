// JSON as inpc writes and reads it: strings quoted for output, and a reader
// that walks a document token by token, so that a large file is read in one
// pass without a tree of it in memory. Texts are UTF-8 (RFC 8259).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace inpc {

// The JSON string of a UTF-8 text, quotes included, appended to `out`.
void AppendJsonString(std::string& out, std::string_view text);
// The same without the quotes, for a writer that puts them in its own texts.
void AppendJsonStringInside(std::string& out, std::string_view text);
std::string JsonString(std::string_view text);

// A scalar as it stood: strings decoded, numbers as their text.
struct JsonScalar {
  enum class Kind { kString, kNumber, kTrue, kFalse, kNull };
  Kind kind = Kind::kNull;
  std::string text;
};

// Reads one JSON document. Every call returns false once something did not
// fit, and Error() then says what, at Line().
class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // The line (from 1) of the next token.
  int Line() const noexcept { return line_; }
  const std::string& Error() const noexcept { return error_; }
  bool Failed() const noexcept { return !error_.empty(); }

  bool BeginObject();
  bool BeginArray();
  // In an object: true with the next member's key, false at its end. The
  // key stands until the next call (a view of the text, mostly).
  bool NextMember(std::string_view& key);
  // In an array: true when another element follows, false at its end.
  bool NextElement();
  bool Scalar(JsonScalar& value);
  // Any value, containers and all.
  bool Skip();
  // True when only blanks are left after the document.
  bool AtEnd();

  // Containers nest no deeper than this.
  static constexpr size_t kMaxDepth = 64;

 private:
  bool Fail(std::string message);
  // Inline for the next byte not a blank, as mostly it is not.
  void SkipBlanks() noexcept {
    if (at_ < text_.size() && text_[at_] > ' ') return;
    SkipBlankRun();
  }
  void SkipBlankRun() noexcept;
  bool Next(char wanted, const char* what);
  bool ReadString(std::string& out);
  bool ReadNumber(std::string& out);
  bool ReadWord(std::string_view word);
  bool Open(char c);
  bool Continue(char close, const char* what);

  std::string_view text_;
  size_t at_ = 0;
  int line_ = 1;
  std::string error_;
  std::string keyText_;  // a key with escapes, decoded
  // The containers open: the character that closes each, and whether no
  // element of it was read yet.
  struct OpenContainer {
    char close;
    bool first;
  };
  std::vector<OpenContainer> open_;
};

}  // namespace inpc
