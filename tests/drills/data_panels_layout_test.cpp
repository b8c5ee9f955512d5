// The panels of units 2_1, 6_1, 11_1 and 14_1 fit the narrowest canvas (628 units wide, on a 9:21
// screen): every picture and text, hidden hint objects included, lies within 314 units of the
// middle.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/ui_kit.h"
#include "tests/support/practice_harness.h"

namespace {

// The object's rect across in panel units, as it stands when shown: scales are left out, so a
// hint waiting at scale 0 is measured as it will show.
std::pair<float, float> ShownSpan(const engine::SceneObject& o, const engine::SceneObject& panel) {
  float x = 0;
  for (const engine::SceneObject* step = &o; step && step != &panel; step = step->Parent()) x += step->LocalPosition().x;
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
        EXPECT_TRUE(left >= -kHalf - 0.5f && right <= kHalf + 0.5f)
            << o.Path() << " spans x " << left << ".." << right;
      });
    }
  }
}

}  // namespace
