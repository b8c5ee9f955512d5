// Unit 6_1's keypad levels through their panels: the rounded answers and hint texts of forced
// questions, level 4's two boxes, and the first question after the scene loads.
#include <gtest/gtest.h>

#include "drills/numbers/menu06_1/menu06_1_levels.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

using Draws = std::vector<int>;

struct RoundingCase {
  const char* name;
  int level;
  std::vector<Draws> questions;  // the first opens the level, each further one is asked next
  const char* answer;
  std::vector<int> hintPath;
  const char* hintText;
};

// Walks down from the level's root object by child index. A missing step makes the result null and
// the rest of the path leaves it null, so the caller can fail with an assertion; an empty path
// gives the root itself.
engine::SceneObject* At(tests::DrillLevel& level, const std::vector<int>& path) {
  engine::SceneObject* o = &level.Mode().Object();
  for (int i : path) o = o ? o->Child(i) : nullptr;
  return o;
}

TEST(Menu06_1, KeypadLevelsRoundAsTheirRulesSayAndTheHintColoursTheDecidingDigit) {
  // The deciding digit is the one right of the place rounded to. It is coloured #ee22aa when it
  // raises that place and #34ACCF when it does not: 6650 to the hundreds looks at the 5 and gives
  // 6700, 8848 looks at the 4 and gives 8800. Level 8 rounds both numbers to their first digit
  // before calculating: 351 × 25 becomes 400 × 30 = 12000, and 51123 － 49999 becomes 50000 － 50000
  // = 0.
  const RoundingCase cases[] = {
      {"2500 to the tens", 2, {{3, 1}, {7, 0}}, "2500", {1, 0, 0}, "250<color=#34ACCF>0</color>"},
      {"2500 to the hundreds", 2, {{3, 2}, {7, 1}}, "2500", {1, 0, 0}, "25<color=#34ACCF>0</color>0"},
      {"6650 to the hundreds", 2, {{7, 2}, {3, 1}}, "6700", {1, 0, 0}, "66<color=#ee22aa>5</color>0"},
      {"8848 to the hundreds", 2, {{1, 1}}, "8800", {1, 0, 0}, "88<color=#34ACCF>4</color>8"},
      {"Kanagawa, 3 digits", 3, {{1, 1}, {0, 0}}, "9130000", {1, 0, 1}, "912<color=#ee22aa>6</color>214"},
      {"Kanagawa, 2 digits", 3, {{1, 2}, {0, 1}}, "9100000", {1, 0, 1}, "91<color=#34ACCF>2</color>6214"},
      {"Kanagawa, 1 digit", 3, {{1, 1}, {0, 2}}, "9000000", {1, 0, 1}, "9<color=#34ACCF>1</color>26214"},
      {"Hyogo, 1 digit", 3, {{1, 1}, {5, 2}}, "6000000", {1, 0, 1}, "5<color=#ee22aa>5</color>34800"},
      {"Kagoshima, 1 digit", 3, {{1, 1}, {22, 2}}, "2000000", {1, 0, 1}, "1<color=#ee22aa>6</color>48177"},
      {"4371 up to the hundreds", 5, {{4, 3, 7, 1, 1}}, "4400", {1, 0, 1}, "43<color=#ee22aa>7</color>1"},
      {"8888 up to the thousands", 5, {{8, 8, 8, 8, 2}}, "9000", {1, 0, 1}, "8<color=#ee22aa>8</color>88"},
      {"4371 down to the thousands", 6, {{4, 3, 7, 1, 2}}, "4000", {1, 0, 1}, "4<color=#34ACCF>3</color>71"},
      {"1111 down to the tens",
       6,
       {{1, 1, 1, 1, 1}, {1, 1, 1, 1, 0}},
       "1110",
       {1, 0, 1},
       "111<color=#34ACCF>1</color>"},
      {"snacks half up at the ones", 7, {{1, 1, 3, 4, 5}, {0, 0, 0, 1, 2}}, "490", {1, 0, 1}, "120 ＋ 250 ＋ 120"},
      {"snacks down at the ones", 7, {{2, 1, 3, 4, 5}, {1, 0, 0, 1, 2}}, "480", {1, 0, 1}, "110 ＋ 250 ＋ 120"},
      {"snacks up at the tens", 7, {{2, 1, 0, 1, 2}}, "700", {1, 0, 0}, "十の位で切り上げ"},
      {"a price ending in 5", 7, {{1, 1, 0, 1, 2}, {0, 0, 4, 1, 2}}, "530", {1, 0, 1}, "160 ＋ 250 ＋ 120"},
      {"351 × 25 half up",
       8,
       {{1, 1, 5, 1, 123, 1, 1, 123}, {2, 0, 3, 5, 1, 2, 5}},
       "12000",
       {1, 0, 1},
       "3<color=#ee22aa>5</color>1 × 2<color=#ee22aa>5</color>"},
      {"a difference of 0",
       8,
       {{2, 1, 1, 1, 1, 1, 1}, {1, 0, 5, 1, 123, 4, 9, 999}},
       "0",
       {1, 1},
       "50000 － 50000 = <color=#ff0000>0</color>"},
      {"4xxxx + 4xxxx rounded up",
       8,
       {{1, 1, 5, 1, 123, 1, 1, 123}, {0, 2, 4, 1, 123, 4, 4, 999}},
       "100000",
       {1, 0, 1},
       "4<color=#ee22aa>1</color>123 ＋ 4<color=#ee22aa>4</color>999"},
  };
  for (const RoundingCase& c : cases) {
    SCOPED_TRACE(c.name);
    tests::DrillLevel level(6, 1, c.level, c.questions.front());
    // The opening question leaves previous values that differ from the wanted draws. To ask {7, 0}
    // in level 2 the level opens with {3, 1}, since a place of 0 would be rejected straight after
    // loading.
    for (size_t q = 1; q < c.questions.size(); ++q) {
      level.Script(c.questions[q]);
      level.Mode().SetQuestion();
    }
    level.Type(c.answer);
    // CheckAnswer is called directly instead of pressing the confirm button, so no star is given
    // and the same question stays for the wrong answers.
    EXPECT_TRUE(level.Mode().CheckAnswer()) << level.TextAt({2, 0, 0});
    level.AnswerWrongThrice("9");
    EXPECT_EQ(level.TextAt({2, 0, 0}), std::string("<color=#ff0000>") + c.answer + "</color>");
    engine::SceneObject* hint = At(level, c.hintPath);
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(level.p.h.TextOf(hint->Path()), c.hintText);
    EXPECT_EQ(level.ScaleAt({1, 0}), 1) << "the box shows";
    EXPECT_EQ(level.Stars(), 0);
  }
}

