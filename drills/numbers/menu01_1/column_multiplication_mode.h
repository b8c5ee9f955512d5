#pragma once
// Unit 1_1 levels 4 to 6: the column multiplication of three digits by three, the product typed
// on the keypad (up to eight digits). After the third wrong answer the worked rows show, the
// multiplier's digits coloured, and the product stands plain in the entry.
//
//   using CMenu1_1ContentsSceneDifficult1Mode = drills::LevelMode<drills::menu01_1::ColumnMultiplicationMode,
//   kDifficult1Level>;
//
// Panel by child index: 1/1 the factor rows (0 the multiplicand, 1 the multiplier; digit texts at
// 0, 1, 2 for hundreds, tens, ones); 1/2 the hint table, rows 0 to 3 of six digit texts with the
// ones in cell 5, and a last child that is no row; 2/0 the entry, its text at 2/0/0; 3 the confirm
// button with the keys; 4 the next button.
#include "drills/common/keypad_mode.h"
#include "drills/numbers/menu01_1/column_multiplication.h"

namespace drills::menu01_1 {

struct ColumnMultiplicationLevel {
  const FactorRules* rules;
};

class ColumnMultiplicationMode : public KeypadMode {
 public:
  explicit ColumnMultiplicationMode(const ColumnMultiplicationLevel& level);

  void SetQuestionText();
  void SetHintText();
  void SetHintTextInHint(int nCol, int nNumber);

  int m_nTopNumber = 0;
  int m_nBottomNumber = 0;
  int m_nAnswerNumber = 0;

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override;
  void SetHintShown(bool shown) override;
  std::string AnswerText(int) const override;

 private:
  const ColumnMultiplicationLevel* m_level;  // not owned: each level's table is static
};

}  // namespace drills::menu01_1
