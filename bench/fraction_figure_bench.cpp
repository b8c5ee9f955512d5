// Units 13_1 and 13_2: one new question of the levels that draw a figure, the tick copies and
// unit labels made and the previous question's removed (SetQuestion, then the frame that frees
// the removed copies).
#include <benchmark/benchmark.h>

#include <string>

#include "app/system_registry.h"
#include "drills/common/drill_mode.h"
#include "engine/testing/harness.h"

namespace {

struct Level {
  const char* scene;
  const char* mode;
};
const Level kLevels[] = {{"Menu13_1ContentsScene", "EasyMode"},
                         {"Menu13_1ContentsScene", "NomalMode"},
                         {"Menu13_1ContentsScene", "Difficult2Mode"},
                         {"Menu13_2ContentsScene", "EasyMode"},
                         {"Menu13_2ContentsScene", "DifficultMode"}};

drills::DrillMode& StartLevel(engine::Harness& h, benchmark::State& state) {
  const Level& level = kLevels[state.range(0)];
  app::RegisterSystem(h.World());
  h.Load(level.scene);
  h.Wait(1.1);
  auto& mode = *h.World().FindObject(level.mode)->GetComponent<drills::DrillMode>();
  mode.StartMode();
  state.SetLabel(std::string(level.scene).substr(4, 4) + " " + level.mode);
  return mode;
}

void BM_SetQuestion(benchmark::State& state) {
  engine::Harness h;
  drills::DrillMode& mode = StartLevel(h, state);
  for (auto _ : state) {
    mode.SetQuestion();
    state.PauseTiming();
    h.Frames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SetQuestion)->DenseRange(0, 4);

// The frame that frees the removed copies, paid once per question.
void BM_SetQuestionWithItsFrame(benchmark::State& state) {
  engine::Harness h;
  drills::DrillMode& mode = StartLevel(h, state);
  for (auto _ : state) {
    mode.SetQuestion();
    h.Frames(1);
  }
}
BENCHMARK(BM_SetQuestionWithItsFrame)->DenseRange(0, 4);

}  // namespace
