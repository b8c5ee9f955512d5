// A burst of light turned on the screen, drawn from its description, looks like its picture
// turned: at several angles, mirrored, tinted and faded as the start scene's light is, at half its
// size as a light growing in; stretched, it is its picture. Two layers of one light drawn in one
// pass draw what they draw one after the other.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/pictures.h"
#include "engine/render/burst_painter.h"
#include "engine/render/cairo_offscreen.h"
#include "engine/render/picture_registry.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

using namespace engine;

namespace {

// The app's light, and the same drawing registered as a plain picture (drawn by turning its pixels).
constexpr const char* kBurst = "Object/light";
constexpr const char* kPicture = "Test/light_as_a_picture";

// 720 x 1280, one canvas unit a pixel, on a grey ground so that both edges of a fade show.
void BuildScene(Engine& w) {
  SceneObject& canvas = w.CreateUiObject("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<CanvasScaler>();
  SceneObject& ground = w.CreateUiObject("Ground", &canvas);
  ground.SetSizeDelta({720, 1280});
  ground.AddComponent<Image>().SetColor(Color::Bytes(90, 110, 130));
  SceneObject& light = w.CreateUiObject("Light", &canvas);
  light.SetAnchoredPosition({13.3f, -41.6f});
  light.SetSizeDelta({501, 501});
  light.AddComponent<Image>();
}

struct Difference {
  double mean = 0;
  double farShare = 0;  // of the pixels, those more than 24 levels apart in a channel
};

Difference Compare(cairo_surface_t* a, cairo_surface_t* b) {
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  double sum = 0;
  long far = 0;
  for (int y = 0; y < h; ++y) {
    const auto* ra =
        reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a));
    const auto* rb =
        reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b));
    for (int x = 0; x < w; ++x) {
      int worst = 0;
      for (int shift : {0, 8, 16})
        worst = std::max(worst,
                         std::abs(static_cast<int>((ra[x] >> shift) & 255) - static_cast<int>((rb[x] >> shift) & 255)));
      sum += worst;
      far += worst > 24;
    }
  }
  return {sum / (w * h), static_cast<double>(far) / (w * h)};
}

