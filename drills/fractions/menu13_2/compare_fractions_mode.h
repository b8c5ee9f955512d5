#pragma once
// Unit 13_2 level 2 "分数の大きさ2": two fractions with the same numerator and different
// denominators; the child chooses the larger one, and the sign between them follows the choice. A
// wrong choice shows the answer at once, with no sound, and the hint's two number lines.
//
//   drills::menu13_2::BuildNomalModePanel(world, canvas);   // level 2's panel, in menu13_2_panels.cpp
//
// Panel by child index: 1/0 and 1/1 the number lines of the first and the second fraction, hidden
// while the child answers; 1/3 the sign; 2 the two fractions as choices (their texts at 2/0/0 and
// 2/1/0) and the frame; 3 the check button. Neither denominator repeats the one in its place in the
// previous question, also across a restart of the level.
#include "drills/common/choice_mode.h"

class CMenu13_2ContentsSceneNomalMode final : public drills::ChoiceMode {
 public:
  CMenu13_2ContentsSceneNomalMode() : ChoiceMode({.choices = 2}) {}
  void OnStart() override;
  // Also turns the sign: ">" with the first fraction chosen, "<" with the second.
  void SetSelectNumber(int nNumber) override;

  int m_nBunshi = 0;
  int m_nBunmo1 = 0;
  int m_nBunmo2 = 0;

 protected:
  void CrateQuestion() override;
  void SetHintShown(bool shown) override;
};
