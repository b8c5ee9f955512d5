// The panels of units 2_1, 6_1, 11_1 and 14_1 fit the narrowest canvas (628 units wide, on a 9:21
// screen): every picture and text, hidden hint objects included, lies within 314 units of the
// middle. Unit 2_1's graphs draw their grid beneath the lines and points, the month frame covers
// none of the graph's captions wherever it stands nor its month's point at 5 or 31 °C, and the
// line selectors' captions read on what lies behind them whichever line is edited.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drills/numbers/menu02_1/menu02_1_levels.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/ui_kit.h"
#include "tests/support/practice_harness.h"

namespace {

// The object's rect across in panel units, as it stands when shown: scales are left out, so a
// hint waiting at scale 0 is measured as it will show.
std::pair<float, float> ShownSpan(const engine::SceneObject& o, const engine::SceneObject& panel) {
  float x = 0;
  for (const engine::SceneObject* step = &o; step && step != &panel; step = step->Parent())
    x += step->LocalPosition().x;
  const engine::RectF r = o.Rect();
  return {x + r.x, x + r.x + r.width};
}

TEST(DataPanels, EveryPictureAndTextLiesWithinTheNarrowestCanvas) {
  constexpr float kHalf = ui::kNarrowestCanvasWidth / 2;
  for (auto [chapter, unit] : {std::pair{2, 1}, std::pair{6, 1}, std::pair{11, 1}, std::pair{14, 1}}) {
    tests::PracticeHarness p;
    p.Open(chapter, unit);
    for (int level = 1; level <= p.Unit().LevelCount(); ++level) {
      engine::SceneObject* panel = p.Panel(level);
      if (!panel) continue;
      panel->Walk([&](engine::SceneObject& o) {
        if (!o.GetComponent<engine::Image>() && !o.GetComponent<engine::Text>()) return;
        const auto [left, right] = ShownSpan(o, *panel);
        EXPECT_TRUE(left >= -kHalf - 0.5f && right <= kHalf + 0.5f) << o.Path() << " spans x " << left << ".." << right;
      });
    }
  }
}

// The object's rect in world units (the panel shown, every scale 1).
engine::RectF WorldRect(const engine::SceneObject& o) {
  const engine::RectF r = o.Rect();
  const engine::Vec3 at = o.Position();
  return {at.x + r.x, at.y + r.y, r.width, r.height};
}

bool Overlap(const engine::RectF& a, const engine::RectF& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(DataPanels, UnitTwoOneDrawsItsGridBeneathItsLinesAndPoints) {
  tests::PracticeHarness p;
  p.Open(2, 1);
  for (int level = 1; level <= 3; ++level) {
    engine::SceneObject& panel = *p.Panel(level);
    const engine::SceneObject* points = panel.Child(1)->Child(0)->Child(0);
    int order = 0, firstPoint = -1, lastRule = -1;
    panel.Walk([&](engine::SceneObject& o) {
      if (o.Parent() == points && firstPoint < 0) firstPoint = order;
      if (o.Name() == "Rule") lastRule = order;
      ++order;
    });
    ASSERT_GE(lastRule, 0) << "level " << level << " has no grid";
    EXPECT_LT(lastRule, firstPoint) << "level " << level << ": a grid rule draws over the points";
  }
}

TEST(DataPanels, UnitTwoOnesMonthFrameCoversNoCaptionAndNoPointAtTheBounds) {
  for (int level = 2; level <= 3; ++level) {
    tests::PracticeHarness p;
    p.OpenLevel(2, 1, level);
    engine::SceneObject& panel = *p.Panel(level);
    auto& mode = *panel.GetComponent<drills::menu02_1::MonthlyMeansMode>();
    const engine::SceneObject& frame = *panel.Child(3)->Child(0);
    for (int month = 0; month < 12; ++month) {
      mode.SetWakuPostion(month);
      p.h.Wait(0.3);
      std::vector<engine::RectF> edges;
      for (int i = 0; i < frame.ChildCount(); ++i) edges.push_back(WorldRect(*frame.Child(i)));
      panel.Walk([&](engine::SceneObject& o) {
        const auto* text = o.GetComponent<engine::Text>();
        if (!text || text->GetText().empty()) return;
        for (const engine::RectF& edge : edges)
          EXPECT_FALSE(Overlap(edge, WorldRect(o)))
              << "level " << level << ", month " << month + 1 << ": the frame covers " << o.Path() << " \""
              << text->GetText() << "\"";
      });
      // The month's point at 5 °C (where it stands) and at 31 °C shows whole inside the frame.
      const engine::RectF low = WorldRect(*panel.Child(1)->Child(0)->Child(0)->Child(month));
      for (const engine::RectF point : {low, engine::RectF{low.x, low.y + 26 * 15, low.width, low.height}})
        for (const engine::RectF& edge : edges)
          EXPECT_FALSE(Overlap(edge, point)) << "level " << level << ", month " << month + 1 << ": the frame covers "
                                             << "its point at y " << point.y;
      if (HasFailure()) return;
    }
  }
}

// The contrast of two colours as the usual relative-luminance ratio (1 to 21).
double Contrast(engine::Color a, engine::Color b) {
  const auto lum = [](engine::Color c) {
    const auto lin = [](float v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
  };
  const double x = lum(a), y = lum(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST(DataPanels, UnitTwoOnesLineSelectorsReadInBothStates) {
  tests::PracticeHarness p;
  p.OpenLevel(2, 1, 3);
  engine::SceneObject& panel = *p.Panel(3);
  auto& mode = *panel.GetComponent<drills::menu02_1::MonthlyMeansMode>();
  for (bool tokyo : {true, false}) {
    mode.SetTosi(tokyo);
    p.h.Wait(0.3);
    for (int selector = 1; selector <= 2; ++selector) {
      const engine::SceneObject& caption = *panel.Child(1)->Child(selector)->FindPath("Text");
      const engine::RectF c = WorldRect(caption);
      const float x = c.x + c.width / 2, y = c.y + c.height / 2;
      // What shows behind the caption: the last picture drawn before it under its middle.
      engine::Color behind{1, 1, 1, 1};
      bool reached = false;
      panel.Walk([&](engine::SceneObject& o) {
        if (&o == &caption) reached = true;
        const auto* image = o.GetComponent<engine::Image>();
        if (reached || !image) return;
        const engine::RectF r = WorldRect(o);
        if (x >= r.x && x <= r.x + r.width && y >= r.y && y <= r.y + r.height) behind = image->GetColor();
      });
      EXPECT_GE(Contrast(caption.GetComponent<engine::Text>()->GetColor(), behind), 4.5)
          << caption.Path() << (tokyo ? " with Tokyo edited" : " with Sydney edited");
    }
  }
}

}  // namespace
