// Unit 9_1 through its panels: the alternating kinds of level 1 with their measures, level 2's
// count and its two measures, the number line of level 3, the place-value texts of level 4 and the
// kilograms of level 5, each checked as the text it must be.
#include <gtest/gtest.h>

#include "drills/decimals/menu09_1/litre_counts_mode.h"
#include "tests/drills/chapter9_keys.h"

namespace {

using tests::Enter;
using tests::WaitForTheStar;

// A measure's first child is its liquid, and the child's y scale is the filled share: 0 is empty
// and 1 is full.
float Liquid(tests::DrillLevel& level, std::initializer_list<int> measure) {
  return level.ObjectAt(measure)->Child(0)->LocalScale().y;
}

TEST(Menu09_1, LevelOneAlternatesItsKindsAlsoAcrossARestart) {
  // The two-part kind uses two draws and the single kind one, so the six draws feed four
  // questions: 3 and 5, 7, 4 and 6, then 2. The reopened level goes on reading the same script.
  tests::DrillLevel level(9, 1, 1, {3, 5, 7, 4, 6, 2});
  EXPECT_EQ(level.TextAt({1, 0}), "0.1Lの3こ分と0.01Lの5こ分をあわせると□Lです。");
  EXPECT_EQ(level.ScaleAt({1, 1, 0}), 0);
  EXPECT_EQ(level.ScaleAt({1, 1, 1}), 1);
  EXPECT_FLOAT_EQ(Liquid(level, {1, 1, 1, 0}), 0.3f);
  // 0.05 L fills this measure to a half, so a full one stands for 0.1 L here, while the 0.3 L
  // beside it fills three tenths of a whole litre.
  EXPECT_FLOAT_EQ(Liquid(level, {1, 1, 1, 1}), 0.5f);
  Enter(level, "0.350");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Mode().m_nFalseCount, 1) << "0.350 is not 0.35 as written";
  Enter(level, "0.35");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
  EXPECT_EQ(level.TextAt({1, 0}), "0.1Lの7こ分は□Lです。");
  EXPECT_EQ(level.ScaleAt({1, 1, 0}), 1);
  EXPECT_FLOAT_EQ(Liquid(level, {1, 1, 0}), 0.7f);
  // The scale read is each object's own, so the measure above can have scale 1 while the panel
  // holding it has scale 0 and hides it.
  EXPECT_EQ(level.ScaleAt({1, 1}), 0) << "the pictures wait for the hint";
  WaitForTheStar(level);
  ASSERT_TRUE(level.p.TapNamed("ModeModoruButton"));
  level.p.h.Wait(1.0);
  level.p.StartLevel(1);
  EXPECT_EQ(level.TextAt({1, 0}), "0.1Lの4こ分と0.01Lの6こ分をあわせると□Lです。");
  level.AnswerWrongThrice("1");
  EXPECT_EQ(level.ScaleAt({1, 1}), 1);
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>0.46</color>");
  level.p.h.Wait(0.2);  // the next button grows after 0.3 s
  ASSERT_TRUE(level.Tap("EasyNextButton"));
  EXPECT_EQ(level.TextAt({1, 0}), "0.1Lの2こ分は□Lです。");
}

TEST(Menu09_1, LevelTwoCountsHundredthsOnOneOrTwoMeasures) {
  tests::DrillLevel level(9, 1, 2, {1, 4, 0, 7});
  EXPECT_EQ(level.TextAt({1, 0}), "0.14L");
  // Path gives back the bare name when the panel has no such key, so equality here means that the
  // key is absent.
  EXPECT_EQ(level.Path("ShousuuTennButton"), "ShousuuTennButton") << "a count has no point key";
  level.AnswerWrongThrice("1");
  // With two measures the first moves left to make room for the second; with one it stands at 0,
  // as the second question shows.
  EXPECT_EQ(level.ObjectAt({1, 1, 0})->LocalPosition().x, -124.3f);
  EXPECT_EQ(level.ScaleAt({1, 1, 1}), 1);
  // 14 hundredths fill one measure of ten and leave four for the next, hence 1 and 0.4.
  EXPECT_FLOAT_EQ(Liquid(level, {1, 1, 0}), 1);
  EXPECT_FLOAT_EQ(Liquid(level, {1, 1, 1}), 0.4f);
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>14</color>");
  level.p.h.Wait(0.2);  // the next button grows 0.3 s after the hint
  level.Tap("NomalNextButton");
  EXPECT_EQ(level.TextAt({1, 0}), "0.07L");
  level.p.h.Wait(0.1);
  EXPECT_EQ(level.ObjectAt({1, 1, 0})->LocalPosition().x, 0);
  EXPECT_EQ(level.ScaleAt({1, 1, 1}), 0);
  // A leading zero is dropped as soon as another digit follows, so 07 is entered as the count 7
  // and accepted.
  level.Type("07");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "7");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
}

