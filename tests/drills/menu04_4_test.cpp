// Unit 4_4: the tape-diagram word problems and mental division, through their panels: the draws
// and their redraw ranges, the question sets, the texts of the hints, the entry rules.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "drills/division/menu04_4/menu04_4_levels.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

using Ranges = std::vector<std::pair<int, int>>;

TEST(Menu04_4, TemplatesNeverRepeatAndARepeatIsDrawnAgainFromTemplate2) {
  // Template 0 is refused on the first question, and the second try starts at 2. The values 7 and
  // 4 multiply to the 28 in the text.
  tests::DrillLevel easy(4, 4, 1, {7, 4, 0, 3});
  EXPECT_EQ(easy.m_draws->Ranges(), (Ranges{{5, 9}, {3, 9}, {0, 5}, {2, 5}}));
  EXPECT_EQ(easy.TextAt({0, 0}),
            "やまだくんが28このおかしをたなかくんが7こを持っています。やまだくんのおかしのかずはたなかくんが持って"
            "いるおかしのかずの何倍でしょう。");
  // Each value that repeats is drawn again by itself, before the next one is drawn: 7 gives way to
  // 6, 4 to 3 and template 3 to 5. The script has to be in place before the next button asks for
  // the question.
  easy.Script({7, 6, 4, 3, 3, 5});  // base 7 and multiple 4 again, then template 3 again
  easy.AnswerWrongThrice("1");
  easy.Tap("EasyNextButton");
  // The record holds only the draws made since the script was set, not those of the opening
  // question.
  EXPECT_EQ(easy.m_draws->Ranges(), (Ranges{{5, 9}, {5, 9}, {3, 9}, {3, 9}, {0, 5}, {2, 5}}));

  // Level 2 draws the template first; a price problem asks 70, 80 or 90 yen.
  tests::DrillLevel nomal(4, 4, 2, {1, 6, 8});
  EXPECT_EQ(nomal.m_draws->Ranges(), (Ranges{{0, 4}, {5, 9}, {7, 9}}));
  EXPECT_EQ(nomal.TextAt({0, 0}),
            "メロンは480円で、グレープフルーツのねだんの6倍です。グレープフルーツのねだんはいくらでしょう。");
  EXPECT_EQ(nomal.TextAt({2, 3}), "円");
  // Set before the answer is confirmed, because a right answer moves straight on to the next
  // question and draws it: template 0, multiple 4, answer 14, hence 56 kg.
  nomal.Script({0, 4, 14});
  nomal.Type("80");
  nomal.Tap("KakuninnButton");
  EXPECT_EQ(nomal.TextAt({0, 0}),
            "お父さんの体重はわたしの体重の4倍で、お父さんの体重は56kgです。わたしの体重は何kgでしょう。");
  EXPECT_EQ(nomal.TextAt({2, 3}), "Kg");
  EXPECT_EQ(nomal.Stars(), 1);
}

