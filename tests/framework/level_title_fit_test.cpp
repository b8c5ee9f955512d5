// Every level's title, as the bar's "ModeNameText" shows it on phone screens from 9:16 to 9:21:
// laid out with the app's font as the painter lays it out, it stays on one line inside the title's
// rect (so clear of the back button, the pencil and the stars, which the rect keeps apart), and is
// not set below half its size (nine characters keep about 23 units each on a 9:21 bar).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "framework/level_table.h"
#include "framework/unit_table.h"
#include "tests/support/laid_text.h"
#include "tests/support/practice_harness.h"

namespace {

struct Size {
  int width, height;
};
constexpr Size kSizes[] = {{540, 960},   {720, 1280},  {1440, 2560}, {720, 1560},
                           {1080, 2340}, {1080, 2400}, {1080, 2520}};

class LevelTitles : public testing::TestWithParam<Size> {};

TEST_P(LevelTitles, EveryTitleStaysOnOneLineInsideItsPlace) {
  tests::LaidText laid;
  ASSERT_TRUE(laid.Ready()) << laid.Error();
  engine::SdlGlyphCache& glyphs = laid.Glyphs();

  engine::Harness::Options options;
  options.width = GetParam().width;
  options.height = GetParam().height;
  tests::PracticeHarness p(std::move(options));
  p.Open(1, 1);
  engine::SceneObject& title = *p.Named("ModeNameText");
  engine::Text& text = *title.GetComponent<engine::Text>();
  const engine::Vec2 rect = title.RectSize();
  // The painter's pixels per canvas unit.
  const float step = static_cast<float>(GetParam().width) / p.Named("TopBarCanvase")->RectSize().x;
  const float width = rect.x * step, height = rect.y * step;

  int titles = 0;
  for (const framework::UnitDef& unit : framework::Units()) {
    for (const framework::LevelDef& level : framework::LevelTable(unit.chapter, unit.unit)) {
      ++titles;
      SCOPED_TRACE(level.title);
      text.SetText(level.title);
      const std::vector<engine::TextRun>& runs = text.Runs();
      const engine::TextLayout layout = engine::LayOutText(runs, step, width, height, text.Wrap(), text.Alignment(),
                                                           text.LineSpacing(), glyphs, text.ShrinkToFit());
      ASSERT_FALSE(layout.glyphs.empty());
      float left = width, right = 0;
      int smallest = 1 << 20;
      for (const engine::LaidGlyph& g : layout.glyphs) {
        EXPECT_EQ(g.baseline, layout.glyphs.front().baseline) << "broken before glyph " << static_cast<int>(g.code);
        left = std::min(left, g.x);
        right = std::max(right, g.x + g.advance);
        smallest = std::min(smallest, g.pixelSize);
      }
      EXPECT_GE(left, -0.5f);
      EXPECT_LE(right, width + 0.5f) << "a title rect of " << rect.x << " units";
      EXPECT_LE(layout.height, height + 0.5f);
      const int tagged = runs.front().size;  // the title's own size, 44 or its <size=…>
      EXPECT_GE(smallest, 0.5f * tagged * step) << "set at " << smallest / step << " units";
    }
  }
  EXPECT_EQ(titles, 153);
}

std::string SizeName(const testing::TestParamInfo<Size>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

INSTANTIATE_TEST_SUITE_P(NineBySixteenToNineByTwentyOne, LevelTitles, testing::ValuesIn(kSizes), SizeName);

}  // namespace
