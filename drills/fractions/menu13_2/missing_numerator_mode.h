#pragma once
// Unit 13_2 level 3 "分数の大きさ3": an equality a/b = □/d; the child types the missing numerator
// (one or two digits). The hint shows it in red with the two number lines.
//
//   drills::menu13_2::BuildDifficultModePanel(world, canvas);   // level 3's panel, in menu13_2_panels.cpp
//
// Panel by child index: 1/0 and 1/1 the number lines of c/d and a/b, hidden while the child
// answers; 1/2 the fraction a/b; 1/3 the denominator d; 2/0 the cell; 3 the confirm button with the
// keys, which hide with the hint (a key pressed while they shrink away still types, over the red
// answer); 4 the next button. The table of questions is built at each start and dropped on the
// return to the level menu; the row never repeats the previous question's and starts at 0.
#include <vector>

#include "drills/common/keypad_mode.h"
#include "drills/fractions/menu13_2/number_lines.h"

class CMenu13_2ContentsSceneDifficultMode final : public drills::KeypadMode {
 public:
  CMenu13_2ContentsSceneDifficultMode() : KeypadMode({.cells = 1, .cap = {2, true}, .redAnswer = true}) {}
  void DestoryObject() override { m_MondaiList.clear(); }

  std::vector<drills::menu13_2::EqualFractions> m_MondaiList;
  int m_nMondaiType = 0;
  int m_nAnswerNumber = 0;  // the missing numerator, c of the row

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override;
};
