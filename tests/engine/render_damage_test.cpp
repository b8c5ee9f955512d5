// What a frame redraws after each kind of change: the old and the new place of what changed,
// nothing elsewhere, and nothing at all when nothing changed.
#include <cairo.h>
#include <gtest/gtest.h>

#include <functional>

#include "assets/pictures.h"
#include "engine/render/cairo_offscreen.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

// 720 x 1280, one canvas unit a pixel: world (x, y) is pixel (360 + x, 640 - y).
void BuildScene(Engine& w) {
  SceneObject& canvas = w.CreateUiObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<CanvasScaler>();
  // Boxes are placed by their centre: A at (-200, 300) is centred on pixel (160, 340) and reaches
  // 50 pixels each way. Creation order is drawing order, so B, made after A, covers their overlap;
  // the tests on hidden changes rely on it.
  auto box = [&](const char* name, Vec2 at, Color c) -> SceneObject& {
    SceneObject& o = w.CreateUiObject(name, &canvas);
    o.SetAnchoredPosition(at);
    o.SetSizeDelta({100, 100});
    o.AddComponent<Image>().SetColor(c);
    return o;
  };
  box("A", {-200, 300}, Color::Bytes(200, 40, 40));    // pixels 110..210 x 290..390
  box("B", {-150, 300}, Color::Bytes(40, 40, 200));    // overlaps A: 160..260 x 290..390
  box("Far", {200, -400}, Color::Bytes(40, 200, 40));  // 510..610 x 990..1090
  // Centred on pixel (360, 640) and 300 x 80, its rect spans 210..510 x 600..680, clear of the
  // three boxes.
  SceneObject& label = w.CreateUiObject("Label", &canvas);
  label.SetAnchoredPosition({0, 0});
  label.SetSizeDelta({300, 80});
  auto& text = label.AddComponent<Text>();
  text.SetText("さんすう");
  text.SetFontSize(40);
  text.SetColor(Color::Bytes(0, 0, 0));
}

struct Bounds {
  int x0, y0, x1, y1;
};

// The smallest box around the rects. It starts inside out, so the first rect sets all four sides.
Bounds Union(const std::vector<PixelRect>& rects) {
  Bounds b{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
  for (const PixelRect& r : rects)
    b = {std::min(b.x0, r.x0), std::min(b.y0, r.y0), std::max(b.x1, r.x1), std::max(b.y1, r.y1)};
  return b;
}

// Right and bottom edges are exclusive: a rect of 110..210 covers pixel 110 but not 210.
bool Covers(const std::vector<PixelRect>& rects, int x, int y) {
  for (const PixelRect& r : rects)
    if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) return true;
  return false;
}

// Draws the scene once before the test body, so that what a test renders next is measured against
// a finished frame and not reported as a whole first one.
class RenderDamage : public ::testing::Test {
 protected:
  void SetUp() override {
    assets::RegisterPictures();
    h.World().RegisterScene("Damage", BuildScene);
    h.Load("Damage");
    h.Frames(1);
    Render();
  }
  const std::vector<PixelRect>& Render() {
    std::string error;
    // Passing false asks for the changes since this offscreen's last frame instead of a full
    // redraw.
    EXPECT_TRUE(offscreen.Render(h.World(), false, error)) << error;
    return offscreen.Drawn();
  }
  Harness h;
  CairoOffscreen offscreen;
};

TEST_F(RenderDamage, TheFirstFrameIsWholeAndAStillOneDrawsNothing) {
  // A new offscreen has no earlier frame to compare with, so it draws the full 720 x 1280 although
  // the fixture's own has already drawn this scene.
  CairoOffscreen fresh;
  std::string error;
  ASSERT_TRUE(fresh.Render(h.World(), false, error)) << error;
  ASSERT_EQ(fresh.Drawn().size(), 1u);
  EXPECT_EQ(fresh.Drawn()[0], (PixelRect{0, 0, 720, 1280}));
  h.Frames(3);
  EXPECT_TRUE(Render().empty());
}

