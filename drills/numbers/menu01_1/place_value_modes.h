#pragma once
// The modes of unit 1_1 levels 1 to 3 on the place boxes.
//
//   CMenu1_1ContentsSceneEasyMode     twelve places: the number read in kanji with coloured units
//   CMenu1_1ContentsSceneNomalMode    the same with sixteen places
//   CMenu1_1ContentsSceneDifficultMode  a two-digit number along sixteen places, shifted by tens
//
// Levels 1 and 2 write the question text at 1/0. Level 3 writes its caption at 1/0 (0: the
// multiplication caption; 1: the division caption group, the divisor at 1/0/1/0) and the shown
// number into the sixteen cells at 1/1 (each with its text at child 0); its eraser empties the
// selected box.
#include <vector>

#include "drills/numbers/menu01_1/place_boxes_mode.h"
#include "drills/numbers/menu01_1/place_value.h"

namespace drills::menu01_1 {

struct LargeNumberLevel {
  PlaceBoxesLevel boxes;
  LargeNumberWords (*words)();
};

// Levels 1 and 2. The question's digits stay until the next question, so a press that completes
// after the child left the level is still judged against the number it answered.
class LargeNumberMode : public PlaceBoxesMode {
 public:
  explicit LargeNumberMode(const LargeNumberLevel& level) : PlaceBoxesMode(level.boxes), m_words(level.words) {}

  void DestoryObject() override { m_lists = {}; }

  LargeNumberWords m_lists;            // m_strTaniList1, m_strTaniList2, m_strTextNumberList
  std::vector<int> m_nQuestionNumber;  // the digits, highest place first

 protected:
  void BuildLists() override { m_lists = m_words(); }
  void CrateQuestion() override;
  void WriteQuestion() override;
  std::string AnswerBox(int box) const override;

 private:
  LargeNumberWords (*m_words)();
};

class CMenu1_1ContentsSceneDifficultMode final : public PlaceBoxesMode {
 public:
  CMenu1_1ContentsSceneDifficultMode();

  void DestoryObject() override {}
  void SetEraserText() override { DelectOneChar(); }
  void DelectOneChar();

  int m_nType = 0;            // 0: 100 times, 1: 10 times, 2: a tenth, 3: a hundredth
  int m_nStartPostion = 0;    // -2..2: the shown number's tens digit stands in cell 4 - s
  int m_nQuestionNumber = 0;  // 11..99 without a 0 digit

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  std::string AnswerBox(int box) const override;
};

}  // namespace drills::menu01_1