TEST(Menu04_4, TheTapeGivesTheSegmentItsWidthAndPutsTheMarkerAtItsEnd) {
  tests::DrillLevel easy(4, 4, 1, {8, 3, 1});
  engine::SceneObject* tape = easy.ObjectAt({1, 0, 0});
  EXPECT_EQ(easy.TextAt({1, 0, 0, 0, 0}), "24");
  // The whole tape is 500 wide and stands for the dividend 24, so one of its 3 equal parts is a
  // third of that, about 166.7.
  EXPECT_NEAR(tape->Child(1)->RectSize().x, 500.0f / 3, 1e-3);
  EXPECT_EQ(tape->Child(1)->RectSize().y, 50);
  EXPECT_EQ(easy.TextAt({1, 0, 0, 1, 0}), "8");
  // The marker's position counts from the middle of the tape, so half its width comes off: 166.7 -
  // 250 is about -83.3.
  EXPECT_NEAR(tape->Child(3)->LocalPosition().x, 500.0f / 3 - 250, 1e-3);
  EXPECT_NEAR(tape->Child(3)->LocalPosition().y, 107.4f, 1e-4);
  EXPECT_EQ(easy.TextAt({1, 0, 0, 4}), "24 ÷ 8 ＝ 3");
  EXPECT_EQ(easy.ScaleAt({1, 0}), 0);
  easy.AnswerWrongThrice("9");
  // The diagram's texts and sizes are written with the question; the hint only has to raise its
  // scale from 0 to 1.
  EXPECT_EQ(easy.ScaleAt({1, 0}), 1);
  EXPECT_EQ(easy.TextAt({2, 0, 0}), "3") << "the plain answer";
  // The segment grows from the tape's left end: its right end is where the marker stands.
  EXPECT_NEAR(tape->Child(1)->Position().x + tape->Child(1)->RectSize().x, tape->Child(3)->Position().x, 1e-3);

  // Level 2 labels the segment with the answer and divides by the multiple.
  tests::DrillLevel nomal(4, 4, 2, {3, 2, 16});
  EXPECT_EQ(nomal.TextAt({1, 0, 0, 1, 0}), "16");
  EXPECT_EQ(nomal.TextAt({1, 0, 0, 4}), "32 ÷ 2 ＝ 16");
  EXPECT_NEAR(nomal.ObjectAt({1, 0, 0, 1})->RectSize().x, 250, 1e-4);
}

TEST(Menu04_4, MentalDivisionKeepsItsQuestionSetsAndNeverDividesBySeven) {
  using drills::menu04_4::kDifficult1Level;
  using drills::menu04_4::kDifficultLevel;
  struct SetCase {
    const drills::MentalDivisionLevel* level;
    size_t questions;
    int largestDividend;
  };
  for (const SetCase& c : {SetCase{&kDifficultLevel, 53, 100}, SetCase{&kDifficult1Level, 52, 990}}) {
    SCOPED_TRACE("largest dividend " + std::to_string(c.largestDividend));
    std::set<std::pair<int, int>> questions, redrawn;
    int largest = 0;
    // The loops span the first draw's ranges, divisor 7 included, so the rule itself has to refuse
    // each 7.
    for (int d = 2; d <= 7; ++d)
      for (int drawn = 11; drawn <= 39; ++drawn)
        if (c.level->Keeps(d, drawn)) {
          questions.insert({d, drawn});
          // A redraw stops at 29, so questions above it can come only when the first pair drawn is
          // accepted.
          if (drawn <= 29) redrawn.insert({d, drawn});
          // The scale turns a drawn quotient into the real one: level 4 shows 3 × 23 as 690, and
          // its largest dividend is 3 × 33 × 10 = 990.
          largest = std::max(largest, d * drawn * c.level->quotientScale);
          EXPECT_NE(d, 7);
        }
    EXPECT_EQ(questions.size(), c.questions);
    EXPECT_EQ(largest, c.largestDividend);
    // Eight quotients from 32 to 39 for divisor 2 and the single 33 for divisor 3 make the nine.
    EXPECT_EQ(questions.size() - redrawn.size(), 9u) << "2 x 32..39 and 3 x 33 come only from a first draw";
  }
  // A refused pair is dropped as a whole: after 7 and 39 both the divisor and the quotient are
  // drawn again, giving 2 × 17 = 34.
  tests::DrillLevel level(4, 4, 3, {7, 39, 2, 17});
  EXPECT_EQ(level.m_draws->Ranges(), (Ranges{{2, 7}, {11, 39}, {2, 7}, {11, 29}}));
  EXPECT_EQ(level.TextAt({1, 0}), "34 ÷ 2");
}

struct MentalCase {
  int level;
  std::vector<int> draws;
  std::vector<std::string> texts;  // question, upper and lower part, their divisions, the sum
};