TEST_F(RenderDamage, RedrawsTheOldAndNewPlaceOfWhatChangedAndNothingElse) {
  struct Case {
    const char* change;
    std::function<void(Harness&)> apply;
    std::vector<std::pair<int, int>> redrawn;  // pixels that must be drawn again
  };
  // Probes sit where the change can be seen: x = 115 is in A left of B's edge at 160, 250 is in B
  // right of A's edge at 210, and 180 is in their overlap, the one place where swapping the order
  // shows. The move has two, as A's centre goes from pixel row 340 to 540.
  const Case cases[] = {
      {"moved",
       [](Harness& h) {
         h.Find("Canvas/A")->SetAnchoredPosition({-200, 100});
       },
       {{115, 340}, {115, 540}}},
      {"recoloured",
       [](Harness& h) {
         h.Find("Canvas/A")->GetComponent<Image>()->SetColor({1, 1, 0, 1});
       },
       {{115, 340}}},
      {"hidden", [](Harness& h) { h.Find("Canvas/A")->SetActive(false); }, {{115, 340}}},
      {"re-ordered", [](Harness& h) { h.Find("Canvas/A")->SetAsLastSibling(); }, {{180, 340}}},
      {"created",
       [](Harness& h) {
         SceneObject& o = h.World().CreateUiObject("New", h.Find("Canvas"));
         o.SetSizeDelta({50, 50});
         // Centred on pixel (60, 940), 35..85 x 915..965, away from everything else.
         o.SetAnchoredPosition({-300, -300});
         o.AddComponent<Image>();
       },
       {{60, 940}}},
      {"destroyed", [](Harness& h) { h.World().Destroy(*h.Find("Canvas/B")); }, {{250, 340}}},
      {"text changed",
       [](Harness& h) { h.Find("Canvas/Label")->GetComponent<Text>()->SetText("いいえ"); },
       {{360, 640}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Reloading undoes the previous case, such as a destroyed B. The first render then takes in
    // the reload and the second must be empty, so that what is drawn after the change comes from
    // the change alone.
    h.Load("Damage");
    h.Frames(1);
    Render();
    ASSERT_TRUE(Render().empty());
    c.apply(h);
    h.Frames(1);
    const std::vector<PixelRect>& drawn = Render();
    for (auto [x, y] : c.redrawn) EXPECT_TRUE(Covers(drawn, x, y)) << "(" << x << ", " << y << ") not redrawn";
    EXPECT_FALSE(Covers(drawn, 560, 1040)) << "the far box was redrawn";
    const Bounds b = Union(drawn);
    // Measures the box around the rects, not their summed area, so small rects scattered over the
    // screen fail too. The limit is 230400 pixels; moving A needs about 100 x 300 = 30000.
    EXPECT_LT((b.x1 - b.x0) * (b.y1 - b.y0), 720 * 1280 / 4) << "more than the change was redrawn";
  }
}

// Steps rows by the stride, which is in bytes, and masks off the top byte, leaving 0xRRGGBB.
uint32_t Pixel(const CairoOffscreen& o, int x, int y) {
  cairo_surface_t* s = o.Surface();
  const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

// "B" lies over "A": what changes beneath B's inside is hidden by it and not redrawn there; what
// changes in B itself is.
TEST_F(RenderDamage, AnOpaqueRectHidesChangesBeneathItsInsideButNotItsOwn) {
  h.Find("Canvas/A")->GetComponent<Image>()->SetColor({1, 1, 0, 1});
  h.Frames(1);
  const std::vector<PixelRect> beneath = Render();
  EXPECT_TRUE(Covers(beneath, 115, 340));
  // Pixel (200, 340) lies in both boxes, with B on top.
  EXPECT_FALSE(Covers(beneath, 200, 340)) << "redrawn under the opaque box";
  EXPECT_EQ(Pixel(offscreen, 115, 340), 0xFFFF00u);
  // B's own colour, 40, 40, 200 in hex.
  EXPECT_EQ(Pixel(offscreen, 200, 340), 0x2828C8u);
  h.Find("Canvas/B")->GetComponent<Image>()->SetColor({0, 1, 0, 1});
  h.Frames(1);
  EXPECT_TRUE(Covers(Render(), 200, 340));
  EXPECT_EQ(Pixel(offscreen, 200, 340), 0x00FF00u);
  h.Find("Canvas/B")->SetSiblingIndex(h.Find("Canvas/A")->SiblingIndex());  // B goes beneath A
  h.Frames(1);
  Render();
  // A turned yellow while B hid this spot, so its new colour has to appear here once the order is
  // swapped.
  EXPECT_EQ(Pixel(offscreen, 200, 340), 0xFFFF00u);
}

// Something changing above a part of an opaque rect draws through that part only.
TEST_F(RenderDamage, AChangeAbovePartOfAnOpaqueRectDrawsThroughThatPartOnly) {
  // Created last, it is drawn above B.
  SceneObject& badge = h.World().CreateUiObject("Badge", h.Find("Canvas"));
  badge.SetAnchoredPosition({-110, 300});  // pixels 240..260 x 330..350, inside B's right part
  badge.SetSizeDelta({20, 20});
  badge.AddComponent<Image>().SetColor({1, 1, 1, 1});
  h.Frames(1);
  // Takes in the badge's arrival, so that the next frame holds just the two colour changes.
  Render();
  // One change beneath B and one above it in the same frame: the first must stay hidden under B,
  // while the second needs B drawn again below the badge.
  h.Find("Canvas/A")->GetComponent<Image>()->SetColor({1, 1, 0, 1});
  badge.GetComponent<Image>()->SetColor({0, 0, 0, 1});
  h.Frames(1);
  const std::vector<PixelRect> drawn = Render();
  EXPECT_TRUE(Covers(drawn, 115, 340)) << "A's part beside B";
  // A ends at x = 210, so a redraw at 250 is owed to the badge and not to A.
  EXPECT_TRUE(Covers(drawn, 250, 340)) << "under the badge";
  EXPECT_FALSE(Covers(drawn, 200, 340)) << "B's inside away from the badge";
  EXPECT_EQ(Pixel(offscreen, 250, 340), 0x000000u);
  EXPECT_EQ(Pixel(offscreen, 200, 340), 0x2828C8u);
}

}  // namespace
