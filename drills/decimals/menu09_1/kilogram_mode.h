#pragma once
// Unit 9_1 level 5, "表し方5": kilograms and grams written as kilograms, 12 kg 345 g as 12.345;
// the level has no hint picture, only the red answer.
//
// Panel: 1/0 the amount.
#include "drills/common/keypad_mode.h"

class CMenu9_1ContentsSceneDifficult2Mode final : public drills::KeypadMode {
 public:
  CMenu9_1ContentsSceneDifficult2Mode();

  int m_nkgNumber = 0;
  int m_ngNumber = 0;  // 111 to 999 without a zero digit

  void CrateQuestion() override;

 protected:
  void WriteQuestion() override;
  std::string AnswerText(int) const override { return std::to_string(m_nkgNumber) + "." + std::to_string(m_ngNumber); }
};
