#pragma once
// A running drill level of any unit with its draws forced, driven through its panel's buttons.
//
//   tests::DrillLevel level(4, 1, 3, {2, 6, 4});   // unit 4_1 level 3 opens on template 2, 240 ÷ 6
//   level.Type("40");
//   level.Tap("KakuninnButton");
#include <memory>
#include <string>
#include <vector>

#include "drills/common/drill_mode.h"
#include "drills/common/scripted_drill_random.h"
#include "framework/unit_names.h"
#include "tests/support/practice_harness.h"

namespace tests {

class DrillLevel {
 public:
  // `stars`: the level's stars stored before it opens.
  DrillLevel(int chapter, int unit, int level, std::vector<int> draws, int stars = 0) : m_level(level) {
    const std::string prefix = framework::KeyPrefix(*framework::FindUnit(chapter, unit));
    m_prefix = prefix;
    for (int l = 1; l < level; ++l) p.h.Settings().SetInt(prefix + "_" + std::to_string(l) + "_Unlock", 1);
    if (stars > 0) p.h.Settings().SetInt(prefix + "_" + std::to_string(level) + "_Unlock_Count", stars);
    p.Open(chapter, unit);
    Script(std::move(draws));
    p.StartLevel(level);
  }

  // Replaces the draws still to come.
  void Script(std::vector<int> draws) {
    auto random = std::make_unique<drills::ScriptedDrillRandom>(std::move(draws));
    m_draws = random.get();
    Mode().UseRandom(std::move(random));
  }
  drills::DrillMode& Mode() { return *p.Panel(m_level)->GetComponent<drills::DrillMode>(); }
  template <class M>
  M& ModeAs() {
    return *p.Panel(m_level)->GetComponent<M>();
  }
  std::string Path(const std::string& name) {
    engine::SceneObject* found = nullptr;
    p.Panel(m_level)->Walk([&](engine::SceneObject& o) {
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
  engine::SceneObject* ObjectAt(std::initializer_list<int> path) {
    engine::SceneObject* o = p.Panel(m_level);
    for (int i : path) o = o ? o->Child(i) : nullptr;
    return o;
  }
  std::string TextAt(std::initializer_list<int> path) { return p.h.TextOf(ObjectAt(path)->Path()); }
  float ScaleAt(std::initializer_list<int> path) { return ObjectAt(path)->LocalScale().x; }
  int Stars() { return p.h.Settings().GetInt(m_prefix + "_" + std::to_string(m_level) + "_Unlock_Count"); }
  // Answers wrong three times (with `wrong` typed each time): the hint shows.
  void AnswerWrongThrice(const std::string& wrong) {
    for (int i = 0; i < 3; ++i) {
      Type(wrong);
      Tap("KakuninnButton");
    }
    p.h.Wait(0.2);
  }

  PracticeHarness p;
  drills::ScriptedDrillRandom* m_draws = nullptr;  // not owned: the mode owns its draw source

 protected:
  int m_level;
  std::string m_prefix;
};

}  // namespace tests
