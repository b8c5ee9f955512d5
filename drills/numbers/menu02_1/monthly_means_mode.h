#pragma once
// Unit 2_1 levels 2 "折れ線グラフ2" and 3 "折れ線グラフ3": the child plots a year's monthly mean
// temperatures of Tokyo (level 3: and Sydney) from the table above the graph, choosing a month
// with Left and Right and holding Up or Down to move its point a degree every 0.1 s. One class
// over two rows.
//
//   using CMenu2_1ContentsSceneNomalMode = drills::LevelMode<drills::menu02_1::MonthlyMeansMode, kNomalLevel>;
//
// Panel by child path: 0/0 the question; 1/0/0 Tokyo's point container (1/0/1 Sydney's), points
// 0..11 and the line at child 12; 1/1 and 1/2 level 3's line selectors; 2/0 the table's labels
// (level 2: 2/0/m; level 3: 2/0/0/m Tokyo, 2/0/1/m Sydney); 3/0 the month frame; 4 the check/next
// button, its caption at 4/0. An entry v stands for v + 5 °C (0..26); its point stands at
// v × 15 − 196.
//
// Holding: the dispatch of Up or Down (0.2 s after the press) sets the hold and takes one step; a
// step is refused while the point still moves or once the hold has ended, and each step's end
// starts the next, with the month and the line selected then. A release ends the hold 0.15 s
// later, so the step under way is the last; a key released before its dispatch gets exactly one
// step. Showing the graph anew (a question, the hint) and leaving the level end the hold and stop
// the points first, so no point keeps moving to an old value and no step runs on dropped entries.
#include <array>
#include <string>
#include <vector>

#include "drills/common/drill_mode.h"

namespace drills::menu02_1 {

struct MonthlyMeansLevel {
  int lines;             // 1 Tokyo; 2 Tokyo and Sydney
  const char* question;  // after the year
  const char* degree;    // after each value of the table
};

// The level keys' actions.
enum GraphKey { kLeftKey, kRightKey, kUpKey, kDownKey, kTokyoKey, kSydneyKey };

using YearTable = std::vector<std::array<int, 12>>;

class MonthlyMeansMode : public DrillMode {
 public:
  explicit MonthlyMeansMode(const MonthlyMeansLevel& level) : m_level(&level) {}

  void OnStart() override;
  void DestoryObject() override;
  bool IsEntryComplete() const override { return true; }
  // Every entry plus 5 is its month's value, for each line.
  bool CheckAnswer() const override;
  // A wrong check leaves the points where the child put them.
  void ResetEntry() override {}
  void SetAnswerText(const std::string&) override {}
  void SetSelectNumber(int nNumber) override { SetWakuPostion(nNumber); }
  void LevelKeyPressed(int action) override;
  void LevelKeyReleased(int action, bool beforeItsAction) override;

  void CrateQuestion() override;
  void SetMonthData();
  // True puts every point at entry 0; false at its table value (the hint).
  void SetGraph(bool bInit);
  void SetTosi(bool bTokyo);
  // 0 a month left, 1 a month right, 2 a step up, 3 a step down.
  void WakuButtonEvent(int nEventNumber);
  void MoveWaku();
  void SetWakuPostion(int nNumber);

  YearTable m_nTokyotemp;
  YearTable m_nSydneytemp;
  std::vector<int> m_nTAnswerNumberList;  // level 2's m_nAnswerNumberList
  std::vector<int> m_nSAnswerNumberList;
  int m_nType = 0;
  int m_nSelectPostion = 0;
  bool m_bSelectedTokyo = true;
  bool m_bMouseDown = false;

 protected:
  // The lines shown, the year tables and the entries made.
  void BuildLists() override;
  // The question and the table.
  void WriteQuestion() override;
  // Every point at entry 0 on the month frame's first month, Tokyo's line selected.
  void StartEntry() override;
  void ShowAnswer() override { SetGraph(false); }
  // The check button's caption: "かくにん" while answering, "つぎへ" at the hint.
  void ShowControls(bool answering) override;
  bool ErasesDrawingAtHint() const override { return true; }

 private:
  engine::SceneObject* Container(int line) const;
  void Step(bool up);
  void StopHold();

  const MonthlyMeansLevel* m_level;  // not owned: a static row
};

}  // namespace drills::menu02_1
