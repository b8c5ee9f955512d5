// Answering units 8_2 and 8_3 through their buttons: digits under the frame, the selection a new
// question keeps (8_2) or resets (8_3), the confirm flow, the keys under the hint, word-problem
// templates across restarts.
#include <gtest/gtest.h>

#include "drills/division/menu08_2/menu08_2_levels.h"
#include "drills/division/menu08_3/menu08_3_levels.h"
#include "tests/drills/long_division_grid_fixture.h"

namespace {

namespace u2 = drills::menu08_2;
namespace u3 = drills::menu08_3;
using tests::GridLevel;
using tests::RowIndex;

// Whether the frame stands on `cell` in x, at the height and with the size it had on cell 0.
void ExpectFrameOn(GridLevel& level, int cell, float frameY) {
  level.p.h.Wait(0.2);  // the frame glides for 0.2 s
  // The cells are the first children of this object and the frame follows them, so a cell's number
  // is also its child index.
  const engine::SceneObject& target = *level.Object({2}).Child(cell);
  // Only x is compared with the cell. The height is compared with the one the caller read before
  // any key was pressed, since the frame's y need not equal the cell's.
  EXPECT_FLOAT_EQ(level.Frame().Position().x, target.Position().x) << "cell " << cell;
  EXPECT_FLOAT_EQ(level.Frame().Position().y, frameY) << "the frame left its row";
  EXPECT_EQ(level.Frame().RectSize(), target.RectSize());
}

// Each digit goes into the selected cell and moves the selection on by one, from the last cell
// back to the first. Each case types more digits than there are cells, so the first cell is
// overwritten.
TEST(LongDivisionGridAnswering, DigitsFillTheCellsInTurnAndWrapToTheFirst) {
  struct Case {
    int unit, level;
    std::string digits;
    std::vector<std::string> cells;
    int selected;
  };
  // With four cells, "23209" puts 2, 3, 2, 0 into cells 0 to 3, then 9 over the 2 in cell 0, which
  // leaves cell 1 selected.
  const Case cases[] = {
      {2, 4, "645", {"5", "4"}, 1},              // local x
      {2, 5, "2157", {"7", "1", "5"}, 1},        // local x, the frame after three cells
      {3, 2, "36", {"3", "6"}, 0},               // world x
      {3, 7, "23209", {"9", "3", "2", "0"}, 1},  // world x, the frame after four cells
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.unit) + " " + std::to_string(c.level));
    GridLevel level(c.unit, c.level, {0, 11, 0});
    const float frameY = level.Frame().Position().y;
    level.Type(c.digits);
    EXPECT_EQ(level.Cells(), c.cells);
    EXPECT_EQ(level.Mode().SelectNumber(), c.selected);
    ExpectFrameOn(level, c.selected, frameY);
    // Tapping a cell must select it directly, whatever the typing order. The last cell is furthest
    // from where the typing stopped, so the frame has to glide back over the row.
    const int last = level.Mode().CellCount() - 1;
    ASSERT_TRUE(level.Tap(level.Object({2}).Child(last)->Name()));
    EXPECT_EQ(level.Mode().SelectNumber(), last);
    ExpectFrameOn(level, last, frameY);
  }
}

// 48 x 6 = 288 has a one-digit quotient and no remainder. With one cell the selection wraps onto
// itself, so 6 replaces 3 and the entry is right.
TEST(LongDivisionGridAnswering, ASingleCellTakesTheLastDigitWithoutFrame) {
  GridLevel level(3, 1, {RowIndex(u3::kEasyLevel, {4, 8, 6})});
  level.Type("36");
  EXPECT_EQ(level.Cells(), std::vector<std::string>{"6"});
  ASSERT_TRUE(level.Tap("KakuninnButton"));
  EXPECT_EQ(level.Stars(), 1);
}

// 21 x 25 + 11 = 536, so the right cells are 2, 5, 1, 1. "25" leaves two of them empty: the
// confirm plays the wrong sound but neither counts a mistake nor clears what was typed.
TEST(LongDivisionGridAnswering, AnIncompleteEntryIsNotCountedAndAWrongOneEmptiesTheCellsUnderAStillFrame) {
  GridLevel level(3, 5, {RowIndex(u3::kDifficult2Level, {2, 1, 2, 5}), 11});
  auto& sounds = level.p.h.Sounds();
  level.Type("25");
  level.Tap("KakuninnButton");
  EXPECT_EQ(sounds.PlayCount("Raw/wrong1"), 1);
  EXPECT_EQ(level.Mode().m_nFalseCount, 0);
  EXPECT_EQ(level.Cells(), (std::vector<std::string>{"2", "5", "", ""}));

  const float frameY = level.Frame().Position().y;
  // Typing starts at cell 2 here, so the four digits go into cells 2, 3, 0, 1 and the selection
  // ends on 2 again. The wrong answer then empties the cells without moving it.
  ASSERT_TRUE(level.Tap("Amari1Answer"));
  level.Type("9999");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Mode().m_nFalseCount, 1);
  EXPECT_EQ(level.Cells(), std::vector<std::string>(4));
  EXPECT_EQ(level.Mode().SelectNumber(), 2);
  ExpectFrameOn(level, 2, frameY);
}

