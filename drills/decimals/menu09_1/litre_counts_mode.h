#pragma once
// Unit 9_1 level 1, "表し方1": counts of 0.1 L (and 0.01 L) written as litres, 0.7 or 0.35. The
// kind alternates from question to question, two counts first after the scene opens, and goes on
// across restarts of the level.
//
// Panel: 1/0 the question; 1/1 the hint pictures: 0 a 1 L measure, 1 a 1 L and a 0.1 L measure
// side by side (measures.h).
#include "drills/common/keypad_mode.h"

class CMenu9_1ContentsSceneEasyMode final : public drills::KeypadMode {
 public:
  CMenu9_1ContentsSceneEasyMode();
  void OnStart() override;

  int m_nQuesetionType = 0;  // 0 one count, 1 two counts
  int m_nAnswerNumber = 0;   // the digits after "0."

  void CrateQuestion() override;

 protected:
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override { return "0." + std::to_string(m_nAnswerNumber); }
};
