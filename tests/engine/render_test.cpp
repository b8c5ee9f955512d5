// What the renderer puts on the screen: a small scene shot to PNG through the harness, and the
// colours at known places. A failing test keeps its PNG and prints where it is.
#include <gtest/gtest.h>

#include <filesystem>

#include "assets/pictures.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/text.h"
#include "tests/engine/png_pixels.h"
#include "tests/support/test_output.h"

using namespace engine;

namespace {

const Color kPaper = Color::Bytes(250, 245, 230);

SceneObject& Box(Engine& w, SceneObject& parent, const char* name, Vec2 at, Vec2 size, Color colour) {
  SceneObject& o = w.CreateUiObject(name, &parent);
  o.SetAnchoredPosition(at);
  o.SetSizeDelta(size);
  o.AddComponent<Image>().SetColor(colour);
  return o;
}

// One of each thing the renderer draws, at places the checks below know (720 x 1280, so one
// canvas unit is one pixel and the world origin is pixel (360, 640)).
void BuildScene(Engine& w) {
  SceneObject& canvas = w.CreateUiObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<CanvasScaler>();
  Box(w, canvas, "Paper", {0, 0}, {720, 1280}, kPaper);
  Box(w, canvas, "Red", {-250, 450}, {100, 100}, Color::Bytes(220, 30, 30));
  // A bar on its bottom edge, scaled to half its height: it keeps its bottom and loses its top.
  SceneObject& bar = Box(w, canvas, "Bar", {-100, 400}, {40, 200}, Color::Bytes(30, 160, 60));
  bar.SetPivot({0.5f, 0});
  bar.SetLocalScale({1, 0.5f, 1});
  // The same bar turned a quarter to the left about its pivot: it points left.
  SceneObject& turned = Box(w, canvas, "Turned", {-100, 250}, {40, 200}, Color::Bytes(30, 160, 60));
  turned.SetPivot({0.5f, 0});
  turned.SetLocalEulerAngles({0, 0, 90});
  Box(w, canvas, "Disc", {80, 450}, {120, 120}, Color::Bytes(40, 90, 220))
      .GetComponent<Image>()
      ->SetSprite("Object/circle_fill");
  // A quarter from the top, clockwise: the top-right quarter.
  auto& sector = *Box(w, canvas, "Sector", {250, 450}, {200, 200}, Color::Bytes(240, 150, 20)).GetComponent<Image>();
  sector.SetFill(FillMethod::Radial360, FillOrigin::RadialTop, true);
  sector.SetFillAmount(0.25f);
  auto& line = w.CreateObject("Line").AddComponent<LineRenderer>();
  line.SetWidths(10, 10);
  line.SetCornerVertices(10);
  line.SetCapVertices(10);
  line.SetPositions({{-300, 100, 0}, {0, 100, 0}, {0, 0, 0}});
  SceneObject& window = w.CreateUiObject("Window", &canvas);
  window.SetAnchoredPosition({-200, -100});
  window.SetSizeDelta({200, 100});
  window.AddComponent<Canvas>().SetClips(true);
  Box(w, window, "Wide", {0, 0}, {400, 100}, Color::Bytes(250, 220, 0));
  SceneObject& group = w.CreateUiObject("Faded", &canvas);
  group.SetAnchoredPosition({200, -100});
  group.AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Box(w, group, "Black", {0, 0}, {100, 100}, Color::Bytes(0, 0, 0));
  SceneObject& label = w.CreateUiObject("Label", &canvas);
  label.SetAnchoredPosition({0, -350});
  label.SetSizeDelta({600, 120});
  auto& text = label.AddComponent<Text>();
  text.SetText("さんすう<color=#ff0000>赤い字</color>");
  text.SetFontSize(60);
  text.SetColor(Color::Bytes(0, 0, 0));
  text.SetAlignment(TextAlign::MiddleCenter);
  // An arrow to the right turned a quarter to the left: it points up.
  SceneObject& arrow = Box(w, canvas, "Arrow", {250, 250}, {100, 100}, Color::Bytes(220, 30, 30));
  arrow.GetComponent<Image>()->SetSprite("Object/arrow_right");
  arrow.SetLocalEulerAngles({0, 0, 90});
  Box(w, canvas, "Missing", {250, -500}, {100, 100}, Color::Bytes(255, 255, 255))
      .GetComponent<Image>()
      ->SetSprite("Object/no_such_picture");
}

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    assets::RegisterPictures();
    h.World().RegisterScene("Render", BuildScene);
    h.Load("Render");
    h.Frames(1);
  }
  // Shoots the frame; the file stays when the test fails.
  std::string Shoot(const char* name) {
    m_file = tests::OutputFile(name);
    EXPECT_TRUE(h.Shot(m_file)) << h.Error();
    return m_file;
  }
  void TearDown() override {
    if (m_file.empty()) return;
    if (HasFailure()) {
      std::cout << "the frame is kept in " << m_file << "\n";
    } else {
      std::filesystem::remove(m_file);
    }
  }

  Harness h;
  std::string m_file;
};