TEST(LongDivisionGridAnswering, Unit8_2KeepsTheSelectionForTheNextQuestionAndUnit8_3ResetsIt) {
  // 82 / 13 = 6 r 4: the child taps the remainder cell, types the remainder, then the quotient.
  const int row = RowIndex(u2::kDifficult1Level, {1, 3, 6, 4});
  // The row is scripted twice: once for the opening question and once for the one that follows the
  // right answer.
  GridLevel kept(2, 4, {row, row});
  const float frameY = kept.Frame().Position().y;
  ASSERT_TRUE(kept.Tap("AmariAnswer"));
  // 4 goes into cell 1 and 6 wraps into cell 0, so the selection is back on 1 when the answer is
  // confirmed.
  kept.Type("46");
  ASSERT_TRUE(kept.Tap("KakuninnButton"));
  EXPECT_EQ(kept.Stars(), 1);
  EXPECT_EQ(kept.Mode().SelectNumber(), 1);
  ExpectFrameOn(kept, 1, frameY);
  // Also across a restart of the level: back to the menu and in again.
  kept.p.h.Wait(1.3);
  // Scripted before leaving, so that the draw is ready when the level is entered again.
  kept.Script({row});
  ASSERT_TRUE(kept.p.TapNamed("ModeModoruButton"));
  kept.p.h.Wait(1.0);
  EXPECT_EQ(kept.Mode().Table(), nullptr) << "the table outlived the visit";
  kept.p.StartLevel(4);
  // One digit is enough to tell: it lands in cell 1 only if the selection outlived the visit, and
  // in cell 0 if it was reset.
  kept.Type("4");
  EXPECT_EQ(kept.Cells(), (std::vector<std::string>{"", "4"}));

  // 41 x 3 + 6 = 129. The last two draws, row 0 and remainder 1, belong to the question after the
  // right answer, which is the one that must put the selection back on cell 0.
  GridLevel reset(3, 2, {RowIndex(u3::kNomalLevel, {4, 1, 3}), 6, 0, 1});
  ASSERT_TRUE(reset.Tap("Amari1Answer"));
  reset.Type("63");
  ASSERT_TRUE(reset.Tap("KakuninnButton"));
  EXPECT_EQ(reset.Stars(), 1);
  EXPECT_EQ(reset.Mode().SelectNumber(), 0);
}

TEST(LongDivisionGridAnswering, AQuestionAskedWithoutItsTableLeavesTheShownOneAsItIs) {
  // 82 / 13 = 6 r 4 with one wrong answer counted and a digit typed; then the table is dropped, as
  // on the way back to the level menu.
  GridLevel level(2, 4, {RowIndex(u2::kDifficult1Level, {1, 3, 6, 4})});
  level.Type("11");
  level.Tap("KakuninnButton");
  ASSERT_EQ(level.Mode().m_nFalseCount, 1);
  level.Type("6");
  level.Mode().DestoryObject();
  level.Mode().SetQuestion();
  EXPECT_TRUE(level.p.h.Log().Contains("a question made without its table"));
  EXPECT_EQ(level.At({1, 0, 0}), "8 2");
  EXPECT_EQ(level.Cells(), (std::vector<std::string>{"6", ""}));
  EXPECT_EQ(level.Mode().m_nFalseCount, 1);
}

TEST(LongDivisionGridAnswering, UnderTheHintSelectorsRestAndDigitsTypeOnlyWhereTheKeysStay) {
  struct Case {
    int unit, level;
    bool digitsType;
  };
  for (const Case c : {Case{3, 4, true}, Case{2, 6, true}, Case{3, 3, false}, Case{2, 4, false}}) {
    SCOPED_TRACE(std::to_string(c.unit) + " " + std::to_string(c.level));
    GridLevel level(c.unit, c.level, {0, 4, 1});
    level.AnswerWrongThrice("9999");
    ASSERT_TRUE(level.Mode().m_bShowHint);
    EXPECT_EQ(level.ScaleAt({4}), 1) << "the next button";
    const int selected = level.Mode().SelectNumber();
    const std::vector<std::string> hinted = level.Cells();
    // Picks a cell other than the selected one: 0 gives 1, 1 gives 0, 2 gives 1 and 3 gives 0.
    // Tapping the selected cell would prove nothing.
    level.Tap(level.Object({2}).Child(1 - selected % 2)->Name());
    EXPECT_EQ(level.Mode().SelectNumber(), selected);
    // The tap itself fails where the hint takes the digit keys away. Where they stay, the 7
    // overwrites the hint's digit in the selected cell.
    EXPECT_EQ(level.Tap("7"), c.digitsType) << level.p.h.Error();
    EXPECT_EQ(level.Cell(selected) == "7", c.digitsType);
    if (!c.digitsType) {
      EXPECT_EQ(level.Cells(), hinted);
    }
  }
}

// A template equal to the last one is drawn again. The first question draws row 0, template 0,
// then 3; the second draws row 0, template 3, which is refused, then 2.
TEST(LongDivisionGridAnswering, TheWordProblemOf8_2NeverRepeatsItsTemplateAcrossRestarts) {
  GridLevel level(2, 6, {0, 0, 3, 0, 3, 2});
  EXPECT_EQ(level.Mode().m_nMondaiType, 3) << "template 0 came first";
  level.Mode().SetQuestion();
  EXPECT_EQ(level.Mode().m_nMondaiType, 2);
  const auto ranges = level.m_draws->Ranges();
  EXPECT_EQ(ranges, (std::vector<std::pair<int, int>>{{0, 213}, {0, 7}, {0, 7}, {0, 213}, {0, 7}, {0, 7}}));
  // Template 2 was the last one before leaving, so it is refused on re-entry too and 6 is taken.
  level.Script({0, 2, 6});
  ASSERT_TRUE(level.p.TapNamed("ModeModoruButton"));
  level.p.h.Wait(1.0);
  level.p.StartLevel(6);
  EXPECT_EQ(level.Mode().m_nMondaiType, 6);
  EXPECT_EQ(level.At({0, 0}).rfind("ガムが63こ", 0), 0u) << level.At({0, 0});
}

}  // namespace
