// One frame of a busy scene: 2,000 UI objects, 500 of them tweening, one component each updating.
#include <benchmark/benchmark.h>

#include "engine/scene/engine.h"
#include "engine/time/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

// Its update is a single increment, so the time measured is mostly the engine's cost of reaching
// each component.
class Idle : public engine::Component {
 public:
  void OnUpdate() override { ++m_frames; }

 private:
  int m_frames = 0;
};

// The scene is built once, outside the timed loop, and every iteration steps that same world
// onward by 1/60 s.
void BM_FrameOf2000ObjectsWith500Tweens(benchmark::State& state) {
  engine::Engine world({});
  engine::SceneObject& canvas = world.CreateUiObject("Canvas");
  canvas.AddComponent<engine::Canvas>();
  canvas.AddComponent<engine::CanvasScaler>();
  std::vector<engine::SceneObject*> objects;
  for (int panel = 0; panel < 40; ++panel) {
    engine::SceneObject& p = world.CreateUiObject("Panel", &canvas);
    for (int i = 0; i < 49; ++i) {
      engine::SceneObject& o = world.CreateUiObject("Item", &p);
      o.AddComponent<engine::Image>();
      o.AddComponent<Idle>();
      objects.push_back(&o);
    }
  }
  for (int i = 0; i < 500; ++i) {
    // Every third item gets a tween, which spreads them over the panels; the last index, 499 * 3 =
    // 1497, must stay below the 40 * 49 = 1960 items.
    engine::SceneObject& o = *objects[static_cast<size_t>(i * 3)];
    if (i % 2) {
      engine::Tween::Scale(o, {0.5f, 0.5f, 1}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    } else {
      engine::Tween::LocalMove(o, {100, 50, 0}, 2.0f).SetLoops(-1, engine::LoopType::Restart);
    }
  }
  // One untimed step first, keeping first-frame work out of the figures.
  world.Step(1.0 / 60);
  for (auto _ : state) world.Step(1.0 / 60);
  // The 41 are the canvas and its 40 panels, giving 2001.
  state.counters["objects"] = static_cast<double>(objects.size() + 41);
  state.counters["tweens"] = world.Timers().Count();
}
BENCHMARK(BM_FrameOf2000ObjectsWith500Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
