// Unit 12_2 levels 8 and 9: building their 981-row question table from its rule (done once, at the
// first start of either level), and a whole level start on the built table (the table taken, the
// first question drawn and shown, the stars set).
#include <benchmark/benchmark.h>

#include "app/system_registry.h"
#include "drills/decimals/menu12_2/hundredths_mode.h"
#include "drills/decimals/menu12_2/question_tables.h"
#include "engine/testing/harness.h"

namespace {

void BM_BuildHundredthsTable(benchmark::State& state) {
  for (auto _ : state) {
    const drills::QuestionTable table(drills::menu12_2::kHundredthsSpec);
    benchmark::DoNotOptimize(table.Size());
  }
}
BENCHMARK(BM_BuildHundredthsTable);

void BM_StartMode(benchmark::State& state) {
  engine::Harness h;
  app::RegisterSystem(h.World());
  h.Load("Menu12_2ContentsScene");
  h.Wait(1.1);
  auto& mode = *h.World()
                    .FindObject(state.range(0) == 8 ? "Difficult5Mode" : "Difficult6Mode")
                    ->GetComponent<drills::HundredthsMode>();
  for (auto _ : state) {
    mode.StartMode();
    state.PauseTiming();
    mode.DestoryObject();
    h.Frames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartMode)->Arg(8)->Arg(9)->ArgName("level");

}  // namespace
