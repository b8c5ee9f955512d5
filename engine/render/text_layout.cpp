/*
 * Places the characters of styled runs in a rect, in two passes over one glyph list. The first
 * pass appends glyphs at the current line's pen position and breaks lines that overflow; the
 * second adds alignment offsets and baselines, which need the finished widths and heights.
 * LayOutText() does this once, or repeatedly at smaller scales when the text has to shrink.
 * DecodeUtf8() supplies the code points and replaces malformed input instead of failing.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool MustNotBeginLine(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"、。，．：；？！）」』】〉》］｝ー…ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.;:!?)]}";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Digits and decimal points, half- and full-width: a number is never split across two lines.
bool IsNumberChar(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'\uFF10' && c <= U'\uFF19') || c == U'.' || c == U'\uFF0E';
}

// The range excludes end. skip and ascent are the largest among the sizes opened on the line,
// which is what lets mixed sizes share a baseline.
struct Line {
  size_t first = 0, end = 0;  // glyph range
  float width = 0, skip = 0, ascent = 0;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The top bits of the lead byte give the number of bytes that follow: 0xE3 >> 4 is 14, so two
    // follow. A stray continuation byte such as 0x80 fits no case and gives -1.
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    if (extra < 0 || (extra > 0 && i + extra >= s.size())) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload and each further byte adds six bits: E3 81 82 goes 3,
    // 193, 12354, which is U+3042.
    char32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto n = static_cast<unsigned char>(s[i + k]);
      if ((n >> 6) != 2) ok = false;
      c = (c << 6) | (n & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      // Skips one byte only, so a valid character right after a broken lead byte is still decoded.
      ++i;
      continue;
    }
    out.push_back(c);
    i += extra + 1;
  }
  return out;
}

namespace {

TextLayout LayOutAtScale(const std::vector<TextRun>& runs, float scale, float rectWidth, float rectHeight, bool wrap,
                         TextAlign align, float lineSpacing, GlyphMetrics& metrics) {
  TextLayout out;
  std::vector<Line> lines(1);
  auto open = [&](int size) {
    Line& l = lines.back();
    l.skip = std::max(l.skip, metrics.LineSkip(size));
    l.ascent = std::max(l.ascent, metrics.Ascent(size));
  };
  auto newLine = [&] {
    lines.back().end = out.glyphs.size();
    lines.push_back({out.glyphs.size(), out.glyphs.size()});
  };
  for (size_t r = 0; r < runs.size(); ++r) {
    const int size = std::max(1, static_cast<int>(std::lround(runs[r].size * scale)));
    if (runs[r].lineBreakBefore && r > 0) newLine();
    // Done even for a run without characters, so a blank line still gets its height.
    open(size);
    for (char32_t c : DecodeUtf8(runs[r].text)) {
      const float advance = metrics.Advance(c, size);
      out.glyphs.push_back({c, size, lines.back().width, 0, advance, static_cast<int>(r)});
      lines.back().width += advance;
      // The 0.01 absorbs rounding in the summed advances. A line holding a single glyph is not
      // broken, so a rect narrower than one character still gets one per line.
      if (wrap && lines.back().width > rectWidth + 0.01f && out.glyphs.size() - lines.back().first > 1) {
        // Break before this character, or earlier when it may not begin a line or would split a
        // number: the characters from the break on move down together. A number longer than the
        // whole line is broken where it overflows.
        const size_t overflow = out.glyphs.size() - 1;
        size_t at = overflow;
        while (at > lines.back().first + 1 && MustNotBeginLine(out.glyphs[at].code)) --at;
        // If "ab12" overflows at "2", the break moves from 3 to 2 and "12" goes down whole. With
        // "1234" it would reach the start of the line, so the break stays at 3.
        size_t beforeNumber = at;
        while (beforeNumber > lines.back().first && IsNumberChar(out.glyphs[beforeNumber].code) &&
               IsNumberChar(out.glyphs[beforeNumber - 1].code))
          --beforeNumber;
        if (beforeNumber > lines.back().first)
          at = beforeNumber;
        else if (IsNumberChar(out.glyphs[at].code))
          at = overflow;
        lines.back().end = at;
        // Glyph places are not aligned yet, so the x of the first moved glyph equals the width
        // left on the line above.
        lines.back().width = out.glyphs[at].x;
        lines.push_back({at, at});
        for (size_t g = at; g < out.glyphs.size(); ++g) {
          out.glyphs[g].x = lines.back().width;
          lines.back().width += out.glyphs[g].advance;
          open(out.glyphs[g].pixelSize);
        }
      }
    }
  }
  lines.back().end = out.glyphs.size();
  if (runs.empty()) return out;

  for (const Line& l : lines) {
    out.height += l.skip * lineSpacing;
    out.width = std::max(out.width, l.width);
  }
  // The alignment value is read as a 3 x 3 grid: 5 gives column 2 and row 1, right-aligned and
  // vertically centred.
  const int column = static_cast<int>(align) % 3, row = static_cast<int>(align) / 3;
  float top = row == 0 ? 0 : row == 1 ? (rectHeight - out.height) / 2 : rectHeight - out.height;
  for (const Line& l : lines) {
    const float left = column == 0 ? 0 : column == 1 ? (rectWidth - l.width) / 2 : rectWidth - l.width;
    // Half the extra spacing goes above the text: a skip of 20 at spacing 1.5 takes 30 pixels and
    // lowers the baseline by 5.
    const float baseline = top + l.ascent + l.skip * (lineSpacing - 1) / 2;
    for (size_t g = l.first; g < l.end; ++g) {
      out.glyphs[g].x += left;
      out.glyphs[g].baseline = baseline;
    }
    top += l.skip * lineSpacing;
  }
  return out;
}

}  // namespace

TextLayout LayOutText(const std::vector<TextRun>& runs, float scale, float rectWidth, float rectHeight, bool wrap,
                      TextAlign align, float lineSpacing, GlyphMetrics& metrics, bool shrinkToFit) {
  if (!shrinkToFit) return LayOutAtScale(runs, scale, rectWidth, rectHeight, wrap, align, lineSpacing, metrics);
  TextLayout out = LayOutAtScale(runs, scale, rectWidth, rectHeight, false, align, lineSpacing, metrics);
  // A rect side of 0 sets no limit.
  const auto over = [&] {
    return (rectWidth > 0 && out.width > rectWidth + 0.01f) || (rectHeight > 0 && out.height > rectHeight + 0.01f);
  };
  // Sizes are whole pixels, so the first guess may still be a little over: a few smaller steps.
  for (int attempt = 0; attempt < 8 && over(); ++attempt) {
    float factor = 1;
    if (rectWidth > 0 && out.width > rectWidth) factor = std::min(factor, rectWidth / out.width);
    if (rectHeight > 0 && out.height > rectHeight) factor = std::min(factor, rectHeight / out.height);
    // A block 200 wide in a rect of 150 first gets a factor of 0.75. Later rounds go 3% below
    // their ratio, since rounding to whole pixel sizes could otherwise leave the text barely too
    // large. After eight rounds the last layout is returned as it is.
    scale *= factor * (attempt == 0 ? 1.0f : 0.97f);
    out = LayOutAtScale(runs, scale, rectWidth, rectHeight, false, align, lineSpacing, metrics);
  }
  return out;
}

}  // namespace engine
