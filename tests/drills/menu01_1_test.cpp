// Unit 1_1 through its panels: the place boxes and their frame, what a confirm screens in each
// level, the answer written into the boxes, and the column multiplication's worked hint.
#include <gtest/gtest.h>

#include "drills/numbers/menu01_1/menu01_1_levels.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

// Turns a number into one scripted draw per digit, first digit first. The text must hold digits
// only, since '0' is subtracted without a check.
std::vector<int> Digits(const std::string& number) {
  std::vector<int> out;
  for (char c : number) out.push_back(c - '0');
  return out;
}

// An empty box becomes "_", so each character of the result stays at the index of its box and a
// gap in the entry can be seen.
std::string Boxes(tests::DrillLevel& level, int count) {
  std::string out;
  for (int box = 0; box < count; ++box) {
    const std::string text = level.TextAt({2, box, 0});
    out += text.empty() ? "_" : text;
  }
  return out;
}

// The twelve boxes run from the highest place to the ones, so the thousands are box 8. Typing 2345
// there fills boxes 8 to 11, and the selection goes round to box 0.
TEST(Menu01_1, DigitsFillTheBoxesAndTheFrameWrapsToTheFirstBox) {
  tests::DrillLevel level(1, 1, 1, Digits("532467892345"));
  // One kanji takes three bytes in UTF-8, so this reads the first character only.
  EXPECT_EQ(level.TextAt({1, 0}).substr(0, 3), "五");
  auto& mode = level.ModeAs<drills::KeypadMode>();
  level.Tap("1000Kurai");
  EXPECT_EQ(mode.SelectNumber(), 8);
  level.Type("2345");
  EXPECT_EQ(mode.SelectNumber(), 0) << "the last box wraps to box 0";
  // Gives the frame time to reach box 0 before its position is read.
  level.p.h.Wait(0.2);
  engine::SceneObject* frame = level.ObjectAt({2, 13});
  EXPECT_EQ(frame->Position().x, level.ObjectAt({2, 0})->Position().x);
  EXPECT_EQ(frame->RectSize().x, level.ObjectAt({2, 0})->RectSize().x);
  // One box empty: the wrong sound only, nothing counted, the entry kept.
  level.Type("5324678");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Mode().m_nFalseCount, 0);
  EXPECT_EQ(Boxes(level, 12), "5324678_2345");
  // The seven digits typed above filled boxes 0 to 6. The ten-thousands are box 7, the only one
  // still empty.
  level.Tap("10000Kurai");
  level.Type("9");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
}

TEST(Menu01_1, AWrongAnswerEmptiesTheBoxesAndTheThirdWritesTheNumber) {
  tests::DrillLevel level(1, 1, 2, Digits("9876543223456789"));
  auto& mode = level.ModeAs<drills::KeypadMode>();
  // The first two wrong answers must only clear the entry. The number itself may appear only after
  // a third.
  for (int i = 0; i < 2; ++i) {
    level.Type("9999999999999999");
    level.Tap("KakuninnButton");
    EXPECT_EQ(Boxes(level, 16), "________________");
    EXPECT_EQ(mode.SelectNumber(), 0);
  }
  level.AnswerWrongThrice("1111111111111111");
  EXPECT_EQ(Boxes(level, 16), "9876543223456789");
  // While the answer shows, the place buttons and digits change nothing.
  level.Tap("100Kurai");
  EXPECT_EQ(mode.SelectNumber(), 0);
  // The keys are gone and the next button has taken over.
  EXPECT_EQ(level.ScaleAt({3}), 0);
  EXPECT_EQ(level.ScaleAt({4}), 1);
}

// In both strings "_" stands for an empty cell, so the index of a character is the index of its
// cell.
struct ShiftCase {
  int s, type;          // the draws: start position and operation
  const char* shown;    // the sixteen question cells
  const char* answer;   // the sixteen boxes of the answer
  const char* caption;  // the multiplication caption or the divisor
};

