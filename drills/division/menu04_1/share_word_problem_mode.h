#pragma once
// Unit 4_1 level 3, "文章問題": a multiple of ten shared equally among 3 to 8 people or vessels,
// told as a word problem; the child types the share (a multiple of ten, 30 to 70) on the keypad.
//
//   world.FindObject("DifficultMode")->GetComponent<CMenu4_1ContentsSceneDifficultMode>();
//
// Panel: 0/0 the question; 1/0 the hint, its child 0 the division with the share in red; 2/0 the
// answer cell (cap 3), 2/1 the unit word. Template, divisor and share's tens each differ from the
// question before, also across a restart of the level (the fields live as long as the scene).
#include "drills/common/keypad_mode.h"
#include "drills/common/number_forms.h"
#include "drills/common/word_problems.h"

class CMenu4_1ContentsSceneDifficultMode final : public drills::KeypadMode {
 public:
  CMenu4_1ContentsSceneDifficultMode() : KeypadMode({1, {3}, true}) {}

  void DestoryObject() override { m_lists.Drop(); }

  int m_nLeftNumber = 0;    // dividend
  int m_nRightNumber = 0;   // divisor
  int m_nAnswerNumber = 0;  // share
  int m_nQuestionType = 0;
  drills::WordProblemLists m_lists;  // m_strQuestionList and m_strTaniList

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override { return drills::Plain(m_nAnswerNumber); }
};
