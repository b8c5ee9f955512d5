#pragma once
// Unit 2_1 level 1 "折れ線グラフ1": a line graph of one day's temperatures from 8 in the morning to
// 5 in the afternoon, and a question read from it (the temperature at an hour, the highest
// temperature, the hour of the highest), answered on a keypad of two digits.
//
//   world.FindObject("EasyMode")->GetComponent<CMenu2_1ContentsSceneEasyMode>();
//
// Panel by child path: 1/0/0 the point container, points 0..9 (the hours) and the line at child
// 10; 2/0 the question; 3/0/0 the entry, 3/1 the morning/afternoon word, 3/2 the unit word; 4 the
// keypad, "Eraser_Button" and "KakuninnButton"; 5 "EasyNextButton". A point's local x is the
// scene's; its y is (T − 16) × 23.45 − 176 and its z −8, and line vertex k stands on point k's
// world position with z 0. The highest temperature is always at 1 in the afternoon, 30 or 31.
// The question type never repeats the one before, also across a restart (0 when the scene loads,
// so the first question asks for the highest temperature or its hour).
#include <string>
#include <vector>

#include "drills/common/keypad_mode.h"

class CMenu2_1ContentsSceneEasyMode final : public drills::KeypadMode {
 public:
  CMenu2_1ContentsSceneEasyMode();
  void DestoryObject() override;
  // A digit key; for the question of the hour the word beside the entry follows it.
  void SetAnswerText(const std::string& strNumber) override;
  std::string GetGozeGogo(int nNumber) const;
  void SetGozenGogo(int nNumber);
  // The ten points at their temperatures, and the line on them.
  void SetGraph();

  std::vector<int> m_nTimeList;
  std::vector<int> m_nBaseTempList;
  std::vector<int> m_nTempList;
  std::vector<std::string> m_strQuestionTextList;
  int m_nType = 0;
  int m_nQuestionNumber = 0;
  int m_nAnswerNumber = 0;

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override;
};
