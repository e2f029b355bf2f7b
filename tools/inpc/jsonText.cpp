#include "jsonText.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/cp437.h"

namespace inpc {
namespace {

constexpr char kHex[] = "0123456789abcdef";

// The bytes that end a string's plain run: its quote, an escape, and the
// control characters it may not hold (a table: three tests a byte cost more).
constexpr std::array<bool, 256> kStringStop = [] {
  std::array<bool, 256> stop{};
  for (int c = 0; c < 0x20; ++c) stop[static_cast<size_t>(c)] = true;
  stop['"'] = stop['\\'] = true;
  return stop;
}();

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  out += '"';
  AppendJsonStringInside(out, text);
  out += '"';
}

void AppendJsonStringInside(std::string& out, std::string_view text) {
  size_t plain = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out.append(text.substr(plain, i - plain));
    plain = i + 1;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else {
      out += "\\u00";
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  out.append(text.substr(plain));
}

std::string JsonString(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  AppendJsonString(out, text);
  return out;
}

bool JsonReader::Fail(std::string message) {
  if (error_.empty()) error_ = std::move(message);
  return false;
}

void JsonReader::SkipBlankRun() noexcept {
  for (; at_ < text_.size(); ++at_) {
    const char c = text_[at_];
    if (c == '\n') {
      ++line_;
      // The indentation after a line end, eight spaces at a time: blanks byte
      // by byte were a tenth of reading an indented document.
      for (uint64_t eight = 0; at_ + 9 <= text_.size(); at_ += 8) {
        std::memcpy(&eight, text_.data() + at_ + 1, 8);
        if (eight != 0x2020202020202020) break;
      }
    } else if (c != ' ' && c != '\t' && c != '\r') {
      return;
    }
  }
}

bool JsonReader::Next(char wanted, const char* what) {
  if (Failed()) return false;
  SkipBlanks();
  if (at_ >= text_.size() || text_[at_] != wanted) return Fail(std::string("expected ") + what);
  ++at_;
  return true;
}

bool JsonReader::Open(char c) {
  if (open_.size() >= kMaxDepth) return Fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
  if (!Next(c, c == '{' ? "an object" : "an array")) return false;
  open_.push_back({c == '{' ? '}' : ']', true});
  return true;
}

bool JsonReader::BeginObject() { return Open('{'); }
bool JsonReader::BeginArray() { return Open('['); }

// After an element: a comma and another one, or the container's end.
bool JsonReader::Continue(char close, const char* what) {
  if (Failed()) return false;
  if (open_.empty() || open_.back().close != close) return Fail(std::string("expected ") + what);
  SkipBlanks();
  if (at_ < text_.size() && text_[at_] == close) {
    ++at_;
    open_.pop_back();
    return false;
  }
  if (!open_.back().first) {
    if (at_ >= text_.size() || text_[at_] != ',') return Fail(std::string("expected \",\" or \"") + close + "\" in " + what);
    ++at_;
    SkipBlanks();
  }
  open_.back().first = false;
  return true;
}

bool JsonReader::NextMember(std::string_view& key) {
  if (!Continue('}', "an object")) return false;
  if (at_ >= text_.size() || text_[at_] != '"') return Fail("expected a member's name in quotes");
  // A key without escapes is the text itself: copying every key cost more
  // than reading it.
  size_t end = at_ + 1;
  while (end < text_.size() && !kStringStop[static_cast<unsigned char>(text_[end])]) ++end;
  if (end < text_.size() && text_[end] == '"') {
    key = text_.substr(at_ + 1, end - at_ - 1);
    at_ = end + 1;
  } else {
    if (!ReadString(keyText_)) return false;
    key = keyText_;
  }
  return Next(':', "\":\" after a member's name");
}

bool JsonReader::NextElement() { return Continue(']', "an array"); }

bool JsonReader::ReadString(std::string& out) {
  out.clear();
  ++at_;  // the opening quote
  for (;;) {
    size_t plain = at_;
    while (plain < text_.size() && !kStringStop[static_cast<unsigned char>(text_[plain])]) ++plain;
    out.append(text_.substr(at_, plain - at_));
    at_ = plain;
    if (at_ >= text_.size()) return Fail("a string without its closing quote");
    const char c = text_[at_++];
    if (c == '"') return true;
    if (c != '\\') return Fail("a control character in a string (write it as \\u00XX)");
    if (at_ >= text_.size()) return Fail("a string without its closing quote");
    const char e = text_[at_++];
    switch (e) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        auto hex4 = [&](uint32_t& v) {
          if (at_ + 4 > text_.size()) return false;
          v = 0;
          for (int i = 0; i < 4; ++i) {
            const int d = HexDigit(text_[at_++]);
            if (d < 0) return false;
            v = v * 16 + static_cast<uint32_t>(d);
          }
          return true;
        };
        uint32_t c1 = 0;
        if (!hex4(c1)) return Fail("a \\u escape without four hexadecimal digits");
        if (c1 >= 0xDC00 && c1 <= 0xDFFF) return Fail("a lone low surrogate in a \\u escape");
        if (c1 >= 0xD800 && c1 <= 0xDBFF) {
          uint32_t c2 = 0;
          if (at_ + 2 > text_.size() || text_[at_] != '\\' || text_[at_ + 1] != 'u') return Fail("a lone high surrogate in a \\u escape");
          at_ += 2;
          if (!hex4(c2) || c2 < 0xDC00 || c2 > 0xDFFF) return Fail("a lone high surrogate in a \\u escape");
          c1 = 0x10000 + ((c1 - 0xD800) << 10) + (c2 - 0xDC00);
        }
        platform::AppendUtf8(out, c1);
        break;
      }
      default: return Fail(std::string("an unknown escape \\") + e + " in a string");
    }
  }
}

