// Units 1_1, 7_1 and 7_2: making one question of 7_1 level 5 of each type, its candidate list
// built afresh included (CrateQuestion's work), and one whole question shown on a panel
// (SetQuestion: the draw, the texts, the cells, the tweens of the controls).
#include <benchmark/benchmark.h>

#include "app/system_registry.h"
#include "drills/common/drill_mode.h"
#include "drills/numbers/menu07_1/mixed_operation_expressions.h"
#include "engine/testing/harness.h"

namespace {

// The type asked for first, then the engine's draws.
class TypeDraws final : public drills::DrillRandom {
 public:
  explicit TypeDraws(int type) : m_type(type), m_source(16), m_rest(m_source) {}
  void Restart() { m_first = true; }
  int Inclusive(int lo, int hi) override {
    if (!m_first) return m_rest.Inclusive(lo, hi);
    m_first = false;
    return m_type;
  }

 private:
  int m_type;
  bool m_first = true;
  engine::Random m_source;
  drills::EngineDrillRandom m_rest;
};

void BM_FourNumberQuestion(benchmark::State& state) {
  const int type = static_cast<int>(state.range(0));
  TypeDraws random(type);
  drills::menu07_1::ExpressionNumbers n;
  for (auto _ : state) {
    n.m_nQuestionType = (type + 1) % 6;
    random.Restart();
    drills::menu07_1::CrateFourNumberQuestion(random, n);
    benchmark::DoNotOptimize(n.m_nAnswerNumber);
  }
  state.SetLabel("7_1 level 5, type " + std::to_string(type));
}
BENCHMARK(BM_FourNumberQuestion)->DenseRange(0, 5)->ArgName("type");

struct Level {
  const char* scene;
  const char* mode;
  const char* label;
};
constexpr Level kLevels[] = {
    {"Menu1_1ContentsScene", "EasyMode", "1_1 level 1"},
    {"Menu1_1ContentsScene", "Difficult1Mode", "1_1 level 4"},
    {"Menu7_1ContentsScene", "Difficult2Mode", "7_1 level 5"},
    {"Menu7_2ContentsScene", "Difficult1Mode", "7_2 level 4"},
};

void BM_SetQuestion(benchmark::State& state) {
  const Level& level = kLevels[state.range(0)];
  engine::Harness h;
  app::RegisterSystem(h.World());
  h.Load(level.scene);
  h.Wait(1.1);
  auto& mode = *h.World().FindObject(level.mode)->GetComponent<drills::DrillMode>();
  mode.StartMode();
  for (auto _ : state) {
    mode.SetQuestion();
    // Tweens would pile up without frames; a child never asks faster than one question a frame.
    state.PauseTiming();
    h.Frames(1);
    state.ResumeTiming();
  }
  state.SetLabel(level.label);
}
BENCHMARK(BM_SetQuestion)->DenseRange(0, 3);

}  // namespace
