// Units 8_2 and 8_3: building each level's question table (what StartMode does at every start),
// drawing one question from it (CrateQuestion), and the whole question shown on the panel
// (SetQuestion: the draw, the figure and hidden worked solution, the cells and the frame).
#include <benchmark/benchmark.h>

#include "app/system_registry.h"
#include "drills/division/menu08_2/menu08_2_levels.h"
#include "drills/division/menu08_3/menu08_3_levels.h"
#include "engine/testing/harness.h"

namespace {

const drills::LongDivisionLevel* const kLevels[] = {
    &drills::menu08_2::kEasyLevel,       &drills::menu08_2::kNomalLevel,      &drills::menu08_2::kDifficultLevel,
    &drills::menu08_2::kDifficult1Level, &drills::menu08_2::kDifficult2Level, &drills::menu08_2::kDifficult3Level,
    &drills::menu08_3::kEasyLevel,       &drills::menu08_3::kNomalLevel,      &drills::menu08_3::kDifficultLevel,
    &drills::menu08_3::kDifficult1Level, &drills::menu08_3::kDifficult2Level, &drills::menu08_3::kDifficult3Level,
    &drills::menu08_3::kDifficult4Level,
};
const char* const kModes[] = {"EasyMode",       "NomalMode",      "DifficultMode", "Difficult1Mode", "Difficult2Mode",
                              "Difficult3Mode", "EasyMode",       "NomalMode",     "DifficultMode",  "Difficult1Mode",
                              "Difficult2Mode", "Difficult3Mode", "Difficult4Mode"};

void Name(benchmark::State& state) {
  state.SetLabel(std::string(state.range(0) < 6 ? "Menu8_2 " : "Menu8_3 ") + kModes[state.range(0)]);
}

drills::LongDivisionMode& StartLevel(engine::Harness& h, int index) {
  app::RegisterSystem(h.World());
  h.Load(index < 6 ? "Menu8_2ContentsScene" : "Menu8_3ContentsScene");
  h.Wait(1.1);
  auto& mode = *h.World().FindObject(kModes[index])->GetComponent<drills::LongDivisionMode>();
  mode.StartMode();
  return mode;
}

void BM_BuildTable(benchmark::State& state) {
  for (auto _ : state) {
    const drills::QuestionTable table(kLevels[state.range(0)]->table);
    benchmark::DoNotOptimize(table.Size());
  }
  Name(state);
}
BENCHMARK(BM_BuildTable)->DenseRange(0, 12);

void BM_CrateQuestion(benchmark::State& state) {
  engine::Harness h;
  drills::LongDivisionMode& mode = StartLevel(h, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    mode.CrateQuestion();
    benchmark::DoNotOptimize(mode.m_nWarerusuuNumber);
  }
  Name(state);
}
BENCHMARK(BM_CrateQuestion)->DenseRange(0, 12);

void BM_SetQuestion(benchmark::State& state) {
  engine::Harness h;
  drills::LongDivisionMode& mode = StartLevel(h, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    mode.SetQuestion();
    // Tweens would pile up without frames; a child never asks faster than one question a frame.
    state.PauseTiming();
    h.Frames(1);
    state.ResumeTiming();
  }
  Name(state);
}
BENCHMARK(BM_SetQuestion)->DenseRange(0, 12);

}  // namespace
