// The geometry levels' panels on the narrowest canvas (9:21 screens show about 628 units across):
// every picture, text and button a level shows, in its question and in its hint, lies within 314
// units of the middle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/turning_box.h"
#include "framework/unit_table.h"
#include "shell/ui_kit.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

// An object is drawn only if no scale on the way up to the root is zero. A picture with scale 1
// under a parent scaled to 0 therefore counts as hidden, and its position is not judged.
bool Shown(const engine::SceneObject& o) {
  for (const engine::SceneObject* p = &o; p; p = p->Parent()) {
    const engine::Vec3 s = p->LocalScale();
    if (s.x == 0 || s.y == 0) return false;
  }
  return true;
}

// Walks the level's whole object tree and measures only objects that carry a graphic and are
// shown, so a hidden hint may lie anywhere until it appears.
void ExpectWithinTheNarrowestCanvas(tests::DrillLevel& level, const std::string& state) {
  // Half a unit of tolerance on each side: a width of 628 gives a limit of 314.5.
  constexpr float kHalf = ui::kNarrowestCanvasWidth / 2 + 0.5f;
  level.ObjectAt({})->Walk([&](engine::SceneObject& o) {
    if (!o.GetComponent<engine::Graphic>() || !Shown(o)) return;
    const engine::RectF r = o.Rect();
    // Inverted start values, so that the first corner replaces both.
    float left = 1e9f, right = -1e9f;
    for (const engine::Vec3 corner : {engine::Vec3{r.x, r.y, 0}, engine::Vec3{r.x + r.width, r.y, 0},
                                      engine::Vec3{r.x, r.y + r.height, 0},
                                      engine::Vec3{r.x + r.width, r.y + r.height, 0}}) {
      // All four corners are converted, because under a turned or mirrored parent any of them may
      // be the outermost.
      const float x = o.TransformPoint(corner).x;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    EXPECT_TRUE(left >= -kHalf && right <= kHalf) << o.Path() << " spans x " << left << ".." << right << " " << state;
  });
}

TEST(GeometryLayout, EveryLevelFitsTheNarrowestCanvasWithAndWithoutItsHint) {
  for (const auto& [chapter, unit] : {std::pair{3, 1}, std::pair{5, 1}, std::pair{10, 1}, std::pair{15, 1}}) {
    for (int l = 1; l <= framework::FindUnit(chapter, unit)->LevelCount(); ++l) {
      SCOPED_TRACE(std::to_string(chapter) + "_" + std::to_string(unit) + " level " + std::to_string(l));
      // Each level starts fresh, so no hint from the level before is still open.
      tests::DrillLevel level(chapter, unit, l, {});
      level.p.h.Wait(0.5);
      ExpectWithinTheNarrowestCanvas(level, "with the question");
      level.Mode().ShowHint();
      level.p.h.Wait(0.5);
      ExpectWithinTheNarrowestCanvas(level, "with the hint");
    }
  }
}

}  // namespace
