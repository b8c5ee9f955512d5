#pragma once
// A running level of unit 4_2 with its questions forced, driven through the panel's buttons.
//
//   Menu04_2Level level(2, {3, 24, 2});   // level 2 opens on 74 ÷ 3
//   level.Type("24");
//   level.Tap("KakuninnButton");
#include <memory>
#include <string>
#include <vector>

#include "drills/common/scripted_drill_random.h"
#include "drills/division/menu04_2/two_digit_division_mode.h"
#include "framework/unit_names.h"
#include "tests/support/practice_harness.h"

namespace tests {

class Menu04_2Level {
 public:
  Menu04_2Level(int level, std::vector<int> draws) : m_level(level) {
    for (int l = 1; l < 4; ++l) p.h.Settings().SetInt("Menu4_2_" + std::to_string(l) + "_Unlock", 1);
    p.Open(4, 2);
    auto random = std::make_unique<drills::ScriptedDrillRandom>(std::move(draws));
    m_draws = random.get();
    Mode().UseRandom(std::move(random));
    p.StartLevel(level);
  }

  drills::TwoDigitDivisionMode& Mode() { return *p.Panel(m_level)->GetComponent<drills::TwoDigitDivisionMode>(); }
  std::string Path(const std::string& name) {
    engine::SceneObject* panel = p.Panel(m_level);
    engine::SceneObject* found = nullptr;
    panel->Walk([&](engine::SceneObject& o) {
      if (!found && o.Name() == name) found = &o;
    });
    return found ? found->Path() : name;
  }
  // Presses a button of the panel and waits until its action has run.
  bool Tap(const std::string& name) {
    const bool hit = p.h.Tap(Path(name));
    p.h.Wait(0.25);
    return hit;
  }
  void Type(const std::string& digits) {
    for (char d : digits) Tap(std::string(1, d));
  }
  std::string Cell(int i) {
    return p.h.TextOf(Path("Answers") + "/" + p.Panel(m_level)->Child(2)->Child(i)->Name() + "/Text");
  }
  std::string At(std::initializer_list<int> path) {
    engine::SceneObject* o = p.Panel(m_level);
    for (int i : path) o = o->Child(i);
    return p.h.TextOf(o->Path());
  }
  float ScaleAt(std::initializer_list<int> path) {
    engine::SceneObject* o = p.Panel(m_level);
    for (int i : path) o = o->Child(i);
    return o->LocalScale().x;
  }
  std::string StarKey() { return "Menu4_2_" + std::to_string(m_level) + "_Unlock_Count"; }

  PracticeHarness p;
  drills::ScriptedDrillRandom* m_draws;  // not owned: the mode owns its draw source

 private:
  int m_level;
};

}  // namespace tests
