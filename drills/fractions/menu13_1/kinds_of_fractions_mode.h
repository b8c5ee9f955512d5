#pragma once
// Unit 13_1 level 3 "表し方3": a proper fraction, an improper fraction or a mixed number is shown,
// and the child chooses which kind it is (真分数, 仮分数, 帯分数); the first wrong choice shows
// the answer.
//
//   drills::menu13_1::BuildDifficultModePanel(world, canvas);   // level 3's panel, in menu13_1_panels.cpp
//
// Panel by child index: 1/0 the fraction display (its stacked text at 1/0/0); 1/1 the mixed
// display (1/1/0 its fraction part, 1/1/1 its whole part); 2 the three choices and the frame; 3 the
// check button. The kind never repeats the previous question's, also across a restart of the
// level, and it starts at 0, so the first question is never a proper fraction.
#include "drills/common/choice_mode.h"

class CMenu13_1ContentsSceneDifficultMode final : public drills::ChoiceMode {
 public:
  CMenu13_1ContentsSceneDifficultMode() : ChoiceMode({.choices = 3}) {}

 protected:
  void CrateQuestion() override;
};
