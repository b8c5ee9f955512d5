// Laying out a text that shrinks to fit its rect, on metrics where every character is one em wide
// and a line is 1.25 em high: it is never wrapped, keeps its size while it fits, and is set
// smaller until it fits in both directions.
#include "engine/render/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/text.h"

namespace {

class EmMetrics final : public engine::GlyphMetrics {
 public:
  float Advance(char32_t, int pixelSize) override { return static_cast<float>(pixelSize); }
  float LineSkip(int pixelSize) override { return pixelSize * 1.25f; }
  float Ascent(int pixelSize) override { return pixelSize * 1.0f; }
};

struct Case {
  const char* text;
  float rectWidth, rectHeight;
  int pixelSize;  // of every glyph
  int lines;
};

TEST(TextLayout, AShrinkingTextStaysOnItsLinesAndFitsItsRect) {
  const Case cases[] = {
      {"あいう", 100, 50, 20, 1},                 // fits: its own size
      {"あいうえおかきくけこ", 100, 50, 10, 1},   // 200 wide at 20: half the size, not two lines
      {"<size=40>あいう</size>", 60, 50, 20, 1},  // a tagged size shrinks too
      {"あ\nい\nう", 100, 40, 10, 3},             // 75 high at 20: set to fit the height
  };
  EmMetrics metrics;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::Text text;
    text.SetFontSize(20);
    text.SetText(c.text);
    const engine::TextLayout layout = engine::LayOutText(text.Runs(), 1, c.rectWidth, c.rectHeight, true,
                                                         engine::TextAlign::MiddleCenter, 1, metrics, true);
    ASSERT_FALSE(layout.glyphs.empty());
    int lines = 1;
    for (size_t i = 1; i < layout.glyphs.size(); ++i)
      lines += layout.glyphs[i].baseline != layout.glyphs[i - 1].baseline;
    EXPECT_EQ(lines, c.lines);
    for (const engine::LaidGlyph& g : layout.glyphs) {
      EXPECT_EQ(g.pixelSize, c.pixelSize);
      EXPECT_GE(g.x, 0);
      EXPECT_LE(g.x + g.advance, c.rectWidth + 0.01f);
    }
    EXPECT_LE(layout.height, c.rectHeight + 0.01f);
  }
}

// Lines of a wrapped text, each as its characters.
std::vector<std::u32string> WrappedLines(const char* utf8, float rectWidth) {
  EmMetrics metrics;
  engine::Text text;
  text.SetFontSize(10);
  text.SetText(utf8);
  const engine::TextLayout layout =
      engine::LayOutText(text.Runs(), 1, rectWidth, 1000, true, engine::TextAlign::UpperLeft, 1, metrics);
  std::vector<std::u32string> lines;
  for (size_t i = 0; i < layout.glyphs.size(); ++i) {
    if (i == 0 || layout.glyphs[i].baseline != layout.glyphs[i - 1].baseline) lines.emplace_back();
    lines.back().push_back(layout.glyphs[i].code);
  }
  return lines;
}

// Wrapping by character never splits a number (a child would read "11.9" and "9L"), nor puts a
// closing mark first; a number longer than a line still breaks where it overflows.
TEST(TextLayout, WrappingKeepsNumbersWhole) {
  struct WrapCase {
    const char* text;
    float rectWidth;  // pixels; every character is 10 wide
    std::vector<std::u32string> lines;
  };
  const WrapCase cases[] = {
      {"ガソリンで11.99L", 80, {U"ガソリンで", U"11.99L"}}, {"あいう１２．５を", 50, {U"あいう", U"１２．５を"}},
      {"あいうえ12。", 50, {U"あいうえ", U"12。"}},         {"1234567890", 40, {U"1234", U"5678", U"90"}},
      {"あいうえおか", 50, {U"あいうえお", U"か"}},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WrappedLines(c.text, c.rectWidth), c.lines);
  }
}

}  // namespace
