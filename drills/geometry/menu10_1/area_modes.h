#pragma once
// Unit 10_1, area, on a keypad of up to 4 digits with a backspace: level 1 "面積の表し方" counts the
// squares of one of fifteen pictures; level 2 "面積1" asks a rectangle's or a square's area from
// its sides, or a side from its area (4 templates); level 3 "面積2" asks the area of one of six
// composite figures with sides drawn at random, and its hint shows two or three ways to split it.
// Level 4, the units of area, is in area_units_mode.h.
//
// Panel: level 1 1/0/0 the picture; level 2 0/0 the question, 1/0/t the figures (their labels
// children 0 to 2), 1/1/0 the formula, 2/1 the unit after the answer; level 3 1/0/t the figures
// (the outline at child 0, label i + 1 naming side Li), 1/1 the hint group with its text at
// 1/1/0. All: 2/0/0 the answer, 3 the keys and "KakuninnButton", 4 the next button. The hint
// writes the answer in red; from then on only the next button acts.
// Level 1 never shows the picture it showed last, also across a restart (it starts at 0, so the
// first picture is never picture 1); levels 2 and 3 forget their template or figure at each start.
#include <array>
#include <string>
#include <vector>

#include "drills/common/keypad_mode.h"
#include "drills/geometry/menu10_1/area_figures.h"

class CMenu10_1ContentsSceneEasyMode final : public drills::KeypadMode {
 public:
  CMenu10_1ContentsSceneEasyMode();
  void DestoryObject() override;

  std::vector<std::string> m_sprList;
  std::vector<int> m_nAnswerList;
  int m_nQuestionNumber = 0;

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  std::string AnswerText(int) const override;

 private:
  int m_nAnswer = 0;  // the shown picture's count, kept for a press that completes after the clean-up
};

class CMenu10_1ContentsSceneNomalMode final : public drills::KeypadMode {
 public:
  CMenu10_1ContentsSceneNomalMode();
  void StartMode() override;
  void DestoryObject() override { m_strQuestionList.clear(); }
  void SetMondai();

  std::vector<std::string> m_strQuestionList;
  int m_nNumber1 = 0, m_nNumber2 = 0, m_nNumber3 = 0;
  int m_nQuestionType = -1;

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void WriteQuestion() override;
  std::string AnswerText(int) const override;
};

class CMenu10_1ContentsSceneDifficultMode final : public drills::KeypadMode {
 public:
  CMenu10_1ContentsSceneDifficultMode();
  void StartMode() override;
  void DestoryObject() override { m_nNumberList.clear(); }
  void SetMondai();

  std::vector<int> m_nNumberList;
  int m_nAnswerNumber = 0;
  int m_nQuestionType = -1;

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override;
};

namespace drills::menu10_1 {

inline constexpr int kSquareCounts[15] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 10, 8, 7, 7};
extern const std::array<const char*, 4> kAreaTemplates;
// The hint of figure t with its sides written in.
std::string CompositeHint(int t, const Sides& sides);

}  // namespace drills::menu10_1
