// Drawing cost of the painter: one whole frame of a dense scene at 720 x 1280 (200 images, 100
// texts of mixed Japanese, 20 lines), what the window pays in a frame where nothing changed (the
// draw list and its comparison with the last frame), and a long rich-text paragraph drawn cold,
// after a change of text, and cached.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "assets/pictures.h"
#include "engine/render/cairo_offscreen.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/line_renderer.h"
#include "engine/ui/text.h"

namespace {

using namespace engine;

const char* const kPictures[] = {
    "Object/pencil_icon", "Object/eraser_icon", "Object/circle",     "Object/cross",         "Object/star",
    "Object/star_empty",  "Object/lock",        "Object/reset_icon", "Object/settings_icon", "Object/back_arrow",
    "Object/arrow_left",  "Object/arrow_right", "Object/sparkle",    "Object/rounded_rect",  "Object/circle_fill"};
const char* const kTexts[] = {"<color=#ff0000>372</color> ÷ 6 ＝ □",
                              "次の練習ができるようになりました。",
                              "あまり<size=30>1</size>",
                              "面積は 24 ㎠ です。",
                              "①②③ 長方形と正方形",
                              "すべてクリアしました。"};

SceneObject& Canvas(Engine& world) {
  SceneObject& canvas = world.CreateUiObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<CanvasScaler>();
  SceneObject& paper = world.CreateUiObject("Paper", &canvas);
  paper.Stretch();
  paper.AddComponent<Image>().SetColor(Color::Bytes(255, 250, 235));
  return canvas;
}

void BuildDense(Engine& world) {
  SceneObject& canvas = Canvas(world);
  for (int i = 0; i < 200; ++i) {
    SceneObject& o = world.CreateUiObject("Image", &canvas);
    o.SetAnchoredPosition({-320.0f + (i % 10) * 70, 600.0f - (i / 10) * 60});
    o.SetSizeDelta({60, 50});
    auto& image = o.AddComponent<Image>();
    image.SetColor(Color::Bytes(70 + i % 150, 160, 230));
    if (i % 2) image.SetSprite(kPictures[i % 15]);
  }
  for (int i = 0; i < 100; ++i) {
    SceneObject& o = world.CreateUiObject("Text", &canvas);
    o.SetAnchoredPosition({-180.0f + (i % 2) * 360, 620.0f - (i / 2) * 25});
    o.SetSizeDelta({340, 40});
    auto& text = o.AddComponent<Text>();
    text.SetText(kTexts[i % 6]);
    text.SetFontSize(22 + i % 3 * 4);
    text.SetColor(Color::Bytes(60, 50, 40));
  }
  for (int i = 0; i < 20; ++i) {
    auto& line = world.CreateObject("Line").AddComponent<LineRenderer>();
    line.SetWidths(5, 5);
    line.SetCornerVertices(10);
    line.SetCapVertices(10);
    std::vector<Vec3> points;
    for (int k = 0; k < 12; ++k) points.push_back({-330.0f + k * 60, -300.0f + i * 25 + (k % 2) * 20, 3});
    line.SetPositions(points);
  }
}

std::string Paragraph(int variant) {
  std::string s;
  for (int i = 0; i < 12; ++i)
    s += "長方形の<color=#ff0000>たて</color>の長さは" + std::to_string(i + variant) +
         "㎝、横の長さは<size=52>8</size>㎝です。面積を求めましょう。";
  return s;
}

Text& BuildParagraph(Engine& world) {
  SceneObject& o = world.CreateUiObject("Paragraph", &Canvas(world));
  o.SetSizeDelta({640, 1100});
  auto& text = o.AddComponent<Text>();
  text.SetText(Paragraph(0));
  text.SetFontSize(40);
  text.SetColor(Color::Bytes(60, 50, 40));
  return text;
}

void Render(CairoOffscreen& offscreen, Engine& world, benchmark::State& state, bool whole = true) {
  std::string error;
  if (!offscreen.Render(world, whole, error)) state.SkipWithError(error.c_str());
}

void BM_DenseFrameWhole(benchmark::State& state) {
  assets::RegisterPictures();
  Engine world({});
  BuildDense(world);
  world.Step(1.0 / 60);
  CairoOffscreen offscreen;
  Render(offscreen, world, state);
  for (auto _ : state) Render(offscreen, world, state);
  state.counters["items"] = static_cast<double>(BuildDrawList(world).size());
}
BENCHMARK(BM_DenseFrameWhole)->Unit(benchmark::kMillisecond);

// What an idle window does every frame: build the draw list, compare it with the last frame's and
// draw nothing.
void BM_DenseFrameUnchanged(benchmark::State& state) {
  assets::RegisterPictures();
  Engine world({});
  BuildDense(world);
  world.Step(1.0 / 60);
  CairoOffscreen offscreen;
  Render(offscreen, world, state);
  for (auto _ : state) Render(offscreen, world, state, false);
  state.counters["drawn"] = static_cast<double>(offscreen.Drawn().size());
}
BENCHMARK(BM_DenseFrameUnchanged)->Unit(benchmark::kMicrosecond);

// A new renderer each time: fonts opened, every glyph rendered, the paragraph laid out.
void BM_ParagraphFirstDraw(benchmark::State& state) {
  Engine world({});
  BuildParagraph(world);
  world.Step(1.0 / 60);
  for (auto _ : state) {
    CairoOffscreen offscreen;
    Render(offscreen, world, state);
  }
}
BENCHMARK(BM_ParagraphFirstDraw)->Unit(benchmark::kMillisecond);

// The text changes every frame: laid out again from glyphs already rendered.
void BM_ParagraphRelaidOut(benchmark::State& state) {
  Engine world({});
  Text& text = BuildParagraph(world);
  world.Step(1.0 / 60);
  CairoOffscreen offscreen;
  Render(offscreen, world, state);
  int variant = 0;
  for (auto _ : state) {
    text.SetText(Paragraph(++variant % 2));
    Render(offscreen, world, state);
  }
}
BENCHMARK(BM_ParagraphRelaidOut)->Unit(benchmark::kMillisecond);

void BM_ParagraphCached(benchmark::State& state) {
  Engine world({});
  BuildParagraph(world);
  world.Step(1.0 / 60);
  CairoOffscreen offscreen;
  Render(offscreen, world, state);
  for (auto _ : state) Render(offscreen, world, state);
}
BENCHMARK(BM_ParagraphCached)->Unit(benchmark::kMillisecond);

}  // namespace
