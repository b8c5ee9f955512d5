// Making questions in every built level (drills::BuiltLevels(), so levels added later are measured
// too): each level's scene opened headless, the level started from its menu, and 1,000 questions
// made through its mode's SetQuestion, a frame between (a child never asks faster, and tweens
// would pile up without frames). Prints per level the median time of one question and the total,
// then the sum over the levels: the whole app's 153 levels should stay within 5 s.
//
//   build/release/bench/question_bench
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "app/system_registry.h"
#include "drills/built_levels.h"
#include "drills/common/drill_mode.h"
#include "engine/testing/harness.h"
#include "framework/level_select_menu.h"
#include "framework/unit_names.h"

namespace {

constexpr int kQuestions = 1000;

// The level's mode, started from the level menu with every level of the unit open; null with a
// message when it cannot be reached.
drills::DrillMode* StartLevel(engine::Harness& h, const framework::UnitDef& unit, int level) {
  for (int n = 2; n <= 9; ++n) h.Settings().SetInt(framework::LevelLockKey(unit, n), 1);
  h.Load(framework::SceneName(unit));
  h.Wait(1.1);
  auto* menu = h.World().FindObject("LevelSelectMenu")->GetComponent<framework::LevelSelectMenu>();
  for (int guard = 0; menu && menu->m_nSelectMenu != level && guard < 9; ++guard) {
    const engine::SceneObject* button = h.World().FindObject(menu->m_nSelectMenu < level ? "NextButton" : "PrevButton");
    if (!button || !h.Tap(button->Path())) break;
    h.Wait(0.75);
  }
  const engine::SceneObject* start = h.World().FindObject("StartButton");
  if (!menu || menu->m_nSelectMenu != level || !start || !h.Tap(start->Path())) {
    std::fprintf(stderr, "level %d of %s cannot be started: %s\n", level, framework::SceneName(unit).c_str(),
                 h.Error().c_str());
    return nullptr;
  }
  h.Wait(0.8);
  engine::SceneObject* panel = h.World().FindObject(framework::ModeName(level));
  return panel ? panel->GetComponent<drills::DrillMode>() : nullptr;
}

}  // namespace

int main() {
  using Clock = std::chrono::steady_clock;
  double sum = 0;
  int measured = 0;
  std::printf("%-36s %6s %12s %10s\n", "level", "made", "median (us)", "total (ms)");
  for (const framework::UnitPanels& built : drills::BuiltLevels()) {
    const framework::UnitDef* unit = framework::FindUnit(built.chapter, built.unit);
    if (!unit) continue;
    for (int level = 1; level <= static_cast<int>(built.levels.size()); ++level) {
      engine::Harness h;
      app::RegisterSystem(h.World());
      drills::DrillMode* mode = StartLevel(h, *unit, level);
      const std::string name = framework::SceneName(*unit) + " " + std::string(framework::ModeName(level));
      if (!mode) {
        std::printf("%-36s %6s\n", name.c_str(), "-");
        continue;
      }
      std::vector<double> us;
      us.reserve(kQuestions);
      for (int i = 0; i < kQuestions; ++i) {
        const auto t0 = Clock::now();
        mode->SetQuestion();
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        h.Frames(1);
      }
      double total = 0;
      for (double t : us) total += t;
      std::nth_element(us.begin(), us.begin() + kQuestions / 2, us.end());
      std::printf("%-36s %6d %12.1f %10.1f\n", name.c_str(), kQuestions, us[kQuestions / 2], total / 1000);
      sum += total / 1000;
      ++measured;
    }
  }
  std::printf("%d levels, %d questions each: %.1f ms in all\n", measured, kQuestions, sum);
  return 0;
}
