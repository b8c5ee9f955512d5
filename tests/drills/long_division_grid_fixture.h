#pragma once
// A running long-division grid level of unit 8_2 or 8_3 with its draws forced, driven through
// the panel's buttons.
//
//   tests::GridLevel level(3, 7, {RowIndex(kDifficult4Level, {3, 4, 2, 3}), 20, 1});   // 802 / 34
//   level.Type("2320");
//   level.Tap("KakuninnButton");
#include <memory>
#include <string>
#include <vector>

#include "drills/common/long_division_grid_mode.h"
#include "drills/common/scripted_drill_random.h"
#include "tests/support/practice_harness.h"

namespace tests {

// The index of `row` in the level's table, for a scripted pick of it; -1 when it is not there.
inline int RowIndex(const drills::LongDivisionGridLevel& level, drills::QuestionRow row) {
  const drills::QuestionTable table(level.table);
  for (std::size_t i = 0; i < table.Size(); ++i)
    if (table.Rows()[i] == row) return static_cast<int>(i);
  return -1;
}

class GridLevel {
 public:
  GridLevel(int unit, int level, std::vector<int> draws) : m_unit(unit), m_level(level) {
    for (int l = 1; l < level; ++l) p.h.Settings().SetInt(Key(l) + "_Unlock", 1);
    p.Open(8, unit);
    Script(std::move(draws));
    p.StartLevel(level);
  }

  // The draws of the questions from now on.
  drills::ScriptedDrillRandom& Script(std::vector<int> draws) {
    auto random = std::make_unique<drills::ScriptedDrillRandom>(std::move(draws));
    m_draws = random.get();
    Mode().UseRandom(std::move(random));
    return *m_draws;
  }
  drills::LongDivisionGridMode& Mode() { return *p.Panel(m_level)->GetComponent<drills::LongDivisionGridMode>(); }
  engine::SceneObject& Object(const std::vector<int>& path) {
    engine::SceneObject* o = p.Panel(m_level);
    for (int i : path) o = o->Child(i);
    return *o;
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
  std::string At(const std::vector<int>& path) { return p.h.TextOf(Object(path).Path()); }
  std::string Cell(int i) { return p.h.TextOf(Object({2}).Child(i)->Child(0)->Path()); }
  std::vector<std::string> Cells() {
    std::vector<std::string> out;
    for (int i = 0; i < Mode().CellCount(); ++i) out.push_back(Cell(i));
    return out;
  }
  float ScaleAt(const std::vector<int>& path) { return Object(path).LocalScale().x; }
  engine::SceneObject& Frame() { return *Object({2}).Child(Mode().CellCount()); }
  std::string Key(int level) { return "Menu8_" + std::to_string(m_unit) + "_" + std::to_string(level); }
  int Stars() { return p.h.Settings().GetInt(Key(m_level) + "_Unlock_Count"); }

  PracticeHarness p;
  drills::ScriptedDrillRandom* m_draws = nullptr;  // not owned: the mode owns its draw source

 private:
  int m_unit, m_level;
};

}  // namespace tests
