// Unit 9_2 through its panels: level 1's fixed questions compared as written, level 2's amounts in
// their shortest form, level 3's choices, marks and button, and level 4's products by value.
#include <gtest/gtest.h>

#include "drills/decimals/menu09_2/larger_number_mode.h"
#include "engine/ui/image.h"
#include "tests/drills/chapter9_keys.h"

namespace {

using tests::Enter;
using tests::WaitForTheStar;

using Ranges = std::vector<std::pair<int, int>>;

TEST(Menu09_2, LevelOneShowsOneQuestionNeverTheOneBeforeAndComparesAsWritten) {
  // Each question is one draw. The first 0 is refused, as if question 0 had just been asked, and 4
  // is taken; later 4 is refused and 0 taken.
  tests::DrillLevel level(9, 2, 1, {0, 4, 4, 0});
  EXPECT_EQ(level.m_draws->Ranges(), (Ranges{{0, 8}, {0, 8}})) << "question 0 first was drawn again";
  // All nine questions are present in the panel at once, and the scale alone decides which one is
  // seen.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(level.ScaleAt({1, 0, k}), k == 4 ? 1 : 0) << k;
  Enter(level, "1.0");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Mode().m_nFalseCount, 1) << "1.0 is not 1 as written";
  Enter(level, "1");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
  WaitForTheStar(level);
  EXPECT_EQ(level.ScaleAt({1, 0, 0}), 1) << "4 came again and was drawn again";
  Enter(level, "0.01");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 2);
}

TEST(Menu09_2, LevelTwoWritesAmountsInShortestFormAndCountsHundredths) {
  // The draw is the amount in hundredths and also the answer: 5 is written 0.05, 100 is written 1
  // and 150 is written 1.5, without trailing zeros.
  tests::DrillLevel level(9, 2, 2, {5, 5, 100, 150});
  EXPECT_EQ(level.TextAt({1, 0}), "0.05");
  // The hint is written together with the question and only hidden by its scale, so its text can
  // be read before any answer is given.
  EXPECT_EQ(level.TextAt({1, 1}), "こたえは<color=#ff0000>5</color>");
  EXPECT_EQ(level.ScaleAt({1, 1}), 0);
  level.AnswerWrongThrice("9");
  EXPECT_EQ(level.ScaleAt({1, 1}), 1);
  level.p.h.Wait(0.2);
  level.Tap("NomalNextButton");
  EXPECT_EQ(level.TextAt({1, 0}), "1") << "5 came again and was drawn again";
  level.Type("100");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.TextAt({1, 0}), "1.5");
  EXPECT_EQ(level.Stars(), 1);
}

// Pair k's sign and whether its mark shows the circle.
struct Pairs {
  // Only a reference is kept, so the level must outlive this helper. Pairs are numbered from 1 as
  // in the button names, while the panel's children count from 0.
  tests::DrillLevel& level;
  std::string Sign(int k) { return level.TextAt({1, k - 1, 2}); }
  std::string Mark(int k) {
    engine::SceneObject* mark = level.ObjectAt({1, k - 1, 4});
    // Sprite and visibility are joined into one string, so a single comparison checks both: a mark
    // at scale 0 reads "Object/circle hidden".
    return mark->GetComponent<engine::Image>()->Sprite() + (mark->LocalScale().x == 1 ? "" : " hidden");
  }
};

