#pragma once
// Unit 14_1, "変わり方": a two-row table of two quantities that change together, and the child
// states the rule that links the rows by choosing an operator and typing a number. Level 1
// "変わり方調べ1" rectangles from a string of 2n cm (top 1..n − 1, bottom n − 1..1, "＋" n), level 2
// "変わり方調べ2" ages (bottom 10..16, top n more, "－" n), level 3 "変わり方調べ3" pencils at n yen
// (top 1..7, bottom n times as many, "×" n). One class over three rows.
//
//   using CMenu14_1ContentsSceneEasyMode = drills::LevelMode<drills::menu14_1::ChangeTableMode, kEasyLevel>;
//
// Panel by child path: 0/0 the question (levels 1 and 3); 1/0/1 the column container, its child 0
// the template column (0 the top cell, 1 the bottom cell), every further column a copy of it; 2
// the answer sentence with the operator cell and the number cell (each a text at child 0 of its
// slot); 3 the operator area, shaken when the child confirms without an operator; 4 the keys and
// "KakuninnButton"; 5 the next button. With C columns and a = 430 / C, column c stands at
// (c × a − 140, 147.5) and its cells at (a / 2, ±40), so the columns share the width 430 from
// x −140 whatever their number; a new question removes every copy first, so the container always
// holds exactly C columns. n never repeats the one before, also across a restart (0 when the
// scene loads, outside every range).
#include <string>

#include "drills/common/keypad_mode.h"

namespace drills::menu14_1 {

struct ChangeTableLevel {
  int (*draw)(DrillRandom& random, int previous);  // n
  int (*columns)(int n);
  int (*top)(int column, int n);
  int (*bottom)(int column, int n);
  int rightOperator;     // 0 "＋", 1 "－", 2 "×", 3 "÷"
  const char* question;  // with "1Num1" for `questionNumber(n)`; null: the scene's own text
  int questionFactor;    // the question's number is n times this
  int digits;            // 1: every key replaces
  bool numberFirst;      // the number cell stands before the operator cell in the sentence
};

class ChangeTableMode : public KeypadMode {
 public:
  explicit ChangeTableMode(const ChangeTableLevel& level);

  void OnStart() override;
  void DestoryObject() override {}
  // Stores the operator and writes its sign into the operator cell.
  void SetSelectKigo(int nNumber);
  bool CheckAnswer() const override;
  // A first or second wrong answer empties both cells: the operator is chosen again.
  void ResetEntry() override;
  void LevelKeyPressed(int action) override { SetSelectKigo(action); }
  // A confirm without an operator sounds the warning and shakes the operator area (unless it
  // still shakes), uncounted.
  bool ConfirmRefused() override;

  int m_nAnswerNumber = 0;  // n
  int m_nSelectNumber = 0;  // −1 none, 0 plus, 1 minus, 2 times, 3 divided by

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override;

 private:
  void LayColumns();
  void SetOperatorText(const std::string& sign);

  const ChangeTableLevel* m_level;  // not owned: a static row
};

}  // namespace drills::menu14_1
