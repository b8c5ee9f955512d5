#pragma once
// Where each character of a text goes in its rect: lines broken at "\n" and, when wrapping, by
// character at the rect's width; each line aligned; runs of mixed sizes on one baseline.
//
//   engine::TextLayout layout = engine::LayOutText(text.Runs(), 1.5f, rectW, rectH, text.Wrap(),
//                                                  text.Alignment(), text.LineSpacing(), metrics);
//
// Sizes are pixels: a run of size s is set at round(s * scale) pixels; the rect is given in the same
// pixels, and glyph places are relative to its top-left corner, y down. A line is as high as the
// tallest line skip of its runs, times the line spacing. A character that must not begin a line
// ("、", "。", closing brackets, small kana) takes the character before it down with it, and a
// number (digits and decimal points) moves down whole rather than split, unless it is longer than
// a line.
// Lines beyond the rect's height still come out. With shrinkToFit the text is not wrapped and, when
// its block is wider or taller than a rect of some size, is laid out at a smaller scale at which it
// fits.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace engine {

class GlyphMetrics {
 public:
  virtual ~GlyphMetrics() = default;
  virtual float Advance(char32_t code, int pixelSize) = 0;
  virtual float LineSkip(int pixelSize) = 0;
  virtual float Ascent(int pixelSize) = 0;
};

struct LaidGlyph {
  char32_t code;
  int pixelSize;
  float x, baseline;  // the pen position, relative to the rect's top-left corner
  float advance;
  int run;  // index into the runs
};

struct TextLayout {
  std::vector<LaidGlyph> glyphs;
  float width = 0, height = 0;  // of the text block
};

TextLayout LayOutText(const std::vector<TextRun>& runs, float scale, float rectWidth, float rectHeight, bool wrap,
                      TextAlign align, float lineSpacing, GlyphMetrics& metrics, bool shrinkToFit = false);

// Code points of UTF-8 text; a malformed byte stands for U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
