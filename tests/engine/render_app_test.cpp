// The painter on the whole app: every screen size from a dragged-down window to 4000 px with
// turning pictures on screen, frames drawn region by region against the same frames drawn whole,
// and frames the engine reports unchanged against what a full comparison finds.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/system_registry.h"
#include "engine/render/cairo_offscreen.h"
#include "engine/render/cairo_painter.h"
#include "engine/testing/harness.h"
#include "engine/ui/canvas.h"

using namespace engine;

namespace {

std::unique_ptr<Harness> App(int width, int height) {
  Harness::Options o;
  o.width = width;
  o.height = height;
  auto h = std::make_unique<Harness>(std::move(o));
  app::RegisterSystem(h->World());
  return h;
}

void Render(Harness& h, CairoOffscreen& offscreen, bool whole) {
  std::string error;
  ASSERT_TRUE(offscreen.Render(h.World(), whole, error)) << error;
}

// The colour of the drawn frame where the world point (x, y) of the canvas lands.
Color PixelAt(Harness& h, CairoOffscreen& offscreen, Vec2 world, const char* canvas = "Canvas") {
  const float ppu = h.Find(canvas)->GetComponent<engine::Canvas>()->ScaleFactor();
  const ScreenMapping map = MappingFor(h.World(), ppu);
  cairo_surface_t* s = offscreen.Surface();
  const int x = static_cast<int>(map.ToScreenX(world.x)), y = static_cast<int>(map.ToScreenY(world.y));
  if (x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s)) {
    ADD_FAILURE() << "(" << world.x << ", " << world.y << ") lies off the screen";
    return {};
  }
  const auto* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
  const uint32_t p = reinterpret_cast<const uint32_t*>(row)[x];
  return Color::Bytes((p >> 16) & 255, (p >> 8) & 255, p & 255);
}

bool Near(Color a, Color b) {
  return std::fabs(a.r - b.r) < 0.08f && std::fabs(a.g - b.g) < 0.08f && std::fabs(a.b - b.b) < 0.08f;
}

TEST(RenderApp, EverySizeDrawsTheTurningLightAndAStarFlight) {
  const std::pair<int, int> sizes[] = {{1, 1},       {64, 64},     {540, 960},   {890, 1582},
                                       {900, 1600},  {1000, 1778}, {1080, 1920}, {1080, 2400},
                                       {3000, 3000}, {4000, 4000}, {64, 4000},   {4000, 64}};
  for (auto [w, ht] : sizes) {
    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(ht));
    auto h = App(w, ht);
    CairoOffscreen offscreen;
    h->Load("StartScene");
    for (int i = 0; i < 3; ++i) {
      h->Wait(0.3);  // "BackLight" turns, "Logo" bobs
      Render(*h, offscreen, false);
    }
    // On screens of 9:16 and taller the start button shows where it is, in its colour, on the paper.
    if (w >= 540 && ht * 9 >= w * 16) {
      const Vec3 button = h->Find("Canvas/ObejctList/StartButton")->Position();
      EXPECT_TRUE(Near(PixelAt(*h, offscreen, {button.x - 180, button.y}), Color::Bytes(70, 160, 230)));
      const Color paper = PixelAt(*h, offscreen, {button.x, button.y - 200});
      EXPECT_TRUE(Near(paper, Color::Bytes(255, 250, 235)))
          << paper.r * 255 << " " << paper.g * 255 << " " << paper.b * 255;
    }
    h->Load("Menu4_2ContentsScene");
    h->Wait(1.1);
    if (!h->Tap("LevelSelectMenuCanvas/LevelSelectMenu/StartButton")) continue;  // too small to aim at
    h->Wait(0.8);
    // 64 / 4 = 16 with seed 1: a right answer sends a star flying to the bar.
    for (const char* key : {"Canvas/EasyMode/Keypad/1", "Canvas/EasyMode/Keypad/6", "Canvas/EasyMode/KakuninnButton"}) {
      h->Tap(key);
      h->Wait(0.25);
    }
    // The star of slot 1 grows from a dot to ten times its size in its first half second, turning
    // as it rises: where it is at each frame, the frame shows its yellow body. On a screen too
    // small or too flat for the app it flies under the banner or off the screen.
    const bool roomy = w >= 540 && ht >= 540;
    const SceneObject& star = *h->World().FindObject("StarSlot1")->Child(0);
    int shown = 0;
    for (int i = 0; i < 4; ++i) {
      h->Wait(0.15);
      Render(*h, offscreen, false);
      if (!roomy || star.LocalScale().x < 2) continue;
      const Vec3 at = star.Position();
      const Color c = PixelAt(*h, offscreen, {at.x, at.y}, "TopBarCanvase");
      EXPECT_TRUE(c.r > 0.9f && c.g > 0.72f && c.g < 0.96f && c.b < 0.55f)
          << "frame " << i << ": " << c.r * 255 << " " << c.g * 255 << " " << c.b * 255;
      ++shown;
    }
    if (roomy) {
      EXPECT_GE(shown, 2) << "the star flew too small to be seen";
    }
  }
}