// The 47 starts at cell 4 - s, and the operation moves it: types 0 and 1 go two and one cells
// left, types 2 and 3 one and two cells right. With s = -2 and type 3 it starts at cell 6 and ends
// at cell 8, which is a division by 100.
TEST(Menu01_1, Level3ShiftsTheNumberAlongTheBoxesAndJudgesEveryBox) {
  const ShiftCase cases[] = {
      {2, 0, "__47000000000000", "4700000000000000", "100倍した数"},
      {-2, 3, "______4700000000", "________47000000", "100"},
      {0, 2, "____470000000000", "_____47000000000", "10"},
      {1, 1, "___4700000000000", "__47000000000000", "10倍した数"},
  };
  for (const ShiftCase& c : cases) {
    SCOPED_TRACE(c.answer);
    tests::DrillLevel level(1, 1, 3, {c.s, c.type, 4, 7});
    std::string shown;
    for (int cell = 0; cell < 16; ++cell) {
      const std::string t = level.TextAt({1, 1, cell, 0});
      shown += t.empty() ? "_" : t;
    }
    EXPECT_EQ(shown, c.shown);
    // Multiplications and divisions have separate captions, and only the one in use is scaled up.
    const bool times = c.type < 2;
    EXPECT_EQ(level.ScaleAt({1, 0, 0}), times ? 1 : 0);
    EXPECT_EQ(level.ScaleAt({1, 0, 1}), times ? 0 : 1);
    EXPECT_EQ(level.TextAt(times ? std::initializer_list<int>{1, 0, 0} : std::initializer_list<int>{1, 0, 1, 0}),
              c.caption);
    // Wrong: the trailing zeros left out; then a leading 0 (or, with no box before the number, an
    // empty entry); then right.
    const std::string answer = c.answer;
    // Index of the first box that the answer fills. Typing has to start there, because the boxes
    // before it must stay empty.
    const int first = static_cast<int>(answer.find_first_not_of('_'));
    level.Mode().SetSelectNumber(first);
    level.Type("47");
    level.Tap("KakuninnButton");
    EXPECT_EQ(level.Mode().m_nFalseCount, 1);
    // The wrong answer has put the selection back on box 0, so `first` zeros lead up to the number
    // and all sixteen boxes are filled. When the answer starts at box 0 nothing is typed, and the
    // empty entry is the second mistake.
    if (first > 0) level.Type(std::string(static_cast<std::size_t>(first), '0') + answer.substr(first));
    level.Tap("KakuninnButton");
    EXPECT_EQ(level.Mode().m_nFalseCount, 2);
    level.Mode().SetSelectNumber(first);
    level.Type(answer.substr(first));
    level.Tap("KakuninnButton");
    // Two mistakes stay below the three that open the hint, so the right answer still earns its
    // star.
    EXPECT_EQ(level.Stars(), 1);
  }
}

TEST(Menu01_1, TheEraserEmptiesOneBoxAndAnEmptyEntryIsALevel3WrongAnswer) {
  tests::DrillLevel level(1, 1, 3, {0, 0, 4, 7});
  auto& mode = level.ModeAs<drills::KeypadMode>();
  level.Type("12");
  // With sixteen boxes this place is box 1, the one holding the 2.
  level.Tap("100000000000000Kurai");
  level.Tap("EraserButton");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "1");
  EXPECT_EQ(level.TextAt({2, 1, 0}), "");
  // Erasing leaves the selection where it is, so the next digit would go into the emptied box.
  EXPECT_EQ(mode.SelectNumber(), 1);
  level.Tap("EraserButton");
  for (int i = 0; i < 3; ++i) {
    // Box 0 still holds the 1, so the entry is cleared before each confirm to make it really
    // empty.
    level.Mode().ResetEntry();
    level.Tap("KakuninnButton");
  }
  EXPECT_EQ(level.Mode().m_nFalseCount, 3);
  EXPECT_TRUE(level.Mode().m_bShowHint);
  EXPECT_EQ(Boxes(level, 16), "__47000000000000");
}

