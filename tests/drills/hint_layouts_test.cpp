// Where two hints stand, read from the scene's rectangles: unit 8_1 level 1's groups of tens on
// the sheet, and the upright "=" of units 13_3 and 13_4 between an answer and its improper form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drills/common/drill_mode.h"
#include "engine/ui/text.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

struct Box {
  float left, bottom, right, top;
  // The comparisons are strict, so boxes that only share an edge do not overlap: 0..10 and 10..20
  // are apart, 0..10 and 9..20 are not. Within, in turn, accepts shared edges.
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
  bool Within(const Box& o) const { return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top; }
};

// Two opposite corners are enough for rectangles that are unturned, mirrored or turned by quarter
// turns; min and max put the edges back in order when a negative scale swaps them.
Box WorldBox(const engine::SceneObject& o) {
  const engine::RectF r = o.Rect();
  const engine::Vec3 a = o.TransformPoint({r.x, r.y, 0}), b = o.TransformPoint({r.x + r.width, r.y + r.height, 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

std::string Describe(const engine::SceneObject& o) {
  const Box b = WorldBox(o);
  return o.Path() + " x " + std::to_string(b.left) + ".." + std::to_string(b.right) + " y " + std::to_string(b.bottom) +
         ".." + std::to_string(b.top);
}

// An object counts as shown only if it and each of its ancestors are active and have a nonzero x
// and y scale.
bool Shows(const engine::SceneObject& o) {
  for (const engine::SceneObject* p = &o; p; p = p->Parent())
    if (!p->ActiveSelf() || p->LocalScale().x == 0 || p->LocalScale().y == 0) return false;
  return true;
}

// The pointers still belong to the scene, and the list reflects what is shown at the moment of the
// call, so it has to be taken after the hint is up.
std::vector<engine::SceneObject*> Shown(engine::SceneObject& under, const std::string& name) {
  std::vector<engine::SceneObject*> found;
  under.Walk([&](engine::SceneObject& o) {
    if (o.Name() == name && Shows(o)) found.push_back(&o);
  });
  return found;
}

TEST(HintLayouts, Unit8_1Level1CentresItsGroupsOfTensOnTheSheet) {
  for (int quotient = 3; quotient <= 6; ++quotient) {
    SCOPED_TRACE("quotient " + std::to_string(quotient));
    tests::DrillLevel level(8, 1, 1, {4, quotient});  // 40 x quotient ÷ 40
    // 1 is wrong for every quotient from 3 to 6, so the same answer brings up the hint each time.
    // For quotient 5 the question is 200 ÷ 40, and five groups of four tens are expected.
    level.AnswerWrongThrice("1");
    const Box sheet = WorldBox(*level.ObjectAt({0}));
    const std::vector<engine::SceneObject*> groups = Shown(*level.ObjectAt({1}), "Group");
    ASSERT_EQ(groups.size(), static_cast<std::size_t>(quotient));
    // The edges start swapped so that the first group replaces both. Without groups their middle
    // would equal the sheet's own and the centring check would pass, which is why the count is
    // asserted first.
    float left = sheet.right, right = sheet.left;
    for (engine::SceneObject* group : groups) {
      const Box box = WorldBox(*group);
      EXPECT_TRUE(box.Within(sheet)) << Describe(*group) << " leaves the sheet " << Describe(*level.ObjectAt({0}));
      EXPECT_EQ(Shown(*group, "Tile").size(), 4u) << "four tens a group";
      left = std::min(left, box.left);
      right = std::max(right, box.right);
    }
    EXPECT_NEAR((left + right) / 2, (sheet.left + sheet.right) / 2, 0.5f)
        << "the groups span " << left << ".." << right;
  }
}

// The signs of the hint: the "+" or "-", the "=" of the row, and two bars for each upright "="
// above an improper form (the sum's from level 2 on, each mixed operand's with it).
TEST(HintLayouts, Units13_3And13_4ShowEverySignOfTheHintClearOfTheCells) {
  // Indexed by level, with the first two entries unused. Level 4 has the sum's upright "=" and one
  // operand's, 2 + 2 = 4 bars; level 5 has two operands', 2 + 4 = 6.
  const int barsByLevel[] = {0, 0, 2, 2, 4, 6};
  for (int unit = 3; unit <= 4; ++unit)
    for (int l = 2; l <= 5; ++l) {
      SCOPED_TRACE("unit 13_" + std::to_string(unit) + " level " + std::to_string(l));
      tests::PracticeHarness p;
      p.OpenLevel(13, unit, l);
      engine::SceneObject& panel = *p.Panel(l);
      panel.GetComponent<drills::DrillMode>()->ShowHint();
      p.h.Wait(0.5);
      const Box sheet = WorldBox(*panel.Child(0));
      std::vector<engine::SceneObject*> signs = Shown(*panel.Child(1), "Bar");
      EXPECT_EQ(signs.size(), static_cast<std::size_t>(barsByLevel[l]));
      // The text signs join the list only after the bars are counted, so the expected number
      // covers bars alone while the position checks below cover both. Objects of these names
      // without a Text are left out.
      for (const char* row : {"Sign", "Equals"})
        for (engine::SceneObject* sign : Shown(*panel.Child(1), row))
          if (sign->GetComponent<engine::Text>()) signs.push_back(sign);
      const std::vector<engine::SceneObject*> cells = {
          panel.Child(2)->FindChild("Da"), panel.Child(2)->FindChild("Bunmo"), panel.Child(2)->FindChild("Bunshi")};
      for (const engine::SceneObject* sign : signs) {
        EXPECT_TRUE(WorldBox(*sign).Within(sheet)) << Describe(*sign);
        for (const engine::SceneObject* cell : cells) {
          // A cell that was not found stops the test here, before the next line dereferences it.
          ASSERT_NE(cell, nullptr);
          EXPECT_FALSE(WorldBox(*sign).Overlaps(WorldBox(*cell)))
              << Describe(*sign) << " lies under " << Describe(*cell);
        }
      }
    }
}

}  // namespace
