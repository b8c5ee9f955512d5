// A burst of light turned on the screen, drawn from its description, looks like its picture
// turned: at several angles, mirrored, tinted and faded as the start scene's light is, at half its
// size as a light growing in; stretched, it is its picture.
#include <gtest/gtest.h>
#include <cairo.h>

#include <cmath>

#include "assets/pictures.h"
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
    const auto* ra = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a));
    const auto* rb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b));
    for (int x = 0; x < w; ++x) {
      int worst = 0;
      for (int shift : {0, 8, 16})
        worst = std::max(worst, std::abs(static_cast<int>((ra[x] >> shift) & 255) - static_cast<int>((rb[x] >> shift) & 255)));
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

}  // namespace