TEST(Menu09_2, LevelThreeChecksTheChoicesAndMarksThemAtTheThirdWrongAnswer) {
  // First question: every larger number on the left (2.5 2.49, 2.51 2.505, 2.64 2.6, 2.5 2.497).
  // Second: the larger on the right in pairs 1, 3 and 4 (1.3 1.31, 1.31 1.302, 1.4 1.43, 1.3 1.399).
  tests::DrillLevel level(9, 2, 3,
                          {2, 5, 1, 5, 0, 40, 1, 1, 3, 1, 3, 0, 2, 0, 30, 0, 0, 1, 3, 5, 0, 2, 0, 30, 0, 0, 1});
  auto& mode = level.ModeAs<CMenu9_2ContentsSceneDifficultMode>();
  EXPECT_EQ(level.TextAt({1, 1, 0}) + " " + level.TextAt({1, 1, 1}), "2.51 2.505");
  EXPECT_EQ(level.TextAt({1, 2, 0}) + " " + level.TextAt({1, 2, 1}), "2.64 2.6");
  EXPECT_EQ(level.TextAt({2, 0}), "かくにん");
  // Each pair starts with the left number chosen, which is right for all four pairs of this
  // question.
  level.Tap("KakuninButton");
  EXPECT_EQ(level.Stars(), 1) << "the untouched choices were all right";
  WaitForTheStar(level);

  EXPECT_EQ(level.TextAt({1, 0, 0}) + " " + level.TextAt({1, 0, 1}), "1.3 1.31");
  level.Tap("Question1RightText");
  Pairs pairs{level};
  EXPECT_EQ(pairs.Sign(1), "<");
  // The sign and the stored choice must change together: the sign is what the pupil sees, the flag
  // is what the mode keeps.
  EXPECT_FALSE(mode.m_bLeftSelect[0]);
  level.p.h.Wait(0.2);
  // The frame around the choice glides to the tapped number, so its position is compared only
  // after a wait.
  EXPECT_FLOAT_EQ(level.ObjectAt({1, 0, 3})->Position().x, level.ObjectAt({1, 0, 1})->Position().x);
  // Pair 1 is now right, but pairs 3 and 4 still have the smaller number chosen. One wrong pair is
  // enough to make the whole answer count as wrong.
  for (int i = 0; i < 2; ++i) level.Tap("KakuninButton");
  EXPECT_EQ(mode.m_nFalseCount, 2);
  EXPECT_EQ(pairs.Sign(1), "<") << "a wrong answer changed a choice";
  EXPECT_EQ(pairs.Mark(1), "Object/circle hidden");
  level.Tap("KakuninButton");
  level.p.h.Wait(0.1);
  EXPECT_TRUE(mode.m_bShowHint);
  EXPECT_EQ(pairs.Mark(1), "Object/circle");
  // Pair 2 was never touched: 1.31 is larger than 1.302, so the starting choice on the left was
  // right.
  EXPECT_EQ(pairs.Mark(2), "Object/circle");
  EXPECT_EQ(pairs.Mark(3), "Object/cross");
  EXPECT_EQ(pairs.Mark(4), "Object/cross");
  EXPECT_EQ(level.TextAt({2, 0}), "つぎへ");
  // Under the hint the choices still move; the marks keep what they showed.
  level.Tap("Question4RightText");
  EXPECT_EQ(pairs.Sign(4), "<");
  EXPECT_EQ(pairs.Mark(4), "Object/cross");
  // The button now makes the next question without checking it.
  level.Tap("KakuninButton");
  EXPECT_FALSE(mode.m_bShowHint);
  EXPECT_EQ(mode.m_nFalseCount, 0);
  EXPECT_EQ(level.Stars(), 1);
  EXPECT_EQ(level.TextAt({2, 0}), "かくにん");
  // The new question puts the choices back to the left, hides the marks and restarts the count of
  // wrong answers, so nothing of the hinted question carries over.
  EXPECT_EQ(pairs.Sign(1), ">");
  EXPECT_EQ(pairs.Mark(3), "Object/circle hidden");
}

TEST(Menu09_2, LevelFourMultipliesByPowersOfTenAndJudgesByValue) {
  // Each question takes the multiplier's index and three digits: 4 with 3, 4, 5 is 34.5 x 0.01.
  // The leading 0 is refused; the later one is accepted because 5 came before it.
  tests::DrillLevel level(9, 2, 4, {0, 4, 3, 4, 5, 5, 9, 9, 9, 0, 1, 1, 1});
  EXPECT_EQ(level.m_draws->Ranges()[1], std::make_pair(0, 5)) << "1000 first was drawn again";
  EXPECT_EQ(level.TextAt({0, 0}), "34.5の");
  for (int k = 0; k < 6; ++k) EXPECT_EQ(level.ScaleAt({0, 1, k}), k == 4 ? 1 : 0) << k;
  // The worked table runs from x 1000 down to x 0.001 and has no row for x 1, so the 345 of x 10
  // is followed directly by 3.45.
  const char* rows[] = {"34500", "3450", "345", "3.45", "0.345", "0.0345"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(level.TextAt({1, 0, i, 1}), rows[i]) << i;
  EXPECT_EQ(level.ScaleAt({1, 0}), 0);
  Enter(level, "0.3450");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
  WaitForTheStar(level);
  EXPECT_EQ(level.TextAt({0, 0}), "99.9の");
  EXPECT_EQ(level.ScaleAt({3}), 1) << "the confirm button comes back at once";
  // Index 5 is x 0.001, so 99.9 becomes 0.0999, and the extra zero at the end does not count
  // against it.
  Enter(level, "0.09990");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 2);
  WaitForTheStar(level);
  EXPECT_EQ(level.TextAt({0, 0}), "11.1の");
  level.AnswerWrongThrice("1");
  // Index 0 is x 1000: 11.1 becomes 11100, written without a decimal point.
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>11100</color>");
  EXPECT_EQ(level.ScaleAt({1, 0}), 1);
}

}  // namespace
