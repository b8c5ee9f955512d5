// Unit 11_1 through its panels: level 1's places read back against its table over many draws, the
// cells' entry and selection, the marks of wrong checks and the filled-in table, level 2's texts
// and its subject pairs.
#include <gtest/gtest.h>

#include <array>

#include "drills/numbers/menu11_1/menu11_1_levels.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

// Cells are counted from 0 here, but their text objects are children 1 to 12 of panel 2, hence the
// + 1.
engine::Color CellColour(tests::DrillLevel& level, int cell) {
  return level.ObjectAt({2, cell + 1})->GetComponent<engine::Text>()->GetColor();
}
const engine::Color kRed{1, 0, 0, 1}, kBlack{0, 0, 0, 1};

// Counts 4, 5, 6 (red) and 7, 8, 4 (blue), then 49 swaps that keep every place where it is.
std::vector<int> Level1Draws() {
  // The order matters: the red counts, the blue counts, then the shuffle's draws from 49 down to
  // 1. At each step the draw equals the place being settled, which swaps it with itself. Fifty
  // places need 49 such draws, so a question takes 55 in all.
  std::vector<int> draws = {4, 5, 6, 7, 8, 4};
  for (int i = 49; i >= 1; --i) draws.push_back(i);
  return draws;
}

// The first question is checked against known numbers, the other 99 by counting what the panel
// shows. Row 2 of the table holds the column sums, 4+7, 5+8 and 6+4, and its last entry the total,
// 15+19 = 34.
TEST(Menu11_1, TheShownShapesAreWhatTheTableCounts) {
  tests::DrillLevel level(11, 1, 1, Level1Draws());
  auto& mode = level.ModeAs<CMenu11_1ContentsSceneEasyMode>();
  EXPECT_EQ(mode.m_nAnswerList[0], (std::array<int, 4>{4, 5, 6, 15}));
  EXPECT_EQ(mode.m_nAnswerList[2], (std::array<int, 4>{11, 13, 10, 34}));
  engine::Random source(3);
  // The fixed seed makes the random questions the same on each run. The scripted question is
  // already on the panel and is still the one counted when q is 0.
  level.Mode().UseRandom(std::make_unique<drills::EngineDrillRandom>(source));
  for (int q = 0; q < 100; ++q) {
    if (q > 0) mode.SetQuestion();
    std::array<std::array<int, 3>, 2> seen = {};
    int shown = 0;
    for (int i = 0; i < 50; ++i) {
      engine::SceneObject* place = level.ObjectAt({1, i});
      // A scale of 0 marks an empty place. Six counts of 4 to 8 fill 24 to 48 of the 50 places, so
      // some stay empty in each question.
      if (place->LocalScale().x == 0) continue;
      ++shown;
      const auto* image = place->GetComponent<engine::Image>();
      const std::string sprite = image->Sprite();
      // Any sprite other than the first two falls into column 2, so a wrong picture shows up as a
      // wrong count below.
      const int column = sprite == "Object/shape_tranangle" ? 0 : sprite == "Object/shape_rect" ? 1 : 2;
      ASSERT_TRUE(image->GetColor() == (engine::Color{1, 0, 0, 1}) || image->GetColor() == (engine::Color{0, 0, 1, 1}));
      ++seen[image->GetColor().r == 1 ? 0 : 1][column];
    }
    for (int row = 0; row < 2; ++row)
      for (int column = 0; column < 3; ++column) {
        ASSERT_EQ(seen[row][column], mode.m_nAnswerList[row][column]);
        ASSERT_GE(seen[row][column], 4);
        ASSERT_LE(seen[row][column], 8);
      }
    ASSERT_EQ(shown, mode.m_nAnswerList[2][3]);
  }
}

TEST(Menu11_1, ACellTakesTwoDigitsAndTheSelectionStaysWhereTheChildLeftIt) {
  tests::DrillLevel level(11, 1, 1, Level1Draws());
  // No cell was tapped yet, so this also shows that cell 1 is selected at the start. Two digits
  // are the limit: the third replaces 12 and leaves 3.
  level.Type("123");
  EXPECT_EQ(level.TextAt({2, 1}), "3");
  level.Tap("Answer7");
  level.Type("07");
  EXPECT_EQ(level.TextAt({2, 7}), "7");
  EXPECT_EQ(level.Mode().Object().Child(2)->Child(13)->LocalPosition(), level.ObjectAt({2, 7})->LocalPosition())
      << "the frame stands on cell 7";
  EXPECT_EQ(level.ObjectAt({2, 13})->RectSize(), (engine::Vec2{100, 50})) << "the frame keeps its size";
  level.Tap("Answer12");
  // The next question keeps the selection on cell 12.
  level.Script(Level1Draws());
  level.Mode().SetQuestion();
  level.Type("9");
  EXPECT_EQ(level.TextAt({2, 12}), "9");
}

