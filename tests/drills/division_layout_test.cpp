// Every division level on the narrowest canvas (a 9:21 phone, about 628 units wide): its question
// and its hint lie wholly on the screen, what stands on the sheet lies within it, and no two of
// its texts, nor a text and a cell or key, run into each other. Texts are measured by their laid-out glyphs in the
// app's font, not by their rects, which may be wider than what they hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "drills/common/drill_mode.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/support/laid_text.h"
#include "tests/support/practice_harness.h"

namespace {

struct Level {
  int chapter, unit, level;
};

std::vector<Level> DivisionLevels() {
  std::vector<Level> out;
  for (auto [chapter, unit, levels] :
       {std::tuple{4, 1, 3}, {4, 2, 6}, {4, 3, 6}, {4, 4, 4}, {8, 1, 3}, {8, 2, 6}, {8, 3, 7}, {8, 4, 4}})
    for (int level = 1; level <= levels; ++level) out.push_back({chapter, unit, level});
  return out;
}

struct Box {
  float left, bottom, right, top;
  bool Overlaps(const Box& o, float slack) const {
    return left + slack < o.right && o.left + slack < right && bottom + slack < o.top && o.bottom + slack < top;
  }
};

struct Drawn {
  std::string path;
  Box box;
  const engine::SceneObject* object;
  bool text;
};

bool Shows(const engine::SceneObject& o) {
  for (const engine::SceneObject* p = &o; p; p = p->Parent())
    if (!p->ActiveSelf() || p->LocalScale().x == 0 || p->LocalScale().y == 0) return false;
  return true;
}

Box WorldBox(const engine::SceneObject& o, float left, float bottom, float right, float top) {
  const engine::Vec3 a = o.TransformPoint({left, bottom, 0}), b = o.TransformPoint({right, top, 0});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

class DivisionLayout : public testing::TestWithParam<Level> {
 protected:
  static void SetUpTestSuite() {
    s_laid = std::make_unique<tests::LaidText>();
    ASSERT_TRUE(s_laid->Ready()) << s_laid->Error();
  }
  static void TearDownTestSuite() { s_laid.reset(); }

  // The ink of a text: from its laid-out glyphs (a line's height around each baseline).
  static bool TextBox(const engine::SceneObject& o, const engine::Text& text, Box& box) {
    constexpr float kScale = 2;  // pixels per unit, for whole-pixel sizes close to the canvas's
    const engine::RectF r = o.Rect();
    const engine::TextLayout laid = s_laid->Of(o, text, kScale);
    bool any = false;
    Box local{1e9f, 1e9f, -1e9f, -1e9f};
    for (const engine::LaidGlyph& g : laid.glyphs) {
      if (g.code == U' ') continue;
      any = true;
      const float x0 = r.x + g.x / kScale, x1 = x0 + g.advance / kScale;
      const float baseline = r.y + r.height - g.baseline / kScale, size = g.pixelSize / kScale;
      local = {std::min(local.left, x0), std::min(local.bottom, baseline - 0.15f * size), std::max(local.right, x1),
               std::max(local.top, baseline + 0.75f * size)};
    }
    if (any) box = WorldBox(o, local.left, local.bottom, local.right, local.top);
    return any;
  }

  // What the panel draws now: its texts' ink, and the cells, keys and buttons a child presses.
  static std::vector<Drawn> DrawnParts(engine::SceneObject& panel) {
    std::vector<Drawn> out;
    panel.Walk([&](engine::SceneObject& o) {
      if (!Shows(o)) return;
      if (const auto* text = o.GetComponent<engine::Text>()) {
        Box box{};
        if (TextBox(o, *text, box)) out.push_back({o.Path(), box, &o, true});
      } else if (const auto* image = o.GetComponent<engine::Image>()) {
        const engine::RectF r = o.Rect();
        if (image->RaycastTarget() || o.Name() == "Sheet")
          out.push_back({o.Path(), WorldBox(o, r.x, r.y, r.x + r.width, r.y + r.height), &o, false});
      }
    });
    return out;
  }

  static void ExpectLaidOut(engine::SceneObject& panel, const std::string& moment) {
    const engine::SceneObject* root = &panel;
    while (root->Parent()) root = root->Parent();
    const engine::Vec2 screen = root->RectSize();
    constexpr float kSlack = 0.5f;
    const std::vector<Drawn> parts = DrawnParts(panel);
    for (const Drawn& d : parts)
      EXPECT_TRUE(d.box.left >= -screen.x / 2 - kSlack && d.box.right <= screen.x / 2 + kSlack &&
                  d.box.bottom >= -screen.y / 2 - kSlack && d.box.top <= screen.y / 2 + kSlack)
          << moment << ": " << d.path << " spans x " << d.box.left << ".." << d.box.right << ", y " << d.box.bottom
          << ".." << d.box.top << " on a canvas of " << screen.x << " x " << screen.y;
    // What stands on the sheet lies wholly on it.
    constexpr float kMargin = 4;
    for (const Drawn& sheet : parts) {
      if (sheet.object->Name() != "Sheet") continue;
      for (const Drawn& d : parts) {
        if (d.object == sheet.object || !d.box.Overlaps(sheet.box, 0)) continue;
        EXPECT_TRUE(d.box.left >= sheet.box.left + kMargin && d.box.right <= sheet.box.right - kMargin &&
                    d.box.bottom >= sheet.box.bottom + kMargin && d.box.top <= sheet.box.top - kMargin)
            << moment << ": " << d.path << " spans x " << d.box.left << ".." << d.box.right << ", y " << d.box.bottom
            << ".." << d.box.top << ", across the sheet's edge";
      }
    }
    // Texts stay apart from each other and from the cells and keys they do not stand in.
    constexpr float kTouch = 2;
    for (size_t i = 0; i < parts.size(); ++i)
      for (size_t j = 0; j < parts.size(); ++j) {
        const Drawn &a = parts[i], &b = parts[j];
        if (!a.text || (b.text && j <= i) || b.object->Name() == "Sheet") continue;
        if (!b.text && b.object->IsAncestorOf(*a.object)) continue;
        EXPECT_FALSE(a.box.Overlaps(b.box, kTouch)) << moment << ": " << a.path << " runs into " << b.path;
      }
  }

  static std::unique_ptr<tests::LaidText> s_laid;
};

std::unique_ptr<tests::LaidText> DivisionLayout::s_laid;

TEST_P(DivisionLayout, QuestionsAndHintsFitTheNarrowestCanvas) {
  const Level l = GetParam();
  engine::Harness::Options options;
  options.width = 1080;
  options.height = 2520;
  tests::PracticeHarness p(std::move(options));
  p.OpenLevel(l.chapter, l.unit, l.level);
  engine::SceneObject& panel = *p.Panel(l.level);
  auto& mode = *panel.GetComponent<drills::DrillMode>();
  // A few questions, each asked and then hinted.
  for (int question = 0; question < 4; ++question) {
    if (question > 0) mode.SetQuestion();
    p.h.Wait(0.3);
    ExpectLaidOut(panel, "question " + std::to_string(question));
    mode.ShowHint();
    p.h.Wait(0.3);
    ExpectLaidOut(panel, "hint " + std::to_string(question));
  }
}

std::string LevelName(const testing::TestParamInfo<Level>& info) {
  return "Unit" + std::to_string(info.param.chapter) + "_" + std::to_string(info.param.unit) + "Level" +
         std::to_string(info.param.level);
}

INSTANTIATE_TEST_SUITE_P(AllDivisionLevels, DivisionLayout, testing::ValuesIn(DivisionLevels()), LevelName);

}  // namespace
