#pragma once
// Unit 9_1 level 3, "表し方3": the value of a pointer on a number line from a.b to the next tenth
// with a mark every hundredth, 3.47 say; the entry holds eight characters.
//
// Panel: 1/0 the number line: 0 the left label, 1 the right label, 2 the pointer (the line runs
// from x -250 to 250 with a mark every 50); 1/1 the hint picture.
#include "drills/common/keypad_mode.h"

class CMenu9_1ContentsSceneDifficultMode final : public drills::KeypadMode {
 public:
  CMenu9_1ContentsSceneDifficultMode();

  int m_n100Number = 0;     // the ones digit
  int m_n10Number = 0;      // the tenths digit
  int m_n1Number = 0;       // the hundredths digit
  int m_nAnswerNumber = 0;  // the value in hundredths

  void CrateQuestion() override;

 protected:
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override;
};