TEST(Menu09_1, LevelThreeReadsTheNumberLine) {
  // The first two draws set the left end, 3.9, and the third the hundredths to read, so the answer
  // is 3.95.
  tests::DrillLevel level(9, 1, 3, {3, 9, 5});
  EXPECT_EQ(level.TextAt({1, 0, 0}), "3.9");
  EXPECT_EQ(level.TextAt({1, 0, 1}), "4.0") << "3.9 is followed by the next whole number";
  level.p.h.Wait(0.1);
  // The pointer stands at the fifth of ten steps: -250 + 50 x 5 = 0, the middle of the line.
  EXPECT_FLOAT_EQ(level.ObjectAt({1, 0, 2})->LocalPosition().x, 0);
  Enter(level, "3.95");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
}

// The line runs from -250 to 250 with a mark every 50; the whole numbers at its ends and the
// half-way mark stand out, and every mark rises from the line.
TEST(Menu09_1, LevelThreesLineHasAMarkEveryHundredthTheEndsAndTheMiddleLonger) {
  tests::DrillLevel level(9, 1, 3, {3, 9, 5});
  engine::SceneObject& line = *level.ObjectAt({1, 0});
  const engine::SceneObject& rule = *line.Child(3);
  ASSERT_EQ(rule.Name(), "Line");
  // The first four children are the two end labels, the pointer and the rule; the eleven marks
  // follow, so mark i is child 4 + i.
  ASSERT_EQ(line.ChildCount(), 4 + 11);
  for (int i = 0; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const engine::SceneObject& mark = *line.Child(4 + i);
    EXPECT_FLOAT_EQ(mark.LocalPosition().x, -250.0f + 50 * i);
    // A mark's position is its centre, so half its height is taken off to find the foot, which
    // must lie on the rule.
    EXPECT_FLOAT_EQ(mark.LocalPosition().y - mark.SizeDelta().y / 2, rule.LocalPosition().y);
    // Child 4 is the first mark and child 9 the one at 5. The branches below ask for ends longer
    // than the middle, and the middle longer than the rest.
    const float height = mark.SizeDelta().y, end = line.Child(4)->SizeDelta().y, middle = line.Child(9)->SizeDelta().y;
    if (i == 0 || i == 10)
      EXPECT_EQ(height, end);
    else if (i == 5)
      EXPECT_LT(height, end);
    else
      EXPECT_LT(height, middle);
  }
}

TEST(Menu09_1, LevelFourWritesTheCountsAndTheirColumn) {
  tests::DrillLevel level(9, 1, 4, {3, 5, 7, 2, 9});
  EXPECT_EQ(level.TextAt({0, 0}),
            "10ｍを3こ、1ｍを5こ、0.1ｍを7こ、 0.01ｍを2こ、0.001ｍを9こあわせた数を求めましょう。");
  EXPECT_EQ(level.TextAt({1, 0, 0}), "10mが3こ\r\n1mが5こ\r\n0.1mが7こ\r\n0.01mが2こ\r\n0.001mが9こ");
  // The column uses full-width digits and spaces but a plain point, so a change of either width
  // breaks the comparison even though it looks much the same.
  EXPECT_EQ(level.TextAt({1, 0, 1}), "３０m\r\n　５m\r\n　０.７m\r\n　０.０２m\r\n　０.００９m");
  EXPECT_EQ(level.ScaleAt({1, 0}), 0);
  // The counts add up by place: 30 + 5 + 0.7 + 0.02 + 0.009 = 35.729.
  Enter(level, "35.729");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Stars(), 1);
}

TEST(Menu09_1, LevelFiveWritesKilogramsWithThreePlaces) {
  // The first draw is the whole kilograms and the other three are the digits of the grams: 12 kg
  // 345 g is 12.345 kg.
  tests::DrillLevel level(9, 1, 5, {12, 3, 4, 5});
  EXPECT_EQ(level.TextAt({1, 0}), "12<size=56>kg</size> 345<size=56>g</size>");
  level.AnswerWrongThrice("1");
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>12.345</color>");
  EXPECT_GT(level.ScaleAt({3}), 0) << "the confirm button shrinks only after 0.2 s";
  level.p.h.Wait(0.2);
  EXPECT_EQ(level.ScaleAt({3}), 0);
  EXPECT_EQ(level.ScaleAt({4}), 1);
}

}  // namespace
