#pragma once
// Unit 12_1, "小数のかけ算": a decimal of one or two places times a whole number of one or two
// digits, typed on the chapter-12 keypad; the third wrong answer opens the worked column
// multiplication and writes the product in red.
//
//   using CMenu12_1ContentsSceneEasyMode = drills::LevelMode<drills::ProductMode, drills::menu12_1::kEasyLevel>;
//
// The eight levels are one body over ProductLevel rows: the digit draws of the multiplicand (its
// ones where the level has them, tenths, hundredths) and of the multiplier (one digit, one digit
// of tens, or tens then ones), all drawn again while the product's last place is 0 where the level
// says so, and the level's writer of the question and hint texts. The product keeps the
// multiplicand's places (2.3 x 20 is 46.0): nothing normalises it. Nothing of a question is kept
// for the next, so the same question may come twice in a row.
//
// Panel: 1/0 the question (level 1's row; the column's multiplicand and multiplier), 1/1 the hint;
// in level 8, 0/0 the word problem and 1/0 the hint holding the whole column; 2/0/0 the entry.
#include <array>

#include "drills/common/chapter12_keypad.h"
#include "drills/common/question_table.h"

namespace drills {

class ProductMode;

struct ProductLevel {
  std::array<LoopRange, 3> multiplicandDigits;  // from the highest digit drawn
  int multiplicandDigitCount;
  int places;                                 // of the multiplicand
  std::array<LoopRange, 2> multiplierDigits;  // tens then ones, or the one digit
  int multiplierDigitCount;
  int multiplierScale;        // 10: the one digit counts tens (20, 30, 40, 50)
  bool redrawsZeroLastPlace;  // a product whose last place is 0 is drawn again
  int hintChild;              // the hint under panel child 1
  void (*write)(ProductMode& mode);
};

class ProductMode : public DecimalRowMode<ProductLevel> {
 public:
  explicit ProductMode(const ProductLevel& level) : DecimalRowMode(level) {}

 protected:
  void CrateQuestion() override;
  void WriteQuestion() override { Row().write(*this); }
  void SetHintShown(bool shown) override;
};

}  // namespace drills