TEST_F(RenderTest, DrawsEachKindOfItemWhereItBelongs) {
  const PngPixels png(Shoot("render_test_scene.png"));
  ASSERT_TRUE(png.Loaded());
  ASSERT_EQ(png.Width(), 720);
  const Rgb paper{250, 245, 230};
  EXPECT_TRUE(NearColour(png, 110, 190, {220, 30, 30}));  // plain image
  EXPECT_TRUE(NearColour(png, 260, 230, {30, 160, 60}));  // scaled bar: bottom half kept
  EXPECT_TRUE(NearColour(png, 260, 60, paper));           // ... and its top gone
  EXPECT_TRUE(NearColour(png, 180, 380, {30, 160, 60}));  // turned bar points left of its pivot
  EXPECT_TRUE(NearColour(png, 300, 380, paper));
  EXPECT_TRUE(NearColour(png, 440, 190, {40, 90, 220}));   // tinted picture: the disc's middle
  EXPECT_TRUE(NearColour(png, 384, 134, paper));           // ... and not its rect's corner
  EXPECT_TRUE(NearColour(png, 660, 140, {240, 150, 20}));  // radial fill: the top-right quarter
  EXPECT_TRUE(NearColour(png, 560, 140, paper));
  EXPECT_TRUE(NearColour(png, 660, 240, paper));
  EXPECT_TRUE(NearColour(png, 200, 540, {0, 0, 0}));  // line
  EXPECT_TRUE(NearColour(png, 200, 530, paper));
  EXPECT_TRUE(NearColour(png, 363, 537, {0, 0, 0}));            // its outer corner is rounded, not bevelled
  EXPECT_TRUE(NearColour(png, 130, 740, {250, 220, 0}));        // clipped child inside the clip
  EXPECT_TRUE(NearColour(png, 300, 740, paper));                // ... and cut off outside it
  EXPECT_TRUE(NearColour(png, 560, 740, {125, 122, 115}, 10));  // half-faded black
  EXPECT_TRUE(NearColour(png, 610, 378, {220, 30, 30}));        // a quarter-turned arrow points up
  EXPECT_TRUE(NearColour(png, 585, 410, {220, 30, 30}));
  EXPECT_TRUE(NearColour(png, 640, 372, paper));               // ... not left or right
  EXPECT_TRUE(NearColour(png, 610, 1140, {255, 0, 255}, 40));  // missing picture: magenta outline
  EXPECT_TRUE(h.Log().Contains("no picture Object/no_such_picture"));
}

TEST_F(RenderTest, JapaneseRichTextShowsEachRunInItsColourInsideItsRect) {
  const PngPixels png(Shoot("render_test_text.png"));
  ASSERT_TRUE(png.Loaded());
  // The label's rect spans x 60..660 and y 930..1050; count ink by colour, inside and around it.
  int black = 0, red = 0, outside = 0, redLeftOfBlack = 0;
  int firstRed = 10000, lastBlack = -1;
  for (int y = 880; y < 1100; ++y) {
    for (int x = 0; x < 720; ++x) {
      const Rgb p = png.At(x, y);
      const bool isBlack = p.r < 60 && p.g < 60 && p.b < 60;
      const bool isRed = p.r > 200 && p.g < 60 && p.b < 60;
      if (!isBlack && !isRed) continue;
      if (y < 930 || y >= 1050 || x < 60 || x >= 660) ++outside;
      if (isBlack) {
        ++black;
        lastBlack = std::max(lastBlack, x);
      } else {
        ++red;
        firstRed = std::min(firstRed, x);
      }
    }
  }
  if (firstRed < lastBlack - 5) ++redLeftOfBlack;
  EXPECT_GT(black, 1500);
  EXPECT_GT(red, 1000);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(redLeftOfBlack, 0);  // "さんすう" first, then the red run after it
}

// Pictures and texts far off the screen, scaled to nothing or to a million, turned by any angle:
// drawn or skipped, and the rest of the frame still drawn.
TEST_F(RenderTest, OddTransformsAreDrawnOrSkippedAndTheRestStillShows) {
  struct Case {
    const char* what;
    Vec2 at;
    Vec3 scale;
    float angle;
  };
  const Case cases[] = {
      {"far away", {1e7f, -1e7f}, {1, 1, 1}, 0},
      {"scaled by 1e-6", {0, 0}, {1e-6f, 1e-6f, 1}, 0},
      {"scaled by 1e6", {0, 0}, {1e6f, 1e6f, 1}, 0},
      {"scaled by 1e6 and turned", {3, 7}, {1e6f, 1e6f, 1}, 33},
      {"flat", {0, 0}, {1, 1e-30f, 1}, 0},
      {"turned 1e9 degrees", {0, 0}, {1, 1, 1}, 1e9f},
      {"edge-on, as a card turning over", {0, 0}, {1e-6f, 1, 1}, 0},
  };
  SceneObject& canvas = *h.Find("Canvas");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<SceneObject*> odd;
    for (const char* sprite : {"Object/star", "Object/rounded_rect", "", "Object/no_such_picture"}) {
      SceneObject& o = h.World().CreateUiObject("Odd", &canvas);
      o.SetSizeDelta({100, 100});
      o.SetAnchoredPosition(c.at);
      o.SetLocalScale(c.scale);
      o.SetLocalEulerAngles({0, 0, c.angle});
      o.AddComponent<Image>().SetSprite(sprite);
      odd.push_back(&o);
    }
    SceneObject& label = h.World().CreateUiObject("OddText", &canvas);
    label.SetSizeDelta({300, 100});
    label.SetAnchoredPosition(c.at);
    label.SetLocalScale(c.scale);
    label.SetLocalEulerAngles({0, 0, c.angle});
    label.AddComponent<Text>().SetText("さんすう");
    odd.push_back(&label);
    // Behind everything else, so that what the checks read stays visible.
    for (SceneObject* o : odd) o->SetSiblingIndex(1);
    h.Frames(1);
    const PngPixels png(Shoot("render_test_odd.png"));
    ASSERT_TRUE(png.Loaded());
    EXPECT_TRUE(NearColour(png, 110, 190, {220, 30, 30}));
    EXPECT_TRUE(NearColour(png, 440, 190, {40, 90, 220}));
    for (SceneObject* o : odd) h.World().Destroy(*o);
    h.Frames(1);
  }
}

}  // namespace