TEST(Menu06_1, Level2WritesTheRuleAndUnitAndNeverAsksAThreeDigitMeasureToTheThousands) {
  tests::DrillLevel level(6, 1, 2, {2, 1});
  EXPECT_EQ(
      level.TextAt({0, 0}),
      "信濃川(しなのがわ)の長さは367kmです。四捨五入（ししゃごにゅう）して<color=#ff0000>百の位</color>までのがい数にし"
      "ましょう。");
  EXPECT_EQ(level.TextAt({2, 2}), "km");
  EXPECT_EQ(level.TextAt({1, 0, 1}), "十の位が4より大きいため百の位は一つ増やして十の位と一の位を０にかえます。");
  EXPECT_EQ(level.TextAt({1, 0, 2}), "400");
  EXPECT_EQ(level.ScaleAt({1, 0}), 0) << "the hint box waits for the hint";
  // The recorded ranges prove the rule: for a three-digit measure the place is drawn from 0..1,
  // tens or hundreds, while a four-digit one gets 0..2.
  EXPECT_EQ(level.m_draws->Ranges(), (std::vector<std::pair<int, int>>{{0, 7}, {0, 1}}));
  // Index 0 is allowed now that index 2 came before. The place draw 1 repeats the hundreds and is
  // dropped, so 0, the tens, is used; 3776 is then decided by its last digit, 6.
  level.Script({0, 1, 0});
  level.Mode().SetQuestion();
  EXPECT_TRUE(level.TextAt({0, 0}).starts_with("富士山の高さは3776m です。")) << level.TextAt({0, 0});
  EXPECT_EQ(level.TextAt({1, 0, 1}), "一の位が4より大きいため十の位は一つ増やして一の位を０にかえます。")
      << "after 百, 十";
}

