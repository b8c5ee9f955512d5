#pragma once
// A harness with the whole app registered, for tests of the practice scenes: opens a unit's scene,
// waits out its opening curtain, and reaches the framework's objects by name.
//
//   tests::PracticeHarness p;
//   p.Open(4, 2);                      // the level menu of unit 4_2, input open
//   ASSERT_TRUE(p.TapNamed("StartButton"));
//   p.h.Wait(0.8);
//
// The scenes the practice scenes leave to are replaced by empty stand-ins that count their loads.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/system_registry.h"
#include "engine/testing/harness.h"
#include "engine/ui/text.h"
#include "framework/level_select_menu.h"
#include "framework/practice_scene_controller.h"
#include "framework/unit_names.h"
#include "framework/unit_table.h"

namespace tests {

class PracticeHarness {
 public:
  PracticeHarness() : PracticeHarness(engine::Harness::Options{}) {}
  // On a screen of another size, for instance.
  explicit PracticeHarness(engine::Harness::Options options) : h(std::move(options)) {
    app::RegisterSystem(h.World());
    for (const char* next : {"SubMenuScene", "MainMenuScene"})
      h.World().RegisterScene(next, [this, next](engine::Engine&) { ++m_loads[next]; });
  }

  // Loads the unit's scene and waits until its opening has ended (1 s and a frame).
  void Open(int chapter, int unit) {
    m_unit = framework::FindUnit(chapter, unit);
    ASSERT_NE(m_unit, nullptr);
    h.Load(framework::SceneName(*m_unit));
    h.Wait(1.0 + engine::Harness::kFrame);
  }

  // Opens the unit with the levels before `level` complete and starts `level`.
  void OpenLevel(int chapter, int unit, int level) {
    const std::string prefix = "Menu" + std::to_string(chapter) + "_" + std::to_string(unit) + "_";
    for (int before = 1; before < level; ++before) h.Settings().SetInt(prefix + std::to_string(before) + "_Unlock", 1);
    Open(chapter, unit);
    StartLevel(level);
  }

  engine::SceneObject* Named(std::string_view name) { return h.World().FindObject(name); }
  std::string PathOf(std::string_view name) {
    engine::SceneObject* o = Named(name);
    return o ? o->Path() : std::string(name);
  }
  bool TapNamed(std::string_view name) { return h.Tap(PathOf(name)); }
  std::string TextNamed(std::string_view name) { return h.TextOf(PathOf(name)); }

  framework::PracticeSceneController& Controller() {
    return *Named("EventScript")->GetComponent<framework::PracticeSceneController>();
  }
  framework::LevelSelectMenu& Menu() { return *Named("LevelSelectMenu")->GetComponent<framework::LevelSelectMenu>(); }
  const framework::UnitDef& Unit() { return *m_unit; }
  // The lock icon of card `level` (child 0 of child 0 of the card).
  engine::SceneObject* LockIcon(int level) {
    return Named("LevelSelectMenuSliderList")->Child(level - 1)->Child(0)->Child(0);
  }
  engine::SceneObject* Panel(int level) { return Named(framework::ModeName(level)); }
  // Slides to card `level` and starts it; the level runs once this returns.
  void StartLevel(int level) {
    while (Menu().m_nSelectMenu != level) {
      ASSERT_TRUE(TapNamed(Menu().m_nSelectMenu < level ? "NextButton" : "PrevButton")) << h.Error();
      h.Wait(0.75);
    }
    ASSERT_TRUE(TapNamed("StartButton")) << h.Error();
    h.Wait(0.75);
  }
  // Opens the unit on level 1 with four stars stored and earns the fifth: the dialog opens.
  void EarnFifthStarOfLevel1(int chapter, int unit) {
    h.Settings().SetInt(framework::KeyPrefix(*framework::FindUnit(chapter, unit)) + "_1_Unlock_Count", 4);
    Open(chapter, unit);
    StartLevel(1);
    Controller().UnlockCheck("次の練習ができるようになりました。");
  }
  int Loads(const std::string& scene) {
    auto it = m_loads.find(scene);
    return it == m_loads.end() ? 0 : it->second;
  }

  engine::Harness h;

 private:
  const framework::UnitDef* m_unit = nullptr;
  std::map<std::string, int> m_loads;
};

}  // namespace tests
