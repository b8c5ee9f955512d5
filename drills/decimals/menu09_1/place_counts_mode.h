#pragma once
// Unit 9_1 level 4, "表し方4": the number made of counts of 10 m, 1 m, 0.1 m, 0.01 m and 0.001 m,
// 35.729 say; the hint lists the counts and writes their column in full-width digits.
//
// Panel: 0/0 the question sentence; 1/0 the hint: 0 the list of counts, 1 the column.
#include "drills/common/keypad_mode.h"

class CMenu9_1ContentsSceneDifficult1Mode final : public drills::KeypadMode {
 public:
  CMenu9_1ContentsSceneDifficult1Mode();

  int m_n10Number = 0;
  int m_n1Number = 0;
  int m_n0_1Number = 0;
  int m_n0_01Number = 0;
  int m_n0_001Number = 0;

  void CrateQuestion() override;

 protected:
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override;
};
