// Answering a unit 4_2 question through its buttons: the cells and the frame, the confirm flow
// from an incomplete entry to the hint, and the next question.
#include <gtest/gtest.h>

#include "shell/managers/congratulation_dialog_manager.h"
#include "tests/drills/long_division_fixture.h"

namespace {

// The frame is the child right after the cells, so its index equals the cell count and moves with
// it when a level has fewer cells.
engine::Vec3 FramePosition(tests::Menu04_2Level& level) {
  return level.p.Panel(2)->Child(2)->Child(level.Mode().CellCount())->Position();
}
engine::Vec3 CellPosition(tests::Menu04_2Level& level, int cell) {
  return level.p.Panel(2)->Child(2)->Child(cell)->Position();
}

// The question 74 ÷ 3 = 24 remainder 2 has three cells: tens, ones and remainder. The selection
// moves on after each digit and wraps, so the 4 of 1234 overwrites the 1 in cell 0 and leaves cell
// 1 selected.
TEST(Menu04_2Answering, DigitsFillTheCellsInTurnUnderTheFrame) {
  tests::Menu04_2Level level(2, {3, 24, 2});
  level.Type("1234");
  EXPECT_EQ(level.Cell(0), "4");
  EXPECT_EQ(level.Cell(1), "2");
  EXPECT_EQ(level.Cell(2), "3");
  EXPECT_EQ(level.Mode().SelectNumber(), 1);
  level.p.h.Wait(0.2);  // the frame glides for 0.2 s
  EXPECT_EQ(FramePosition(level), CellPosition(level, 1));
  ASSERT_TRUE(level.Tap("AmariAnswer"));
  EXPECT_EQ(level.Mode().SelectNumber(), 2);
  level.p.h.Wait(0.2);
  EXPECT_EQ(FramePosition(level), CellPosition(level, 2));
  // Child 3 is the frame here. It takes the size of the selected cell as well as its place.
  EXPECT_EQ(level.p.Panel(2)->Child(2)->Child(3)->RectSize(), level.p.Panel(2)->Child(2)->Child(2)->RectSize());
}

TEST(Menu04_2Answering, CountsOnlyCompleteWrongEntriesAndShowsTheHintAtTheThird) {
  tests::Menu04_2Level level(2, {3, 24, 2, 5, 19, 4});
  auto& sounds = level.p.h.Sounds();
  level.Tap("KakuninnButton");
  // Two digits leave the remainder cell empty. The confirm sounds wrong, as it did with no digits
  // at all, but it neither counts nor clears, so the child can finish the entry.
  level.Type("24");
  level.Tap("KakuninnButton");
  EXPECT_EQ(sounds.PlayCount("Raw/wrong1"), 2);
  EXPECT_EQ(level.Mode().m_nFalseCount, 0) << "an incomplete entry counted";
  EXPECT_EQ(level.Cell(1), "4") << "an incomplete entry was cleared";

  // Starting at the ones, three digits fill cells 1, 2 and 0 and bring the selection back to 1.
  // That makes it visible below that a wrong answer clears the cells without moving the selection.
  ASSERT_TRUE(level.Tap("1KetaAnswer"));
  level.Type("999");  // ones, remainder, then tens
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Mode().m_nFalseCount, 1);
  EXPECT_EQ(level.Cell(0) + level.Cell(1) + level.Cell(2), "");
  EXPECT_EQ(level.Mode().SelectNumber(), 1) << "a wrong answer moved the selection";
  level.Type("999");
  level.Tap("KakuninnButton");
  // After the second counted answer the worked solution must still be hidden.
  EXPECT_EQ(level.ScaleAt({1, 1}), 0);
  level.Type("999");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Mode().m_nFalseCount, 3);
  EXPECT_TRUE(level.Mode().m_bShowHint);
  level.p.h.Wait(0.2);  // the controls shrink in 0.1 s, the next button grows after 0.1 s
  EXPECT_EQ(level.ScaleAt({1, 1}), 1);
  EXPECT_EQ(level.ScaleAt({3}), 0);
  EXPECT_EQ(level.ScaleAt({4}), 1);

  // Under the hint the selectors rest, the digits still type.
  const int selected = level.Mode().SelectNumber();
  level.Tap("AmariAnswer");
  EXPECT_EQ(level.Mode().SelectNumber(), selected);
  level.Tap("7");
  EXPECT_EQ(level.Cell(selected), "7");

  // The last three draws make the next question: 5 × 19 + 4 = 99.
  ASSERT_TRUE(level.Tap("NomalNextButton"));
  EXPECT_EQ(level.At({1, 0, 0}), "9 9");
  EXPECT_EQ(level.At({1, 0, 1}), "5");
  EXPECT_EQ(level.ScaleAt({1, 1}), 0);
  EXPECT_FALSE(level.Mode().m_bShowHint);
  EXPECT_EQ(level.Mode().m_nFalseCount, 0);
  EXPECT_EQ(level.p.h.Settings().GetInt(level.StarKey()), 0) << "the hinted question earned a star";
}

