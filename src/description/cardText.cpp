#include "cardText.h"

namespace description {

std::string CardBreakingName(char c) {
  switch (c) {
    case '/': return "\"/\"";
    case '\r': return "a carriage return";
    case '\n': return "a line feed";
    case '\x1A': return "the end-of-file byte 0x1A";
    default: return std::string(1, c);
  }
}

}  // namespace description