TEST(Menu06_1, Level4TakesTheSmallestInTheFirstBoxAndTheLargestInTheSecond) {
  // The draws build the number: 46 gives the multiple of ten 460, and 3 is the ones digit, making
  // 463.
  tests::DrillLevel level(6, 1, 4, {46, 3});
  EXPECT_EQ(
      level.TextAt({0, 0}),
      "「463」の数字を四捨五入して<color=#ff0000>十の位</color>までのがい数にした時、「460」になる整数のうち、いちばん"
      "小さい数と、いちばん大きい数は何ですか。");
  EXPECT_EQ(level.TextAt({1, 0, 0}), "460になるはんい");
  EXPECT_EQ(level.TextAt({1, 0, 1}), "455");
  // The hint's upper end is the first number that no longer rounds to 460, so the largest right
  // answer is one less, 464.
  EXPECT_EQ(level.TextAt({1, 0, 3}), "465");
  struct Pair {
    const char* first;
    const char* second;
    bool right;
  };
  // The second pair tests that excluded end, the third that the boxes are not interchangeable.
  for (const Pair& pair : {Pair{"455", "464", true}, Pair{"455", "465", false}, Pair{"464", "455", false}}) {
    // Each round must start with the first box selected. The MaxAnswer tap at the end of the loop
    // restores that, and the eraser then clears what the previous pair left.
    level.Tap("EraserButton");
    level.Type(pair.first);
    level.Tap("MinAnswer");  // the second box
    level.Tap("EraserButton");
    level.Type(pair.second);
    EXPECT_EQ(level.TextAt({2, 0, 0}), pair.first);
    EXPECT_EQ(level.TextAt({2, 1, 0}), pair.second);
    EXPECT_EQ(level.Mode().CheckAnswer(), pair.right) << pair.first << " " << pair.second;
    level.Tap("MaxAnswer");  // the first box again
  }
  // One empty box is not counted; the third wrong pair shows both answers.
  level.Tap("EraserButton");
  // The first box is empty and the second still holds 455 from the last pair, so a half-filled
  // answer is ignored rather than counted wrong.
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.Mode().m_nFalseCount, 0);
  for (int i = 0; i < 3; ++i) {
    level.Tap("MaxAnswer");
    level.Type("1");
    level.Tap("MinAnswer");
    level.Type("2");
    level.Tap("KakuninnButton");
  }
  level.p.h.Wait(0.2);
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>455</color>");
  EXPECT_EQ(level.TextAt({2, 1, 0}), "<color=#ff0000>464</color>");
  EXPECT_EQ(level.ScaleAt({1, 1}), 1);
  // X never comes twice in a row.
  level.Script({46, 47, 1});
  level.Tap("Difficult1NextButton");
  // Draw 46 would give 460 again and is dropped, so 47 is used and the hint reads 470.
  EXPECT_EQ(level.TextAt({1, 0, 2}), "470");
  EXPECT_EQ(level.ModeAs<CMenu6_1ContentsSceneDifficult1Mode>().SelectNumber(), 0)
      << "a new question selects the first box";
}

// Previous values are 0 when the scene loads, so a first draw of 0 is drawn again wherever a
// no-repeat rule holds (level 4's previous value is its multiple of ten, so 0 rules nothing out).
TEST(Menu06_1, TheFirstQuestionAfterTheSceneLoadsNeverUsesIndex0) {
  struct FirstCase {
    int level;
    Draws draws;
    std::vector<std::pair<int, int>> ranges;
  };
  // Where a rule rejects the 0, its range appears twice in a row. In level 5 the four digits come
  // first, from 1..8, and the place draw alone is repeated. In level 7 the three snacks are drawn
  // from 0..7 and a 0 among them is kept.
  const FirstCase cases[] = {
      {2, {0, 3, 0, 1}, {{0, 7}, {0, 7}, {0, 2}, {0, 2}}},
      {3, {0, 4, 0, 2}, {{0, 36}, {0, 36}, {0, 2}, {0, 2}}},
      {5, {1, 2, 3, 4, 0, 1}, {{1, 8}, {1, 8}, {1, 8}, {1, 8}, {0, 2}, {0, 2}}},
      {7, {0, 2, 0, 1, 0, 1, 2}, {{0, 2}, {0, 2}, {0, 1}, {0, 1}, {0, 7}, {0, 7}, {0, 7}}},
      {8, {0, 2, 0, 1, 1, 2, 3, 4, 5}, {{0, 2}, {0, 2}, {0, 2}, {0, 2}, {1, 7}, {1, 9}, {1, 9}, {1, 5}, {1, 9}}},
  };
  for (const FirstCase& c : cases) {
    SCOPED_TRACE(c.level);
    tests::DrillLevel level(6, 1, c.level, c.draws);
    EXPECT_EQ(level.m_draws->Ranges(), c.ranges);
  }
}