TEST(Menu04_2Answering, ACorrectAnswerSoundsOkEarnsAStarAndMakesTheNextQuestion) {
  tests::Menu04_2Level level(2, {3, 24, 2, 5, 19, 4});
  // The digits fill the tens, ones and remainder in turn, giving 24 remainder 2. The next question
  // is written at once, while typing has to wait until the star's animation ends.
  level.Type("242");
  ASSERT_TRUE(level.Tap("KakuninnButton"));
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/ok"), 1);
  EXPECT_EQ(level.p.h.Settings().GetInt(level.StarKey()), 1);
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/kira"), 2) << "the start's and the star's";
  EXPECT_EQ(level.At({1, 0, 0}), "9 9");
  EXPECT_EQ(level.Cell(0), "");
  EXPECT_TRUE(level.p.Controller().IsAnimation()) << "input waits for the star";
  level.p.h.Wait(1.3);
  level.Type("1");
  EXPECT_EQ(level.Cell(0), "1");
}

TEST(Menu04_2Answering, ACorrectAnswerAfterTheHintEarnsNoStar) {
  // Level 1's hint writes plain digits, which a confirm pressed while it hides can read.
  tests::Menu04_2Level level(1, {4, 24, 3, 15});
  for (int i = 0; i < 3; ++i) {
    level.Type("11");
    level.Tap("KakuninnButton");
  }
  ASSERT_TRUE(level.Mode().m_bShowHint);
  // The field holds the hint's 24 for 96 ÷ 4, so this press is judged right. It sounds ok and goes
  // on to 3 × 15 = 45, but the hint was shown, so the star count stays at 0.
  ASSERT_TRUE(level.p.h.Tap(level.Path("KakuninnButton")));
  level.p.h.Wait(0.25);
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/ok"), 1);
  EXPECT_EQ(level.p.h.Settings().GetInt(level.StarKey()), 0);
  EXPECT_EQ(level.At({1, 0, 0}), "4 5");
}

TEST(Menu04_2Answering, PressesWaitForTheLastOneAndForTheDialog) {
  tests::Menu04_2Level level(2, {3, 24, 2});
  level.p.h.Tap(level.Path("1"));
  // No time passes between the two presses, so the second meets the first still running and is
  // dropped; only the 1 arrives.
  level.p.h.Tap(level.Path("2"));
  level.p.h.Wait(0.25);
  EXPECT_EQ(level.Cell(0), "1");
  EXPECT_EQ(level.Cell(1), "");
  // An open dialog blocks the keys as well: the press of 3 must make neither a click nor a digit.
  CCongratulationDialogManager::Instance()->ShowDialog("すべてクリアしました。");
  level.p.h.Sounds().Clear();
  level.p.h.Tap(level.Path("3"));
  level.p.h.Wait(0.25);
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/click2"), 0);
  EXPECT_EQ(level.Cell(1), "");
}

}  // namespace
