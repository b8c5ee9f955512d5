/*
 * Escapes a text into one line for output; the backslash is escaped too, so a literal backslash-n
 * stays distinct from a line break.
 */
#include "engine/testing/escaped_text.h"

namespace engine {

std::string EscapedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '"': out += "\\\""; break;
      default: out.push_back(c);
    }
  }
  return out;
}

}  // namespace engine
