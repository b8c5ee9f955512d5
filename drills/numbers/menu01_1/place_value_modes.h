#pragma once
// The modes of unit 1_1 levels 1 to 3: a number entered digit by digit into a row of place boxes
// under a moving frame, a keypad shape (keypad_mode.h). A digit fills the selected box and the
// frame moves on, from the last box back to box 0; a box pressed selects itself; a wrong answer
// empties the boxes and selects box 0. The third wrong answer writes the answer into the boxes.
//
//   CMenu1_1ContentsSceneEasyMode     twelve places: the number read in kanji with coloured units
//   CMenu1_1ContentsSceneNomalMode    the same with sixteen places
//   CMenu1_1ContentsSceneDifficultMode  a two-digit number along sixteen places, shifted by tens
//
// Panel by child index: 1 the question area; 2 the answer row, boxes 0..n-1 from the highest place
// (each with its text at child 0), another child at n and the frame at n + 1; 3 the confirm button
// with the keys; 4 the next button. The answering controls come back in 0.2 s; at the hint they
// shrink after 0.2 s and the next button grows after 0.3 s, and whatever shows next first stops
// the other's pending tweens, so a confirm inside that window leaves a sound screen.
//
// Levels 1 and 2 write the question text at 1/0; a confirm with an empty box only sounds wrong.
// Level 3 writes its caption at 1/0 (0: the multiplication caption; 1: the division caption
// group, the divisor at 1/0/1/0) and the shown number into the sixteen cells at 1/1 (each with its
// text at child 0); an empty box is an answer like any other, and its eraser empties the selected
// box.
#include <string>
#include <vector>

#include "drills/common/keypad_mode.h"
#include "drills/numbers/menu01_1/place_value.h"

namespace drills::menu01_1 {

struct LargeNumberLevel {
  int boxes;  // 12 or 16
  LargeNumberWords (*words)();
};

// Levels 1 and 2. The question's digits stay until the next question, so a press that completes
// after the child left the level is still judged against the number it answered.
class LargeNumberMode : public KeypadMode {
 public:
  explicit LargeNumberMode(const LargeNumberLevel& level);

  void DestoryObject() override { m_lists = {}; }

  LargeNumberWords m_lists;            // m_strTaniList1, m_strTaniList2, m_strTextNumberList
  std::vector<int> m_nQuestionNumber;  // the digits, highest place first

 protected:
  void BuildLists() override { m_lists = m_level->words(); }
  void CrateQuestion() override;
  void WriteQuestion() override;
  std::string AnswerText(int box) const override;

 private:
  const LargeNumberLevel* m_level;  // not owned: each level's row is static
};

class CMenu1_1ContentsSceneDifficultMode final : public KeypadMode {
 public:
  CMenu1_1ContentsSceneDifficultMode();

  bool IsEntryComplete() const override { return true; }
  void DestoryObject() override {}

  int m_nType = 0;            // 0: 100 times, 1: 10 times, 2: a tenth, 3: a hundredth
  int m_nStartPostion = 0;    // -2..2: the shown number's tens digit stands in cell 4 - s
  int m_nQuestionNumber = 0;  // 11..99 without a 0 digit

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  std::string AnswerText(int box) const override;
};

}  // namespace drills::menu01_1
