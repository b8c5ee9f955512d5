#pragma once
// Unit 9_1 level 2, "表し方2": how many 0.01 L make 0.02 L to 0.09 L or 0.12 L to 0.19 L; the
// answer is a count, typed without a point and read as a whole number.
//
// Panel: 1/0 the amount; 1/1 the hint pictures, two 0.1 L measures (the first alone and centred
// below 0.1 L, both side by side from 0.12 L on).
#include "drills/common/keypad_mode.h"

class CMenu9_1ContentsSceneNomalMode final : public drills::KeypadMode {
 public:
  CMenu9_1ContentsSceneNomalMode();

  int m_nAnswerNumber = 0;  // the count of 0.01 L

  void CrateQuestion() override;

 protected:
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override { return std::to_string(m_nAnswerNumber); }
};
