/*
 * Turns tagged text into styled runs in one left-to-right pass. ParseRichText feeds characters to
 * a Parser whose colour and size stacks start with the base values. A recognised tag or a line
 * break first flushes the gathered text under the styles then on top, and only afterwards changes
 * the state. A failed tag falls through as ordinary characters. StripRichText reuses the same pass
 * and joins the runs again.
 */
#include "engine/ui/rich_text.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

std::optional<int> HexByte(std::string_view s) {
  int v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

std::optional<Color> ParseHexColor(std::string_view v) {
  if (v.empty() || v[0] != '#' || (v.size() != 7 && v.size() != 9)) return std::nullopt;
  int parts[4] = {0, 0, 0, 255};
  // For "#ff8000" the pairs start at 1, 3 and 5 and alpha keeps its 255; nine characters add a
  // fourth pair at 7.
  for (size_t i = 0; i * 2 + 1 < v.size(); ++i) {
    const std::string_view pair = v.substr(1 + i * 2, 2);
    // from_chars accepts a leading minus, so "-f" would parse as -15 without this digit check.
    for (char c : pair)
      if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    auto b = HexByte(pair);
    if (!b) return std::nullopt;
    parts[i] = *b;
  }
  return Color::Bytes(parts[0], parts[1], parts[2], parts[3]);
}

std::optional<int> ParseSize(std::string_view v) {
  int n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  // Parsing stops at the first non-digit, so the end check is what rejects "40px"; overflow
  // arrives through ec.
  if (ec != std::errc() || p != v.data() + v.size() || n <= 0) return std::nullopt;
  return n;
}

struct Parser {
  std::vector<TextRun> runs;
  std::vector<Color> colors;
  std::vector<int> sizes;
  std::string current;
  bool lineBreakPending = false;

  // Ends the current run; an empty one is kept only when `force` (an empty line).
  void Flush(bool force = false) {
    if (current.empty() && !force) return;
    runs.push_back({current, colors.back(), sizes.back(), lineBreakPending});
    current.clear();
    lineBreakPending = false;
  }
  void LineBreak() {
    // A second break with nothing between forces an empty run: "a\n\nb" gives "a", "" and "b".
    Flush(lineBreakPending || runs.empty());
    lineBreakPending = true;
  }
  // Tries a tag at the start of `rest`; returns its length, or 0 when it is not a tag we know.
  size_t Tag(std::string_view rest) {
    const size_t close = rest.find('>');
    if (close == std::string_view::npos) return 0;
    const std::string_view body = rest.substr(1, close - 1);
    if (body == "/color") {
      // The bottom entry is the base colour and must stay, since Flush() reads back().
      if (colors.size() < 2) return 0;
      Flush();
      colors.pop_back();
      return close + 1;
    }
    if (body == "/size") {
      if (sizes.size() < 2) return 0;
      Flush();
      sizes.pop_back();
      return close + 1;
    }
    if (body.starts_with("color=")) {
      auto c = ParseHexColor(body.substr(6));
      if (!c) return 0;
      Flush();
      colors.push_back(*c);
      return close + 1;
    }
    if (body.starts_with("size=")) {
      auto n = ParseSize(body.substr(5));
      if (!n) return 0;
      Flush();
      sizes.push_back(*n);
      return close + 1;
    }
    return 0;
  }
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor, int baseSize) {
  Parser p;
  p.colors.push_back(baseColor);
  p.sizes.push_back(baseSize);
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '\r') {
      p.LineBreak();
      i += (i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      continue;
    }
    if (c == '\n') {
      p.LineBreak();
      ++i;
      continue;
    }
    if (c == '<') {
      if (size_t n = p.Tag(text.substr(i))) {
        i += n;
        continue;
      }
    }
    p.current.push_back(c);
    ++i;
  }
  // A trailing break still yields an empty last line, while empty text yields no runs.
  p.Flush(p.lineBreakPending);
  return p.runs;
}

std::string StripRichText(std::string_view text) {
  std::string out;
  bool first = true;
  for (const TextRun& r : ParseRichText(text, {}, 1)) {
    if (r.lineBreakBefore && !first) out += '\n';
    out += r.text;
    first = false;
  }
  return out;
}

}  // namespace engine
