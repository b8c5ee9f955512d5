#pragma once
// Unit 6_1 level 1 "表し方": which of two neighbouring round thousands a five-digit head count is
// nearer to, chosen from two cards; one button checks and then goes on.
//
//   world.FindObject("EasyMode")->GetComponent<CMenu6_1ContentsSceneEasyMode>();
//
// Panel by child path: 0/0 the question; 1/0 the number line from the lower thousand (x −200) to
// the upper (x 200), its labels at 1/0/0 and 1/0/1, and 1/1 the count's marker, its label at 1/1/0,
// both hidden until the hint; 2/0 "Left" and 2/1 "Right", the two thousands, their texts at child
// 0; 2/2 the frame, collapsed while nothing is chosen; 2/3 the answer mark; 3 "EasyNextButton",
// its caption at 3/0. The count's hundreds digit is 1 or 2 (nearer the lower thousand) or 7 to 9
// (nearer the upper), so it is never near the middle. A check with nothing chosen warns and shakes
// both cards (unless the left one still moves), uncounted; a right choice plays the circle over the
// next question; a wrong one plays the cross (0.8 s, the level's buttons waiting) and then shows
// the line, after which the button goes on without a star. The template never repeats the one
// before, also across a restart.
#include <string>
#include <vector>

#include "drills/common/choice_mode.h"

class CMenu6_1ContentsSceneEasyMode final : public drills::ChoiceMode {
 public:
  CMenu6_1ContentsSceneEasyMode();
  void OnStart() override;
  void DestoryObject() override;
  bool ConfirmRefused() override;
  void MaruBatuAnimationStart(bool bMaru) override;
  // The cross, then the number line.
  void ShowHint() override;

  std::vector<std::string> m_strMondaiBunList;
  std::string m_sprMaru, m_sprBatu;  // the pictures of the marks, loaded by StartMode
  int m_nQuestionType = 0;
  int m_nLeftNumber = 0;
  int m_nRightNumber = 0;
  int m_nQuestionNumber = 0;

 protected:
  void BuildLists() override;
  void CrateQuestion() override;
  void SetHintShown(bool shown) override;
};
