#pragma once
// Unit 13_1 level 2 "表し方2": a scale of 2 to 4 whole units, each cut into halves, thirds or
// quarters, with a coloured bar as long as the improper fraction shown beside the answer; the child
// writes the bar's length as a mixed number, the whole number first. The hint labels the ticks up
// to the bar's end: fractions, and whole numbers at whole units.
//
//   drills::menu13_1::BuildNomalModePanel(world, canvas);   // level 2's panel, in menu13_1_panels.cpp
//
// Panel by child index: 1/0 the scale (tick_scale.h): its label group holds at 0/0 the "0" under
// the left end and at 3/0 the number of whole units of the bar, both shown with the hint, and the
// "1m" over each whole unit from child 4 on; each tick holds its label at 0 (the label's fraction
// line at its own child 0) and its whole-unit mark at 1. 2 the answer: numerator, denominator and
// whole-number cells ("Bunshi", "Bunmo", "Da"), the frame, the fraction bar, and at 2/5 the bar's
// length as an improper fraction. The denominator never repeats the previous question's.
#include "drills/common/keypad_mode.h"

class CMenu13_1ContentsSceneNomalMode final : public drills::KeypadMode {
 public:
  CMenu13_1ContentsSceneNomalMode();

  int m_nBunsi = 0;  // the fraction part's numerator
  int m_nBunmo = 0;  // the denominator; also the previous one for the next draw
  int m_nDa = 0;     // the whole number

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int cell) const override;
};