TEST(Menu06_1, EveryLevelTakesARightAnswer) {
  struct Case {
    int level;
    Draws draws;  // the question and the next one
    std::vector<std::string> taps;
  };
  // Level 4 types 455, moves to the second box with MinAnswer and types 464. Level 1 brings its
  // own check button in the taps, which is why the loop adds the keypad's confirm from level 2 on.
  const Case cases[] = {
      {1, {1, 3, 5, 0, 2, 7, 4, 2, 3, 5, 0, 2, 7, 4}, {"Left", "EasyNextButton"}},
      {2, {3, 1}, {"6", "7", "0", "0"}},
      {3, {1, 1}, {"8", "8", "0", "0", "0", "0", "0"}},
      {4, {46, 3}, {"4", "5", "5", "MinAnswer", "4", "6", "4"}},
      {5, {4, 3, 7, 1, 1}, {"4", "4", "0", "0"}},
      {6, {4, 3, 7, 1, 2}, {"4", "0", "0", "0"}},
      {7, {2, 1, 0, 1, 2, 0, 0, 3, 4, 5}, {"7", "0", "0"}},
      {8, {2, 1, 1, 1, 1, 1, 1}, {"1", "0", "0", "0"}},  // 100 × 10, rounded down
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    tests::DrillLevel level(6, 1, c.level, c.draws);
    for (const std::string& tap : c.taps) level.Tap(tap);
    if (c.level > 1) level.Tap("KakuninnButton");
    EXPECT_EQ(level.Stars(), 1);
  }
}

}  // namespace

