#pragma once
// Unit 13_2 level 1 "分数の大きさ1": a fraction such as 3/6 is shown and the child chooses the unit
// fraction (1/2, 1/3 or 1/4) of the same size; a wrong choice shows the answer at once, with no
// sound, and the hint's two number lines.
//
//   drills::menu13_2::BuildEasyModePanel(world, canvas);   // level 1's panel, in menu13_2_panels.cpp
//
// Panel by child index: 1/0 the question fraction; 1/1 and 1/2 the number lines of c/d and a/b
// (number_lines.h), hidden while the child answers; 2 the three choices and the frame; 3 the check
// button. The table of questions is built at each start and dropped on the return to the level
// menu; the row never repeats the previous question's, also across a restart, and starts at 0, so
// the first question is never row 0.
#include <vector>

#include "drills/common/choice_mode.h"
#include "drills/fractions/menu13_2/number_lines.h"

class CMenu13_2ContentsSceneEasyMode final : public drills::ChoiceMode {
 public:
  CMenu13_2ContentsSceneEasyMode() : ChoiceMode({.choices = 3}) {}
  void DestoryObject() override { m_MondaiList.clear(); }

  std::vector<drills::menu13_2::EqualFractions> m_MondaiList;
  int m_nMondaiType = 0;

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void SetHintShown(bool shown) override;
};