TEST(Menu01_1, AWrongAnswerTakesTheFrameBackToTheFirstBox) {
  tests::DrillLevel level(1, 1, 3, {0, 0, 4, 7});
  auto& mode = level.ModeAs<drills::KeypadMode>();
  level.Tap("1000Kurai");
  level.Type("47");
  // The thousands are box 12 here, and two digits move the selection on to 14, well away from the
  // box it has to return to.
  ASSERT_EQ(mode.SelectNumber(), 14);
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Mode().m_nFalseCount, 1);
  EXPECT_EQ(mode.SelectNumber(), 0);
  EXPECT_EQ(Boxes(level, 16), "________________");
  level.p.h.Wait(0.2);
  EXPECT_EQ(level.ObjectAt({2, 17})->Position().x, level.ObjectAt({2, 0})->Position().x);
}

// The rows are 347 x 6 = 2082, 347 x 50 = 17350, 347 x 200 = 69400 and their sum 88832. They are
// aligned to the right in six cells, with the shifted rows' zeros written out.
TEST(Menu01_1, TheColumnMultiplicationsHintColoursTheMultiplierUntilTheNextQuestion) {
  tests::DrillLevel level(1, 1, 4, {347, 256});
  EXPECT_EQ(level.TextAt({1, 1, 0, 0}) + level.TextAt({1, 1, 0, 1}) + level.TextAt({1, 1, 0, 2}), "347");
  EXPECT_EQ(level.ScaleAt({1, 2}), 0);
  // Only one more than the right product, so the judging has to compare the last digit too.
  level.AnswerWrongThrice("88833");
  EXPECT_EQ(level.ScaleAt({1, 2}), 1);
  EXPECT_EQ(level.TextAt({1, 1, 1, 0}), "<color=#313A7B>2</color>");
  EXPECT_EQ(level.TextAt({1, 1, 1, 1}), "<color=#328531>5</color>");
  EXPECT_EQ(level.TextAt({1, 1, 1, 2}), "<color=#A840AB>6</color>");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "88832");
  const char* rows[] = {"__2082", "_17350", "_69400", "_88832"};
  for (int r = 0; r < 4; ++r) {
    std::string row;
    for (int cell = 0; cell < 6; ++cell) {
      const std::string t = level.TextAt({1, 2, r, cell});
      row += t.empty() ? "_" : t;
    }
    EXPECT_EQ(row, rows[r]);
  }
  // The keys rest under the hint; the next question shows the multiplier plain.
  EXPECT_EQ(level.ScaleAt({3}), 0);
  // Scripted before the button is tapped, because the tap makes the next question.
  level.Script({283, 265});
  level.Tap("Difficult1NextButton");
  EXPECT_EQ(level.TextAt({1, 1, 1, 0}), "2");
  EXPECT_EQ(level.ScaleAt({1, 2}), 0);
  EXPECT_EQ(level.TextAt({1, 2, 0, 1}), "");
  EXPECT_EQ(level.TextAt({1, 2, 0, 2}), "1") << "283 x 5 = 1415, from cell 2";
}

// The multiplier is built from the two last draws with a 0 between them, 405. Its tens row shows
// one 0 in the last cell instead of a row of zeros, and 1735 + 138800 = 140535.
TEST(Menu01_1, Level6sTensRowIsASingleZero) {
  tests::DrillLevel level(1, 1, 6, {347, 4, 5});
  EXPECT_EQ(level.TextAt({1, 1, 1, 0}) + level.TextAt({1, 1, 1, 1}) + level.TextAt({1, 1, 1, 2}), "405");
  level.AnswerWrongThrice("1");
  for (int cell = 0; cell < 5; ++cell) EXPECT_EQ(level.TextAt({1, 2, 1, cell}), "") << cell;
  EXPECT_EQ(level.TextAt({1, 2, 1, 5}), "0");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "140535");
}

}  // namespace
