#pragma once
// Unit 13_1 level 1 "表し方1": a tape 1 m long is cut into 5 to 9 equal parts and some of them
// are coloured; the child writes the coloured length as a fraction, the denominator first. The
// hint counts the parts under the tape.
//
//   drills::menu13_1::BuildEasyModePanel(world, canvas);   // level 1's panel, in menu13_1_panels.cpp
//
// Panel by child index: 1/0 the tape (tick_scale.h): its label group holds at 0/0 the "0" under
// the left end and at 3/0 the number of parts under the right end, both shown with the hint; the
// template tick's label reads "1" (the first part), the copies' labels the later parts, all shown
// with the hint. 2 the numerator and denominator cells ("Bunshi", "Bunmo") and the frame; 3 the
// confirm button with the keys and the eraser; 4 the next button. The denominator never repeats
// the previous question's, also across a restart of the level.
#include "drills/common/keypad_mode.h"

class CMenu13_1ContentsSceneEasyMode final : public drills::KeypadMode {
 public:
  CMenu13_1ContentsSceneEasyMode();

  int m_nBunsi = 0;  // the coloured parts
  int m_nBunmo = 0;  // the parts of the tape; also the previous one for the next draw

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int cell) const override;
};
