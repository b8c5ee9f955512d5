#pragma once
// Unit 9_2 level 1, "しくみ1": nine fixed questions on the places of decimals (what a tenth of 0.1
// is, how many hundredths make 1, ...), one shown at a time and never the one before; the answer
// is compared as written, so 1.0 is wrong for 1.
//
// Panel: 1/0 the nine question objects (sentence and picture), question k at child k; 1/1 the
// hint, a place-value chart. The answers are a fixed table, so nothing is built or dropped.
#include <string>

#include "drills/common/keypad_mode.h"

class CMenu9_2ContentsSceneEasyMode final : public drills::KeypadMode {
 public:
  // The answers of the nine questions, in question order.
  static constexpr const char* m_fKotaeList[] = {"0.01", "0.001", "0.001", "0.1", "1", "10", "1", "10", "1"};

  CMenu9_2ContentsSceneEasyMode();
  void OnStart() override;

  int m_nQuesetionType = 0;  // the question shown; the next one differs

  void CrateQuestion() override;

 protected:
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override { return m_fKotaeList[m_nQuesetionType]; }
};