bool JsonReader::ReadNumber(std::string& out) {
  const size_t start = at_;
  auto digits = [&] {
    const size_t from = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    return at_ > from;
  };
  if (at_ < text_.size() && text_[at_] == '-') ++at_;
  if (at_ < text_.size() && text_[at_] == '0') {
    ++at_;
  } else if (!digits()) {
    return Fail("a number without digits");
  }
  if (at_ < text_.size() && text_[at_] == '.') {
    ++at_;
    if (!digits()) return Fail("a number without digits after its point");
  }
  if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
    ++at_;
    if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
    if (!digits()) return Fail("a number without digits in its exponent");
  }
  out.assign(text_.substr(start, at_ - start));
  return true;
}

bool JsonReader::ReadWord(std::string_view word) {
  if (text_.substr(at_, word.size()) != word) return Fail("expected a value");
  at_ += word.size();
  return true;
}

bool JsonReader::Scalar(JsonScalar& value) {
  if (Failed()) return false;
  SkipBlanks();
  if (at_ >= text_.size()) return Fail("expected a value");
  const char c = text_[at_];
  value.text.clear();
  if (c == '"') {
    value.kind = JsonScalar::Kind::kString;
    return ReadString(value.text);
  }
  if (c == '-' || (c >= '0' && c <= '9')) {
    value.kind = JsonScalar::Kind::kNumber;
    return ReadNumber(value.text);
  }
  if (c == 't') {
    value.kind = JsonScalar::Kind::kTrue;
    return ReadWord("true");
  }
  if (c == 'f') {
    value.kind = JsonScalar::Kind::kFalse;
    return ReadWord("false");
  }
  if (c == 'n') {
    value.kind = JsonScalar::Kind::kNull;
    return ReadWord("null");
  }
  if (c == '{' || c == '[') return Fail("expected a text or a number, not " + std::string(c == '{' ? "an object" : "an array"));
  return Fail("expected a value");
}

bool JsonReader::Skip() {
  if (Failed()) return false;
  // Containers walked with the reader's own stack, not by recursion.
  const size_t depth = open_.size();
  JsonScalar scalar;
  std::string_view key;
  for (;;) {
    SkipBlanks();
    if (at_ < text_.size() && text_[at_] == '{') {
      if (!BeginObject()) return false;
    } else if (at_ < text_.size() && text_[at_] == '[') {
      if (!BeginArray()) return false;
    } else if (!Scalar(scalar)) {
      return false;
    }
    // On to the next value inside, closing what ends here.
    for (;;) {
      if (open_.size() == depth) return true;
      if (open_.back().close == '}' ? NextMember(key) : NextElement()) break;
      if (Failed()) return false;
    }
  }
}

bool JsonReader::AtEnd() {
  if (Failed()) return false;
  SkipBlanks();
  return at_ == text_.size() || Fail("more after the end of the document");
}

}  // namespace inpc