TEST(RayBurst, TurnedItLooksLikeItsPictureTurned) {
  assets::RegisterPictures();
  const RayBurst* burst = Pictures().FindBurst(kBurst);
  ASSERT_NE(burst, nullptr);
  const RayBurst copy = *burst;
  Pictures().Register(kPicture, [copy](PictureCanvas& c) { copy.Draw(c); });
  struct Case {
    const char* what;
    float degrees;
    Vec3 scale;
    Color colour;
  };
  const Case cases[] = {
      {"a little", 17, {1, 1, 1}, {1, 1, 1, 1}},
      {"past a quarter", 100, {1, 1, 1}, {1, 1, 1, 1}},
      {"back the other way", -233, {1, 1, 1}, {1, 1, 1, 1}},
      {"mirrored", 41, {-1, 1, 1}, {1, 1, 1, 1}},
      {"tinted and faded", 63, {1, 1, 1}, Color::Bytes(255, 214, 110, 150)},
      {"grown in, half its size", 25, {0.5f, 0.5f, 1}, {1, 1, 1, 1}},
      {"stretched", 30, {1.3f, 1, 1}, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Harness::Options o;
    o.width = 720;
    o.height = 1280;
    Harness h(std::move(o));
    h.World().RegisterScene("Burst", BuildScene);
    h.Load("Burst");
    SceneObject* light = h.Find("Canvas/Light");
    light->SetLocalEulerAngles({0, 0, c.degrees});
    light->SetLocalScale(c.scale);
    auto* image = light->GetComponent<Image>();
    image->SetColor(c.colour);
    std::string error;
    CairoOffscreen parts, picture;
    image->SetSprite(kBurst);
    h.Frames(1);
    ASSERT_TRUE(parts.Render(h.World(), true, error)) << error;
    image->SetSprite(kPicture);
    h.Frames(1);
    ASSERT_TRUE(picture.Render(h.World(), true, error)) << error;
    // The picture's turned pixels are its nearest ones: their edges step where the parts' are smooth.
    const Difference d = Compare(parts.Surface(), picture.Surface());
    EXPECT_LT(d.mean, 0.5);
    EXPECT_LT(d.farShare, 0.003);
  }
}

uint32_t Pixel(cairo_surface_t* s, int x, int y) {
  const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
}

// The burst about `centre`, `side` pixels across, turned `degrees` clockwise on the screen.
BurstPainter::Plan Planned(const RayBurst& burst, Vec2 centre, float side, float degrees, Color tint) {
  const float a = degrees * 3.14159265f / 180;
  const Vec2 du{side * std::cos(a), side * std::sin(a)}, dv{side * std::sin(a), -side * std::cos(a)};
  BurstPainter::Plan plan;
  EXPECT_TRUE(BurstPainter::PlanFor(burst, centre, du, dv, tint, {0, 0, 400, 300}, plan));
  return plan;
}

TEST(RayBurst, TwoLayersInOnePassDrawWhatTheyDrawOneAfterTheOther) {
  assets::RegisterPictures();
  const RayBurst& burst = *Pictures().FindBurst(kBurst);
  const Color tint = Color::Bytes(255, 240, 200, 230);
  const Vec2 centre{181.3f, 142.6f};
  // Around a hole, as around a dialog's panel, beside it in narrow strips; and the whole frame.
  std::vector<PixelRect> around{{0, 20, 400, 90}, {260, 90, 400, 200}, {0, 200, 400, 280}};
  for (int x = 0; x < 120; x += 13) around.push_back({x, 90, std::min(x + 13, 120), 200});
  const std::vector<PixelRect> all{{0, 0, 400, 300}};
  auto inside = [&](int x, int y) {
    return std::any_of(around.begin(), around.end(),
                       [&](const PixelRect& r) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; });
  };
  BurstPainter together;  // kept across the cases, as a frame's bands and the frames after it keep it
  for (auto [under, over] : {std::pair{10.0f, 57.0f}, {57.0f, 10.0f}, {0.0f, 90.0f}, {33.3f, -181.7f}}) {
    SCOPED_TRACE(std::to_string(under) + " and " + std::to_string(over) + " degrees");
    const BurstPainter::Plan a = Planned(burst, centre, 330, under, tint), b = Planned(burst, centre, 330, over, tint);
    ASSERT_TRUE(BurstPainter::Layerable(a, b));
    // Both layers within the rects, one after the other or in one pass.
    auto draw = [&](const std::vector<PixelRect>& rects, bool inOne) {
      cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 400, 300);
      cairo_t* cr = cairo_create(s);
      cairo_set_source_rgb(cr, 0.35, 0.43, 0.51);
      cairo_paint(cr);
      cairo_destroy(cr);
      BurstPainter apart;
      if (inOne)
        EXPECT_TRUE(together.Draw(s, {a, b}, rects));
      else
        EXPECT_TRUE(apart.Draw(s, a, rects) && apart.Draw(s, b, rects));
      cairo_surface_flush(s);
      return s;
    };
    cairo_surface_t* apartAll = draw(all, false);
    cairo_surface_t* inOneAll = draw(all, true);
    cairo_surface_t* apartAround = draw(around, false);
    cairo_surface_t* inOneAround = draw(around, true);
    const uint32_t ground = Pixel(apartAll, 0, 0);
    int differ = 0, differAround = 0, notAsWhole = 0, lit = 0;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x) {
        differ += Pixel(apartAll, x, y) != Pixel(inOneAll, x, y);
        differAround += Pixel(apartAround, x, y) != Pixel(inOneAround, x, y);
        notAsWhole += Pixel(inOneAround, x, y) != (inside(x, y) ? Pixel(inOneAll, x, y) : ground);
        lit += Pixel(inOneAll, x, y) != ground;
      }
    EXPECT_EQ(differ, 0) << "the whole frame";
    EXPECT_EQ(differAround, 0) << "around the hole";
    EXPECT_EQ(notAsWhole, 0) << "around the hole, against the whole frame";
    EXPECT_GT(lit, 20000);
    for (cairo_surface_t* s : {apartAll, inOneAll, apartAround, inOneAround}) cairo_surface_destroy(s);
  }
  // Only a burst turned otherwise is another layer of it: not one tinted otherwise, or elsewhere.
  const BurstPainter::Plan a = Planned(burst, centre, 330, 10, tint);
  EXPECT_FALSE(BurstPainter::Layerable(a, Planned(burst, centre, 330, 40, Color::Bytes(255, 255, 255))));
  EXPECT_FALSE(BurstPainter::Layerable(a, Planned(burst, {181.3f, 143.6f}, 330, 40, tint)));
  EXPECT_FALSE(BurstPainter::Layerable(a, Planned(burst, centre, 300, 40, tint)));
}

}  // namespace