TEST(Menu04_4, TheMentalHintSplitsTheDividendAndKeepsTheColumnsWithAWhiteZero) {
  const std::string part = "<color=#BC3D3D>", end = "</color>", white = "<color=#ffffff>0</color>";
  // The dividend is split by the quotient's leading digit, not by its own digits: 100 ÷ 4 = 25
  // becomes 4 × 20 = 80 and 4 × 5 = 20. The zero in white takes up the width of a digit without
  // being seen, which lines the shorter result up under the longer one.
  const MentalCase cases[] = {
      {3,
       {2, 34},
       {"68 ÷ 2", "60", "8", part + "60" + end + " ÷ 2 = 30", part + "8" + end + " ÷ 2 = " + white + "4",
        "<size=40>合わせて</size>     34"}},
      {4,
       {3, 23},
       {"690 ÷ 3", "600", "90", part + "600" + end + " ÷ 3 = 200", part + "90" + end + " ÷ 3 = " + white + "30",
        "<size=40>合わせて</size>     230"}},
      {3,
       {4, 25},
       {"100 ÷ 4", "80", "20", part + "80" + end + " ÷ 4 = 20", part + "20" + end + " ÷ 4 = " + white + "5",
        "<size=40>合わせて</size>     25"}},
  };
  for (const MentalCase& c : cases) {
    SCOPED_TRACE(c.texts[0]);
    tests::DrillLevel level(4, 4, c.level, c.draws);
    const std::vector<std::string> texts = {level.TextAt({1, 0}),       level.TextAt({1, 1, 0, 0}),
                                            level.TextAt({1, 1, 0, 1}), level.TextAt({1, 1, 1}),
                                            level.TextAt({1, 1, 2}),    level.TextAt({1, 1, 3})};
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(level.ScaleAt({1, 1}), 0);
  }
}

struct EntryCase {
  int level;
  const char* keys;
  const char* entry;
};

TEST(Menu04_4, EntryRulesAndTheKeysUnderTheHint) {
  // The mental entry holds two digits and a third starts it over, so 1234567 passes through 12, 34
  // and 56 and ends as 7. A leading zero does not stay. Level 1 holds a single digit, and the next
  // one replaces it.
  const EntryCase cases[] = {{3, "1234567", "7"}, {3, "05", "5"}, {3, "50", "50"}, {1, "34", "4"}};
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.keys);
    // The two levels take different draws: a divisor and quotient for level 3, a base, multiple
    // and template for level 1.
    tests::DrillLevel level(4, 4, c.level, c.level == 3 ? std::vector<int>{2, 34} : std::vector<int>{8, 3, 1});
    level.Type(c.keys);
    EXPECT_EQ(level.TextAt({2, 0, 0}), c.entry);
  }

  tests::DrillLevel mental(4, 4, 3, {2, 34});
  // The first tap meets an empty entry and must do no harm; the later one clears both digits at
  // once.
  mental.Tap("EraserButton");
  mental.Type("12");
  mental.Tap("EraserButton");
  EXPECT_EQ(mental.TextAt({2, 0, 0}), "");
  mental.AnswerWrongThrice("11");
  mental.Tap("EraserButton");
  mental.Type("5");
  EXPECT_EQ(mental.TextAt({2, 0, 0}), "<color=#ff0000>34</color>5") << "the eraser rests, a digit goes behind";

  tests::DrillLevel nomal(4, 4, 2, {3, 2, 16});
  // Two cells take three keys: 1 and 2 fill them, then 3 wraps round and replaces the 1.
  nomal.Type("123");
  EXPECT_EQ(nomal.TextAt({2, 0, 0}) + nomal.TextAt({2, 1, 0}), "32");
  nomal.AnswerWrongThrice("11");
  nomal.Tap("10KetaAnswer");
  EXPECT_EQ(nomal.ModeAs<CMenu4_4ContentsSceneNomalMode>().SelectNumber(), 1) << "selectors rest under the hint";
  nomal.Type("7");
  EXPECT_EQ(nomal.TextAt({2, 1, 0}), "7") << "digits still type";
}

}  // namespace
