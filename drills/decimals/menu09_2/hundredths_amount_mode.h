#pragma once
// Unit 9_2 level 2, "しくみ2": how many 0.01 make an amount from 0.01 to 2.99 (1.5 is 150 of
// them); never the same amount twice in a row. The count is typed without a point.
//
// Panel: 1/0 the amount; 1/1 the line "こたえは" and the red count, hidden until the hint.
#include "drills/common/keypad_mode.h"

class CMenu9_2ContentsSceneNomalMode final : public drills::KeypadMode {
 public:
  CMenu9_2ContentsSceneNomalMode();

  int m_nAnswerNumber = 0;  // the count of 0.01; also the previous one for the next draw

  void CrateQuestion() override;

 protected:
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override { return std::to_string(m_nAnswerNumber); }
};
