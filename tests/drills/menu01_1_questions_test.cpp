// The questions of unit 1_1 as data: the kanji texts of levels 1 and 2, the place layouts of
// level 3, and the factors and worked rows of the column multiplication of levels 4 to 6.
#include <gtest/gtest.h>

#include <set>

#include "drills/numbers/menu01_1/column_multiplication.h"
#include "drills/numbers/menu01_1/place_value.h"
#include "engine/platform/random.h"

namespace drills::menu01_1 {
namespace {

// Digits come highest place first. The words for thousand, hundred and ten repeat in each group of
// four, a group's last digit takes the group's own word, and the final digit takes none.
TEST(Menu01_1Text, ReadsEveryDigitWithTheWordOfItsPlace) {
  const std::string k = "<color=#468038>千</color>", h = "<color=#7E2DAE>百</color>", t = "<color=#437EC3>十</color>";
  EXPECT_EQ(LargeNumberText({5, 3, 2, 4, 6, 7, 8, 9, 2, 3, 4, 5}, TwelvePlaceWords()),
            "五" + k + "三" + h + "二" + t + "四<color=#AD2D2D>億</color>六" + k + "七" + h + "八" + t +
                "九<color=#468038>万</color>二" + k + "三" + h + "四" + t + "五");
  // Sixteen digits break into two lines of eight after 億. That word has another colour here than
  // in the twelve-place list, so the two lists can't stand in for each other.
  EXPECT_EQ(LargeNumberText({9, 8, 7, 6, 5, 4, 3, 2, 2, 3, 4, 5, 6, 7, 8, 9}, SixteenPlaceWords()),
            "九" + k + "八" + h + "七" + t + "六<color=#DE76B9>兆</color>五" + k + "四" + h + "三" + t +
                "二<color=#897322>億</color>\r\n二" + k + "三" + h + "四" + t + "五<color=#468038>万</color>六" + k +
                "七" + h + "八" + t + "九");
  LargeNumberWords dropped;
  EXPECT_EQ(LargeNumberText({5, 3}, dropped), "") << "dropped lists write nothing";
}

struct ShiftCase {
  int type, s;
  int answerFirst;
};

// The question starts at cell 4 - s. Types 0 and 1 move it two cells and one cell to the left,
// types 2 and 3 one and two to the right: type 3 with s = -2 starts at 6 and its answer at 8.
TEST(Menu01_1Shift, PutsTheQuestionAndTheAnswerInTheirPlaces) {
  const ShiftCase cases[] = {{0, 2, 0}, {1, 0, 3}, {2, -1, 6}, {3, -2, 8}, {0, -2, 4}, {3, 2, 4}};
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "type " << c.type << ", s " << c.s);
    EXPECT_EQ(AnswerFirstCell(c.type, c.s), c.answerFirst);
    // Cells before the number stay empty, while those after it are filled with zeros to the end.
    const auto answer = PlaceCells(47, c.answerFirst);
    for (int cell = 0; cell < kPlaceCells; ++cell) {
      const char* expected = cell < c.answerFirst        ? ""
                             : cell == c.answerFirst     ? "4"
                             : cell == c.answerFirst + 1 ? "7"
                                                         : "0";
      EXPECT_EQ(answer[cell], expected) << "cell " << cell;
    }
  }
  EXPECT_EQ(QuestionFirstCell(2), 2);
  EXPECT_EQ(QuestionFirstCell(-2), 6);
  // Starting at 14, the second digit lands in cell 15.
  EXPECT_EQ(PlaceCells(99, 14)[15], "9");
}

struct LevelCase {
  const FactorRules* rules;
  int topMin, topMax, bottomMin, bottomMax;
  int productDigits;
  int carryRow;  // the multiplier's digit besides the ones whose row carries in every column
};

// The ranges alone don't fix the product's length: 499 × 299 = 149201 has six digits where the
// first level wants five, and 322 × 303 = 97566 has five where the third wants six. So the length
// is checked on each draw.
TEST(Menu01_1Factors, SeededDrawsKeepEachLevelsRangesDigitsAndCarries) {
  const LevelCase cases[] = {{&kDifficult1Factors, 222, 499, 133, 299, 5, 1},
                             {&kDifficult2Factors, 522, 999, 522, 999, 6, 1},
                             {&kDifficult3Factors, 322, 999, 303, 709, 6, 2}};
  // A fixed seed makes a failing pair come up again on the next run.
  engine::Random source(11);
  EngineDrillRandom random(source);
  for (const LevelCase& c : cases) {
    std::set<int> tops, bottoms;
    for (int i = 0; i < 4000; ++i) {
      const Factors f = DrawFactors(*c.rules, random);
      tops.insert(f.top);
      bottoms.insert(f.bottom);
      ASSERT_EQ(std::to_string(f.top * f.bottom).size(), static_cast<std::size_t>(c.productDigits));
      for (int row : {0, c.carryRow}) {
        // Picks the multiplier's digit for the row, 0 being the ones: for 256, row 1 gives 5. A
        // zero in the top factor would fail the check below too, as its product is under 10.
        const int a = row == 0 ? f.bottom % 10 : row == 1 ? f.bottom / 10 % 10 : f.bottom / 100;
        for (int b : {f.top / 100, f.top / 10 % 10, f.top % 10}) ASSERT_GE(a * b, 10) << f.top << " x " << f.bottom;
      }
      if (c.carryRow == 2) {
        ASSERT_EQ(f.bottom / 10 % 10, 0);
      }
    }
    // The sets are ordered, so their ends are the smallest and largest factors drawn. This shows
    // that no draw leaves the range, not that its bounds are reached.
    EXPECT_GE(*tops.begin(), c.topMin);
    EXPECT_LE(*tops.rbegin(), c.topMax);
    EXPECT_GE(*bottoms.begin(), c.bottomMin);
    EXPECT_LE(*bottoms.rbegin(), c.bottomMax);
  }
}

TEST(Menu01_1Hint, WritesThePartialProductsRightAlignedWithTheirZeros) {
  // Each row keeps the zeros of its place: 347 × 6, 347 × 50 and 347 × 200, then their sum.
  EXPECT_EQ(HintRows({347, 256}), (std::array<int, 4>{2082, 17350, 69400, 88832}));
  using Cells = std::array<std::string, kHintCells>;
  EXPECT_EQ(HintRowCells(2082), (Cells{"", "", "2", "0", "8", "2"}));
  // 999 × 999, the largest product of two three-digit factors, just fills the six cells.
  EXPECT_EQ(HintRowCells(998001), (Cells{"9", "9", "8", "0", "0", "1"}));
  EXPECT_EQ(HintRowCells(HintRows({347, 405})[1]), (Cells{"", "", "", "", "", "0"})) << "level 6's tens row";
  EXPECT_EQ(HintRowCells(1000000), Cells{}) << "seven digits write nothing";
}

}  // namespace
}  // namespace drills::menu01_1
