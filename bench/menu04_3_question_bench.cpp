// Making one question of unit 4_3 level 2 with the divisor 8, where only the quotients 122 and 123
// of the 189 candidates pass: the draw with its redraws (CrateQuestion) and the whole question
// shown on the panel (SetQuestion), on the engine's source. "candidates" counts the quotient
// candidates drawn per question.
#include <benchmark/benchmark.h>

#include "app/system_registry.h"
#include "drills/common/long_division_mode.h"
#include "engine/testing/harness.h"

namespace {

// The engine's draws, except that the divisor is always 8; counts the quotient candidates.
class DivisorEight final : public drills::DrillRandom {
 public:
  explicit DivisorEight(engine::Random& source) : m_engine(source) {}
  int Inclusive(int lo, int hi) override {
    if (lo == 2 && hi == 8) return 8;
    if (lo == 111) ++m_candidates;
    return m_engine.Inclusive(lo, hi);
  }
  long Candidates() const { return m_candidates; }

 private:
  drills::EngineDrillRandom m_engine;
  long m_candidates = 0;
};

drills::LongDivisionMode& OpenNomalMode(engine::Harness& h, DivisorEight*& random) {
  app::RegisterSystem(h.World());
  h.Load("Menu4_3ContentsScene");
  h.Wait(1.1);
  auto& mode = *h.World().FindObject("NomalMode")->GetComponent<drills::LongDivisionMode>();
  auto source = std::make_unique<DivisorEight>(h.World().QuestionRandom());
  random = source.get();
  mode.UseRandom(std::move(source));
  return mode;
}

void BM_CrateQuestionDivisorEight(benchmark::State& state) {
  engine::Harness h;
  DivisorEight* random = nullptr;
  drills::LongDivisionMode& mode = OpenNomalMode(h, random);
  for (auto _ : state) {
    mode.m_nWarusuuNumber = 0;  // the divisor before was another
    mode.CrateQuestion();
    benchmark::DoNotOptimize(mode.m_nWarerusuuNumber);
  }
  state.counters["candidates"] =
      benchmark::Counter(static_cast<double>(random->Candidates()) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_CrateQuestionDivisorEight);

void BM_SetQuestionDivisorEight(benchmark::State& state) {
  engine::Harness h;
  DivisorEight* random = nullptr;
  drills::LongDivisionMode& mode = OpenNomalMode(h, random);
  for (auto _ : state) {
    mode.m_nWarusuuNumber = 0;
    mode.SetQuestion();
    // Tweens would pile up without frames; a child never asks faster than one question a frame.
    state.PauseTiming();
    h.Frames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SetQuestionDivisorEight);

}  // namespace
