// The answer cells' frame in each of its moves, and the selection a new question keeps or resets.
#include "drills/common/answer_cells.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/ui/text.h"

namespace drills {
namespace {

// Three cells in a row, at different heights and sizes, and the frame over cell 0; the group is
// moved and scaled so that local and world positions differ.
class AnswerCellsTest : public ::testing::Test {
 protected:
  AnswerCellsTest() {
    group.SetAnchoredPosition({100, 50});
    group.SetLocalScale({2, 2, 1});
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& cell = world.CreateUiObject("Cell" + std::to_string(i), &group);
      cell.SetAnchoredPosition({i * 60.0f, i * 10.0f});
      cell.SetSizeDelta({50.0f + i * 10, 60});
      world.CreateUiObject("Text", &cell).AddComponent<engine::Text>();
    }
    frame = &world.CreateUiObject("Waku", &group);
    frame->SetAnchoredPosition({0, -40});
    frame->SetSizeDelta({50, 60});
  }
  void Wait() {
    for (int i = 0; i < 13; ++i) world.Step(1.0 / 60);
  }

  engine::Engine world{{}};
  engine::SceneObject& group = world.CreateUiObject("Answers");
  engine::SceneObject* frame;  // not owned: the group's child after the cells
};

TEST_F(AnswerCellsTest, TheFrameFollowsTheSelectedCellAsItsFamilyMovesIt) {
  struct Case {
    FrameMove move;
    bool followsY;
  };
  for (const Case c : {Case{FrameMove::WorldXY, true}, Case{FrameMove::LocalXY, true}, Case{FrameMove::WorldX, false},
                       Case{FrameMove::LocalX, false}}) {
    SCOPED_TRACE(static_cast<int>(c.move));
    frame->SetAnchoredPosition({0, -40});
    AnswerCells cells(group, 3, c.move);
    cells.Select(2);
    Wait();
    EXPECT_FLOAT_EQ(frame->Position().x, group.Child(2)->Position().x);
    EXPECT_FLOAT_EQ(frame->LocalPosition().y, c.followsY ? 20.0f : -40.0f);
    EXPECT_EQ(frame->RectSize().x, 70);
  }
}

TEST_F(AnswerCellsTest, DigitsReplaceAndMoveOnWhileAFramelessCellOnlyTakesItsDigit) {
  AnswerCells cells(group, 3, FrameMove::LocalX);
  cells.TypeDigit("4");
  cells.TypeDigit("7");
  cells.Select(0);
  cells.TypeDigit("5");
  EXPECT_EQ(cells.Text(0) + cells.Text(1), "57");
  EXPECT_EQ(cells.SelectNumber(), 1);

  AnswerCells single(group, 1, FrameMove::None);
  single.TypeDigit("3");
  single.TypeDigit("8");
  Wait();
  EXPECT_EQ(single.Text(0), "8");
  EXPECT_EQ(single.SelectNumber(), 0);
  EXPECT_FLOAT_EQ(frame->LocalPosition().y, -40) << "a cell without frame moved the next object";
}

TEST_F(AnswerCellsTest, ANewQuestionEmptiesTheCellsAndKeepsOrResetsTheSelection) {
  AnswerCells reset(group, 3, FrameMove::WorldX, SelectionAtNewQuestion::BackToFirst);
  AnswerCells kept(group, 3, FrameMove::WorldX, SelectionAtNewQuestion::Kept);
  for (AnswerCells* cells : {&reset, &kept}) {
    cells->Select(1);
    cells->TypeDigit("6");
    cells->StartQuestion();
    Wait();
    EXPECT_EQ(cells->Text(1), "");
  }
  EXPECT_EQ(reset.SelectNumber(), 0);
  EXPECT_EQ(kept.SelectNumber(), 2);
  EXPECT_FLOAT_EQ(frame->Position().x, group.Child(2)->Position().x) << "the kept selection's frame moved";
}

TEST_F(AnswerCellsTest, AnEntryCycleSaysPerCellHowADigitFillsItAndWhereTheSelectionGoes) {
  // Cell 0 takes one digit and hands on to 2; cell 2 takes up to two digits and hands back to 0
  // only after the second; cell 1 is left out of the cycle.
  constexpr CellEntry kCycle[] = {{{0}, 2}, {{0}, 0}, {{2, true}, 0}};
  AnswerCells cells(group, 3, FrameMove::LocalXY, SelectionAtNewQuestion::BackToFirst, -1, {2, kCycle});
  cells.StartQuestion();
  EXPECT_EQ(cells.SelectNumber(), 2) << "a new question starts on the cycle's first cell";
  struct Step {
    const char* digit;
    const char* cell0;
    const char* cell2;
    int selected;
  };
  const Step steps[] = {{"0", "", "0", 2},  {"5", "", "5", 2},   {"7", "", "57", 0}, {"1", "1", "57", 2},
                        {"2", "1", "2", 2}, {"3", "1", "23", 0}, {"4", "4", "23", 2}};
  for (const Step& step : steps) {
    cells.TypeDigit(step.digit);
    EXPECT_EQ(cells.Text(0), step.cell0) << "after " << step.digit;
    EXPECT_EQ(cells.Text(2), step.cell2) << "after " << step.digit;
    EXPECT_EQ(cells.SelectNumber(), step.selected) << "after " << step.digit;
  }
  cells.SetText(2, "<color=#ff0000>12</color>");
  cells.TypeDigit("6");
  EXPECT_EQ(cells.Text(2), "6") << "a coloured answer is replaced, never extended";
}

}  // namespace
}  // namespace drills