// One table goes through three counted checks: cell 6 wrong, then cell 2 wrong, then cell 2
// unchanged. The checks depend on the entries left by the steps before.
TEST(Menu11_1, AWrongCheckMarksExactlyTheWrongCellsAndTheThirdFillsTheTable) {
  tests::DrillLevel level(11, 1, 1, Level1Draws());
  constexpr int kAnswers[12] = {4, 5, 6, 15, 7, 8, 4, 19, 11, 13, 10, 34};
  // Types into empty cells. A second call would append to the one-digit entries, turning 4 into
  // 44, which is why later steps change single cells. The argument counts from 0: 5 is the cell
  // named Answer6, which gets 9 instead of 8.
  const auto fill = [&](int wrongCell) {
    for (int cell = 0; cell < 12; ++cell) {
      level.Tap("Answer" + std::to_string(cell + 1));
      level.Type(std::to_string(cell == wrongCell ? kAnswers[cell] + 1 : kAnswers[cell]));
    }
  };
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Mode().m_nFalseCount, 0) << "empty cells: the wrong sound only";
  fill(5);
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Mode().m_nFalseCount, 1);
  for (int cell = 0; cell < 12; ++cell) EXPECT_EQ(CellColour(level, cell), cell == 5 ? kRed : kBlack) << cell;
  EXPECT_EQ(level.TextAt({2, 6}), "9") << "the entries stay";
  // Cell 6 put right ("9", "8" appended, "8" anew) and cell 2 made wrong ("5" and "6"): the marks
  // follow.
  level.Tap("Answer6");
  level.Type("88");
  level.Tap("Answer2");
  level.Type("6");
  level.Tap("KakuninnButton");
  EXPECT_EQ(CellColour(level, 5), kBlack);
  EXPECT_EQ(CellColour(level, 1), kRed);
  level.Tap("KakuninnButton");
  level.p.h.Wait(0.3);
  // The third check writes the right number into cell 2 but leaves it red, so the child still sees
  // which cell was wrong.
  EXPECT_EQ(CellColour(level, 1), kRed);
  for (int cell = 0; cell < 12; ++cell) EXPECT_EQ(level.TextAt({2, cell + 1}), std::to_string(kAnswers[cell]));
  EXPECT_EQ(level.ScaleAt({3}), 0);
  EXPECT_EQ(level.ScaleAt({4}), 1);
  // SelectNumber counts from 0, so 1 is Answer2, the last cell tapped before the hint; the tap on
  // Answer1 changed nothing.
  level.Tap("Answer1");
  EXPECT_EQ(level.ModeAs<CMenu11_1ContentsSceneEasyMode>().SelectNumber(), 1) << "the cells rest under the hint";
  // The next button goes on without a star; the cells turn black again.
  level.Script(Level1Draws());
  level.Tap("EasyNextButton");
  EXPECT_EQ(level.Stars(), 0);
  EXPECT_EQ(CellColour(level, 1), kBlack);
  EXPECT_EQ(level.TextAt({2, 1}), "");
}

TEST(Menu11_1, Level2WritesItsSurveyAndNeverRepeatsASubjectPairAlsoAcrossAReturn) {
  // The draws are the subject pair and then the four counts, in the order of the lines on the
  // panel.
  tests::DrillLevel level(11, 1, 2, {0, 16, 12, 15, 17});
  EXPECT_EQ(level.TextAt({0, 0}), "クラスで、算数と理解が好き、きらいを調べたとろろ、次の結果となりました。");
  EXPECT_EQ(
      level.TextAt({1, 0}),
      "・算数と理解が両方とも好きな人：16人\r\n・算数が好きで理解がきらいな人：12人\r\n・算数がきらいで理解が好きな人："
      "15人\r\n・算数と理解が両方ともきらいな人：17人\r\n");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "算数");
  EXPECT_EQ(level.TextAt({2, 0, 1}), "理解");
  EXPECT_EQ(level.Mode().CheckAnswer(), false);
  // Read row by row with sums: 16+12 = 28, 15+17 = 32, then the columns 16+15 = 31 and 12+17 = 29,
  // and the total 60.
  const char* kTable[] = {"16", "12", "28", "15", "17", "32", "31", "29", "60"};
  for (int cell = 0; cell < 9; ++cell) {
    level.Tap("Answer" + std::to_string(cell + 1));
    level.Type(kTable[cell]);
  }
  level.Script({0, 3, 10, 10, 10, 10});  // pair 0 again: drawn again
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
  EXPECT_EQ(level.TextAt({2, 0, 0}), "パン");
  level.p.h.Wait(2.0);
  ASSERT_TRUE(level.p.TapNamed("ModeModoruButton"));
  level.p.h.Wait(1.5);
  // The script must be in place before the level starts, because the start draws the question.
  // Pair 3 was asked last and is refused, so 1 is taken.
  level.Script({3, 1, 10, 10, 10, 10});
  level.p.StartLevel(2);
  EXPECT_EQ(level.TextAt({2, 0, 0}), "体育") << "the pair before the return is not asked again";
}

}  // namespace