namespace {

// 35000 to 36000 (template 1 unless told), the count's last three digits by side.
std::vector<int> NearerDraws(int side, int hundreds, int tens, int ones, int question = 1) {
  // 3 and 5 make the left number 35000. Side 0 puts the count nearer 35000 and side 1 nearer
  // 36000: (0, 2, 7, 4) gives 35274, (1, 9, 1, 2) gives 35912.
  return {question, 3, 5, side, hundreds, tens, ones};
}

TEST(Menu06_1, Level1PlacesTheCountOnTheLineBetweenItsThousands) {
  struct Case {
    Draws draws;
    float x;
    int answer;
  };
  // Both positions fit a line of 0.4 units per person with its middle, 500, at x = 0: 274 × 0.4 -
  // 200 = -90.4 and 912 × 0.4 - 200 = 164.8.
  for (const Case& c : {Case{NearerDraws(0, 2, 7, 4), -90.4f, 0}, Case{NearerDraws(1, 9, 1, 2), 164.8f, 1}}) {
    tests::DrillLevel level(6, 1, 1, c.draws);
    EXPECT_NEAR(level.ObjectAt({1, 1})->LocalPosition().x, c.x, 1e-3);
    EXPECT_NEAR(level.ObjectAt({1, 1})->LocalPosition().y, 77.13f, 1e-4);
    EXPECT_EQ(level.ModeAs<CMenu6_1ContentsSceneEasyMode>().m_nAnswerNumber, c.answer);
  }
  tests::DrillLevel level(6, 1, 1, NearerDraws(0, 2, 7, 4));
  EXPECT_EQ(level.TextAt({0, 0}),
            "コンサートに35274人が入場しました。入場者数は35000人と36000人のどちらに近いでしょうか。");
  EXPECT_EQ(level.TextAt({1, 0, 0}), "35000人");
  EXPECT_EQ(level.TextAt({1, 1, 0}), "35274人");
  EXPECT_EQ(level.TextAt({2, 1, 0}), "36000人");
  EXPECT_EQ(level.ScaleAt({1, 0}), 0);
  // Over many draws the hundreds digit keeps the count clear of the middle, on its answer's side.
  engine::Random source(11);
  // Replaces the scripted draws with a seeded generator, so the 200 questions vary but are the
  // same on each run.
  level.Mode().UseRandom(std::make_unique<drills::EngineDrillRandom>(source));
  auto& mode = level.ModeAs<CMenu6_1ContentsSceneEasyMode>();
  for (int q = 0; q < 200; ++q) {
    const int type = mode.m_nQuestionType;
    mode.SetQuestion();
    ASSERT_NE(mode.m_nQuestionType, type);
    // Integer division keeps the hundreds digit: 35274 - 35000 = 274 gives 2. Digits 3 to 6 must
    // not occur, so the count lies less than 300 or at least 700 past the left number.
    const int hundreds = (mode.m_nQuestionNumber - mode.m_nLeftNumber) / 100;
    ASSERT_TRUE(hundreds == 1 || hundreds == 2 || hundreds >= 7) << mode.m_nQuestionNumber;
    ASSERT_EQ(mode.m_nAnswerNumber, hundreds >= 7 ? 1 : 0);
    ASSERT_EQ(mode.m_nRightNumber, mode.m_nLeftNumber + 1000);
  }
}

TEST(Menu06_1, Level1WarnsWithNothingChosenAndShowsTheLineAfterTheCross) {
  tests::DrillLevel level(6, 1, 1, NearerDraws(0, 2, 7, 4));
  level.Tap("EasyNextButton");
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/warning"), 1);
  EXPECT_TRUE(engine::Tween::IsTweening(*level.ObjectAt({2, 0})));
  EXPECT_TRUE(engine::Tween::IsTweening(*level.ObjectAt({2, 1})));
  // 274 lies nearer the left number, so Right is the wrong choice, and one wrong answer is enough
  // to bring the hint here.
  level.Tap("Right");
  level.Tap("EasyNextButton");  // wrong: the cross, the buttons waiting
  EXPECT_TRUE(level.p.Controller().IsAnimation());
  EXPECT_EQ(level.ObjectAt({2, 3})->GetComponent<engine::Image>()->Sprite(), "Object/cross");
  EXPECT_EQ(level.ScaleAt({1, 0}), 0) << "the line waits for the cross";
  level.p.h.Wait(0.8);
  EXPECT_FALSE(level.p.Controller().IsAnimation());
  EXPECT_EQ(level.ScaleAt({1, 0}), 1);
  EXPECT_EQ(level.ScaleAt({1, 1}), 1);
  EXPECT_EQ(level.TextAt({3, 0}), "つぎへ");
  EXPECT_EQ(level.ModeAs<CMenu6_1ContentsSceneEasyMode>().m_nSelectNumber, 1) << "the child's choice stays";
  level.Tap("Left");
  EXPECT_EQ(level.ModeAs<CMenu6_1ContentsSceneEasyMode>().m_nSelectNumber, 1) << "the choices rest under the hint";
  // Type 2 differs from the type 1 just asked, and side 1 makes Right the correct choice for the
  // check below.
  level.Script(NearerDraws(1, 9, 1, 2, 2));
  level.Tap("EasyNextButton");
  EXPECT_EQ(level.Stars(), 0);
  EXPECT_EQ(level.TextAt({3, 0}), "かくにん");
  EXPECT_EQ(level.ScaleAt({1, 0}), 0);
  // A right choice: a star and the circle over the next question.
  level.Tap("Right");
  // Loaded before the check, because a right answer brings the next question at once; type 3
  // avoids a repeat of 2.
  level.Script(NearerDraws(0, 1, 1, 1, 3));
  level.Tap("EasyNextButton");
  EXPECT_EQ(level.Stars(), 1);
  EXPECT_EQ(level.ObjectAt({2, 3})->GetComponent<engine::Image>()->Sprite(), "Object/circle");
  EXPECT_EQ(level.ModeAs<CMenu6_1ContentsSceneEasyMode>().m_nSelectNumber, -1);
}

}  // namespace
