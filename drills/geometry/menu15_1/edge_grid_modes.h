#pragma once
// Unit 15_1 levels 5 "<size=42>面や辺の垂直・平行</size>" and 6 "位置の表し方": selecting every edge
// of the cuboid ABCD-EFGH that is perpendicular or parallel to an edge or to face 「あ」, and
// giving a marker's place on a grid as 横 and たて.
//
//   drills::menu15_1::BuildDifficult3ModePanel(world, canvas);   // level 6's panel, in menu15_1_panels.cpp
//
// Level 5's panel: 0/0 the question; 1 the cuboid; 2/0 to 2/11 the edge buttons "AnswerText1" to
// "AnswerText12" (each an image with its name at child 0), which turn on and off; 3
// "Difficult2NextButton" (caption 3/0). The selection is judged as a set, in any order; a wrong
// one (also with nothing selected) stays selected, and the third shows exactly the answer's edges
// coloured, with nothing selected.
// Level 6's panel: 1/0 the grid, its child 12 the marker; 2/0 "YokoText", 2/1 "TateText" (texts
// at child 0) and the frame 2/2; 3 the keys, 4 the next button. A digit fills the selected field
// and selects the other; the selection stays across questions. 横 never repeats its previous
// value, nor たて its own. The unit's last level.
#include <array>
#include <string>
#include <vector>

#include "drills/common/drill_mode.h"
#include "drills/common/keypad_mode.h"

class CMenu15_1ContentsSceneDifficult2Mode final : public drills::DrillMode {
 public:
  void DestoryObject() override { m_strMondaiList.clear(); }
  void CrateQuestion() override;
  void ChangeButtonColor(int nButtonNumber);
  bool CheckAnswer() const override;
  // Nothing selected is an answer too; a wrong selection stays.
  bool IsEntryComplete() const override { return true; }
  void ResetEntry() override {}
  void SetSelectNumber(int nNumber) override { ChangeButtonColor(nNumber); }
  void SetAnswerText(const std::string&) override {}

  std::vector<std::string> m_strMondaiList;
  std::array<int, 12> m_nSelectLIst{};
  int m_nMondaiNumber = 0;

 protected:
  void BuildLists() override;
  void WriteQuestion() override;
  // Every edge off.
  void StartEntry() override;
  // Exactly the answer's edges on.
  void ShowAnswer() override;
  // The check button's caption: "かくにん" while answering, "つぎへ" at the hint.
  void ShowControls(bool answering) override;

 private:
  void Colour(int button, bool on);
};

class CMenu15_1ContentsSceneDifficult3Mode final : public drills::KeypadMode {
 public:
  CMenu15_1ContentsSceneDifficult3Mode();

  int m_nYokoPosition = 0;
  int m_nTatePosition = 0;

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  std::string AnswerText(int cell) const override;
};

namespace drills::menu15_1 {

struct EdgeQuestion {
  const char* text;
  std::vector<int> answer;  // the edge buttons, ascending
};
extern const std::array<EdgeQuestion, 4> kEdgeQuestions;

}  // namespace drills::menu15_1
