// Unit 4_1: the fixed questions of tens and hundreds with their pictures, and the word problems of
// sharing, through their panels.
#include <gtest/gtest.h>

#include "drills/division/menu04_1/menu04_1_levels.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

using Ranges = std::vector<std::pair<int, int>>;

// The previous question starts at 0, so both zeros are refused and 3 opens the level with 80 ÷ 2.
// After the hint the queued 3 equals the last question and is refused too, which leaves 5 for 90 ÷
// 3.
TEST(Menu04_1, FixedQuestionsNeverRepeatAndTheFirstIsNeverQuestionZero) {
  tests::DrillLevel level(4, 1, 1, {0, 0, 3, 3, 5});
  EXPECT_EQ(level.TextAt({1, 0}), "80 ÷ 2");
  // Three requests for one question: the two refused zeros and the accepted 3.
  EXPECT_EQ(level.m_draws->Ranges(), (Ranges{{0, 5}, {0, 5}, {0, 5}}));
  level.Tap("EasyNextButton");  // hidden: the next button waits for the hint
  level.AnswerWrongThrice("11");
  level.Tap("EasyNextButton");
  EXPECT_EQ(level.TextAt({1, 0}), "90 ÷ 3") << "3 repeated and was drawn again";
}

TEST(Menu04_1, TheHintShowsOnlyItsQuestionsPictureAndThePlainAnswer) {
  tests::DrillLevel level(4, 1, 2, {6});
  EXPECT_EQ(level.TextAt({1, 0}), "800 ÷ 4");
  level.AnswerWrongThrice("1");
  EXPECT_EQ(level.ScaleAt({1, 1}), 1);
  // The draw 6 is also the picture's index, so exactly that one of the eight children may have a
  // scale of 1.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(level.ScaleAt({1, 1, i}), i == 6 ? 1 : 0) << i;
  EXPECT_EQ(level.ObjectAt({1, 1, 6})->ChildCount(), 4) << "four groups of two hundreds";
  EXPECT_EQ(level.TextAt({2, 0, 0}), "200");
  // Level 2's keys stand apart from the confirm button: the eraser rests, a digit starts over.
  level.Tap("Eraser_Button");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "200");
  level.Tap("5");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "5");
}

TEST(Menu04_1, TheEraserEmptiesTheEntry) {
  tests::DrillLevel easy(4, 1, 1, {1});
  easy.Type("3");
  easy.Tap("Eraser_Button");
  EXPECT_EQ(easy.TextAt({2, 0, 0}), "");
  easy.Type("30");
  easy.Tap("KakuninnButton");
  EXPECT_EQ(easy.Stars(), 1);
}

// The last template also starts at 0, so the first draw is refused. Then come template 2, divisor
// 6 and tens 4; the dividend is built backwards from the answer, 6 × 40 = 240, and so always
// divides evenly.
TEST(Menu04_1, WordProblemsDrawTemplateDivisorAndTensApartFromTheLastQuestion) {
  tests::DrillLevel level(4, 1, 3, {0, 2, 6, 4});
  EXPECT_EQ(level.m_draws->Ranges(), (Ranges{{0, 5}, {0, 5}, {3, 8}, {3, 7}}));
  EXPECT_EQ(level.TextAt({0, 0}), "アメを240こもらいました。これを6人で同じ数ずつ分けます。1人分は何こになりますか。");
  EXPECT_EQ(level.TextAt({2, 1}), "こ");
  EXPECT_EQ(level.TextAt({1, 0, 0}), "240 ÷ 6 = <color=#ff0000>40</color>");
  EXPECT_EQ(level.ScaleAt({1, 0}), 0);
  // Each value is redrawn on its own: 2 gives way to 5, 6 to 3, and both 4s to 7, which makes 3 ×
  // 70 = 210.
  level.Script({2, 5, 6, 3, 4, 4, 7});
  level.AnswerWrongThrice("1");
  EXPECT_EQ(level.ScaleAt({1, 0}), 1);
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>40</color>");
  level.Tap("DifficultNextButton");
  // Template 2, divisor 6 and tens 4 came again and were drawn anew.
  EXPECT_EQ(level.TextAt({0, 0}), "210Lの水を小さい水そう3こに同じ量で分けます。小さい水そう1こは何Lになりますか。");
  EXPECT_EQ(level.TextAt({2, 1}), "L");
}

}  // namespace