// The largest difference of any channel between the two images, and how many pixels differ.
std::pair<int, int> Difference(cairo_surface_t* a, cairo_surface_t* b) {
  const int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  const unsigned char* pa = cairo_image_surface_get_data(a);
  const unsigned char* pb = cairo_image_surface_get_data(b);
  const int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
  int worst = 0, count = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w * 4; ++x) {
      if ((x & 3) == 3) continue;
      const int d = std::abs(pa[y * sa + x] - pb[y * sb + x]);
      worst = std::max(worst, d);
      count += d > 0;
    }
  }
  return {worst, count};
}

// Opens the congratulation dialog over unit 4_2's first question: its lights turn under its panel.
void OpenDialog(Harness& h) {
  h.Settings().SetInt("Menu4_2_1_Unlock_Count", 4);
  h.Load("Menu4_2ContentsScene");
  h.Wait(1.1);
  for (const char* key : {"LevelSelectMenuCanvas/LevelSelectMenu/StartButton", "Canvas/EasyMode/Keypad/1",
                          "Canvas/EasyMode/Keypad/6", "Canvas/EasyMode/KakuninnButton"}) {
    ASSERT_TRUE(h.Tap(key)) << h.Error();
    h.Wait(0.8);
  }
  h.Wait(2);
  ASSERT_NE(h.FindText("とじる"), "");
}

TEST(RenderApp, FramesDrawnByRegionMatchTheSameFramesDrawnWhole) {
  const std::pair<const char*, void (*)(Harness&)> screens[] = {
      {"StartScene", [](Harness& h) { h.Load("StartScene"); }},
      {"MainMenuScene", [](Harness& h) { h.Load("MainMenuScene"); }},
      {"congratulation dialog", OpenDialog},
  };
  for (auto [name, open] : screens) {
    SCOPED_TRACE(name);
    auto h = App(540, 960);
    open(*h);
    CairoOffscreen regions, whole;
    size_t partial = 0;
    for (int frame = 0; frame < 150; ++frame) {
      h->Frames(1);
      Render(*h, regions, false);
      const auto& drawn = regions.Drawn();
      partial += drawn.size() != 1 || drawn[0] != PixelRect{0, 0, 540, 960};
      if (frame % 5 != 4) continue;
      Render(*h, whole, true);
      const auto [worst, count] = Difference(regions.Surface(), whole.Surface());
      // cairo rasterizes an edge cut by the region's border a few levels differently.
      EXPECT_LE(worst, 8) << "frame " << frame << ": " << count << " channels differ";
    }
    EXPECT_GT(partial, 100u) << "most frames of an endless animation redraw only a part";
  }
}

// Along the window figures' route (every screen they measure: the start scene, the menus, a
// question answered with a star flight, the congratulation dialog, a still screen), a frame the
// painter holds up to date draws nothing when compared in full, and the still stretches are held.
TEST(RenderApp, AFrameHeldUpToDateIsOneAFullComparisonFindsUnchanged) {
  std::ifstream route(SANSU4_SOURCE_DIR "/bench/window_route.txt");
  ASSERT_TRUE(route);
  auto h = App(540, 960);
  std::string error;
  std::unique_ptr<CairoPainter> painter = CairoPainter::Create(error);
  ASSERT_TRUE(painter) << error;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 540, 960);
  int held = 0, frames = 0;
  auto frame = [&] {
    h->Frames(1);
    const bool upToDate = painter->UpToDate(h->World());
    const std::vector<PixelRect>& drawn = painter->Draw(h->World(), surface, frames == 0);
    if (upToDate) {
      EXPECT_TRUE(drawn.empty()) << "frame " << frames << " at t=" << h->Time();
    }
    held += upToDate;
    ++frames;
  };
  h->Load("StartScene");
  std::string line;
  while (std::getline(route, line)) {
    std::istringstream words(line);
    std::string command, arg, value;
    words >> command >> arg >> value;
    if (command == "set-setting") h->Settings().SetInt(arg, std::stoi(value));
    if (command == "tap") {
      ASSERT_TRUE(h->Tap(arg)) << h->Error();
    }
    if (command == "wait")
      for (int i = 0; i < std::lround(std::stod(arg) * 60); ++i) frame();
  }
  cairo_surface_destroy(surface);
  EXPECT_GT(held, 200) << "of " << frames << " frames";
}

}  // namespace
