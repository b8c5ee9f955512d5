#pragma once
// Unit 3_1 levels 4 "角の大きさ1" and 5 "角の大きさ2", typed on a keypad: the size of one of five
// fixed angle pictures (90°, 180°, 360°, 180°, 60°), and the missing angle among two or three
// angles on a straight line or three angles around a point.
//
//   drills::menu03_1::BuildDifficult2ModePanel(world, canvas);   // level 5's panel, in menu03_1_panels.cpp
//
// Level 4's panel: 1/0 to 1/4 the pictures; level 5's: 1/0 to 1/2 the figures, each with its
// sectors, rays and texts as the level places them (fills and rotations at once, the given angles
// followed by "°"). Both: 2/0/0 the answer; 3 the keys; 4 the next button. The figure never
// repeats the previous question's, also across a restart of the level; it starts at 0, so level
// 4 never opens on the right angle and level 5 never on two angles on a line. Their hints write
// the answer plainly.
#include <vector>

#include "drills/common/keypad_mode.h"

class CMenu3_1ContentsSceneDifficult1Mode final : public drills::KeypadMode {
 public:
  CMenu3_1ContentsSceneDifficult1Mode();
  void DestoryObject() override { m_nAnswerList.clear(); }

  int m_nQuestionType = 0;
  std::vector<int> m_nAnswerList;

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  std::string AnswerText(int) const override;

 private:
  int m_nAnswer = 0;  // the shown picture's size, kept for a press that completes after the clean-up
};

class CMenu3_1ContentsSceneDifficult2Mode final : public drills::KeypadMode {
 public:
  CMenu3_1ContentsSceneDifficult2Mode();

  int m_nQuestionType = 0;
  int m_nAnswerKakudo = 0;
  // The given angles of the question: g or a, and b.
  int m_nFirst = 0, m_nSecond = 0;

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  std::string AnswerText(int) const override;
};
