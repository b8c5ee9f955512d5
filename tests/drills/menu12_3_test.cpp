// Unit 12_3: the question and long division of the example row (4, 35), and the base that never
// repeats.
#include <gtest/gtest.h>

#include "drills/decimals/menu12_3/menu12_3_levels.h"
#include "drills/decimals/menu12_3/multiple_table.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

TEST(Menu12_3, QuestionAndLongDivisionOfFourteenByFour) {
  tests::DrillLevel level(12, 3, 1, {1});  // row 1: base 4, 3.5
  EXPECT_EQ(level.TextAt({0, 0}), "14kgは 4kgのなん倍でしょう");
  EXPECT_EQ(level.TextAt({1, 0, 0}), "4");
  EXPECT_EQ(level.TextAt({1, 0, 1}), "14.0");
  EXPECT_EQ(level.TextAt({1, 1, 0}), "12<color=#ffffff>.0</color>");
  EXPECT_EQ(level.TextAt({1, 1, 2}), "2<color=#ffffff>.</color>0");
  EXPECT_EQ(level.TextAt({1, 1, 3}), "2<color=#ffffff>.</color>0");
  EXPECT_EQ(level.TextAt({1, 1, 6}), "3.5");
  EXPECT_EQ(level.ScaleAt({1, 0}) + level.ScaleAt({1, 1}), 0);
  level.AnswerWrongThrice("3");
  EXPECT_EQ(level.ScaleAt({1, 0}) + level.ScaleAt({1, 1}), 2);
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>3.5</color>");

  tests::DrillLevel litres(12, 3, 2, {56});  // 76 is 9.5 times 8
  EXPECT_EQ(litres.TextAt({0, 0}), "76Lは 8Lのなん倍でしょう");
}

// The draw of a level without its panel.
class MultipleDraws : public drills::MultipleMode {
 public:
  MultipleDraws() : MultipleMode(drills::menu12_3::kEasyLevel) { BuildLists(); }
  // The row taken after a question of base `previous` (0: none yet) with `draws` scripted.
  drills::QuestionRow Next(int previous, std::vector<int> draws) {
    m_mRightNumber = drills::Decimal(previous);
    UseRandom(std::make_unique<drills::ScriptedDrillRandom>(std::move(draws)));
    CrateQuestion();
    return {static_cast<int>(m_mRightNumber.Coefficient()), static_cast<int>(m_mAnswerNumber.Coefficient())};
  }
};

TEST(Menu12_3, ARowOfTheLastBaseIsDrawnAgainAndAnyOtherIsTaken) {
  const auto rows = drills::menu12_3::MultipleTable().Rows();
  MultipleDraws probe;
  for (int previous : {0, 4, 5, 6, 8})
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
      const int other = previous == 8 ? 0 : 56;  // a row of base 4 or 8
      const drills::QuestionRow expected = rows[r][0] == previous ? rows[other] : rows[r];
      EXPECT_EQ(probe.Next(previous, {r, other}), expected) << "row " << r << " after base " << previous;
    }
}

}  // namespace
