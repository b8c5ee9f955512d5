// Making one question of unit 4_2 levels 1 to 4: the draw with its redraws (CrateQuestion), and
// the whole question shown on the panel (SetQuestion: the draw, the figure and hidden worked
// solution texts, the cells emptied, the frame and buttons tweened), each on the engine's source.
#include <benchmark/benchmark.h>

#include "app/system_registry.h"
#include "drills/common/long_division_mode.h"
#include "engine/testing/harness.h"

namespace {

drills::LongDivisionMode& OpenLevel(engine::Harness& h, int level) {
  app::RegisterSystem(h.World());
  h.Load("Menu4_2ContentsScene");
  h.Wait(1.1);
  static const char* const kModes[] = {"EasyMode", "NomalMode", "DifficultMode", "Difficult1Mode"};
  return *h.World().FindObject(kModes[level - 1])->GetComponent<drills::LongDivisionMode>();
}

void BM_CrateQuestion(benchmark::State& state) {
  engine::Harness h;
  drills::LongDivisionMode& mode = OpenLevel(h, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    mode.CrateQuestion();
    benchmark::DoNotOptimize(mode.m_nWarerusuuNumber);
  }
}
BENCHMARK(BM_CrateQuestion)->DenseRange(1, 4)->ArgName("level");

void BM_SetQuestion(benchmark::State& state) {
  engine::Harness h;
  drills::LongDivisionMode& mode = OpenLevel(h, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    mode.SetQuestion();
    // Tweens would pile up without frames; a child never asks faster than one question a frame.
    state.PauseTiming();
    h.Frames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SetQuestion)->DenseRange(1, 4)->ArgName("level");

}  // namespace
