// Unit 5_1 as a child plays it: the choice levels' marks, warning and hint, the keypad levels'
// templates, units, entry and hint, and right answers on the first and last levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drills/common/number_forms.h"
#include "drills/geometry/menu05_1/choice_levels.h"
#include "drills/geometry/menu05_1/keypad_levels.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

// d = 3; the candidates stay 0, 3, 6, 9, -3 (the answer is candidate 4, "OButton") and the
// reference lines -3, 3, 6, 9 after the shuffles' swaps onto themselves.
const std::vector<int> kFirstLattice = {1, 4, 3, 2, 1, 3, 2, 1};

float MarkAlpha(tests::DrillLevel& level) {
  return level.ObjectAt({2, 6})->GetComponent<engine::Image>()->GetColor().a;
}

TEST(Menu05_1, PerpendicularLinesWarnWithoutAChoiceAndMarkEachJudgedOne) {
  tests::DrillLevel level(5, 1, 1, kFirstLattice);
  auto& mode = level.ModeAs<CMenu5_1ContentsSceneEasyMode>();
  ASSERT_EQ(mode.m_nAnswerNumber, 4);
  EXPECT_EQ(mode.m_nSelectNumber, -1);
  EXPECT_EQ(level.ObjectAt({2, 5})->SizeDelta(), (engine::Vec2{0, 0})) << "a frame with nothing chosen";
  EXPECT_EQ(level.TextAt({3, 0}), "かくにん");

  level.Tap("EasyNextButton");
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/warning"), 1);
  EXPECT_EQ(mode.m_nFalseCount, 0) << "checking nothing counted";
  EXPECT_TRUE(engine::Tween::IsTweening(*level.ObjectAt({2}))) << "the choices do not shake";

  level.Tap("AButton");
  level.p.h.Wait(0.2);
  EXPECT_EQ(mode.m_nSelectNumber, 0);
  EXPECT_EQ(level.ObjectAt({1, 0, 0, 0})->SizeDelta(), (engine::Vec2{7, 460}));
  EXPECT_EQ(level.ObjectAt({1, 0, 0, 0})->GetComponent<engine::Image>()->GetColor(), engine::Color::Bytes(255, 0, 0));
  EXPECT_EQ(level.ObjectAt({2, 5})->LocalPosition(), level.ObjectAt({2, 0})->LocalPosition());
  EXPECT_EQ(level.ObjectAt({2, 5})->SizeDelta(), (engine::Vec2{90, 90}));

  // A wrong choice: the cross rises and fades while the level waits; the choice stays.
  ASSERT_TRUE(level.p.h.Tap(level.Path("EasyNextButton")));
  level.p.h.Wait(0.2 + engine::Harness::kFrame);
  EXPECT_TRUE(level.p.Controller().IsAnimation());
  EXPECT_EQ(level.ObjectAt({2, 6})->GetComponent<engine::Image>()->Sprite(), "Object/cross");
  level.p.h.Wait(0.3);
  EXPECT_NEAR(MarkAlpha(level), 1, 0.01);
  level.Tap("IButton");
  EXPECT_EQ(mode.m_nSelectNumber, 0) << "a choice was pressed under the mark";
  level.p.h.Wait(0.3);
  EXPECT_FALSE(level.p.Controller().IsAnimation());
  EXPECT_NEAR(MarkAlpha(level), 0, 0.01);
  EXPECT_EQ(mode.m_nFalseCount, 1);
  EXPECT_EQ(mode.m_nSelectNumber, 0);

  level.Tap("EasyNextButton");  // the same choice counts again
  level.p.h.Wait(0.8);
  EXPECT_EQ(mode.m_nFalseCount, 2);
  level.Tap("IButton");
  level.Tap("EasyNextButton");
  // The third: the answer shows at once, without a mark.
  EXPECT_TRUE(mode.m_bShowHint);
  EXPECT_FALSE(level.p.Controller().IsAnimation());
  EXPECT_EQ(mode.m_nSelectNumber, 4);
  EXPECT_EQ(level.ObjectAt({1, 0, 4, 0})->SizeDelta(), (engine::Vec2{7, 460}));
  EXPECT_EQ(level.ObjectAt({1, 0, 1, 0})->SizeDelta(), (engine::Vec2{5, 460}));
  EXPECT_EQ(level.TextAt({3, 0}), "つきへ");
  level.p.h.Wait(0.2);
  EXPECT_EQ(level.ObjectAt({2, 5})->LocalPosition(), level.ObjectAt({2, 4})->LocalPosition());
  level.Tap("UButton");
  EXPECT_EQ(mode.m_nSelectNumber, 4) << "a choice acted under the answer";
  level.Script(kFirstLattice);
  level.Tap("EasyNextButton");
  EXPECT_FALSE(mode.m_bShowHint);
  EXPECT_EQ(mode.m_nSelectNumber, -1);
  EXPECT_EQ(level.Stars(), 0);
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/wrong1"), 3);

  // A right choice: a star, the circle over the next question.
  level.Tap("OButton");
  level.Tap("EasyNextButton");
  EXPECT_EQ(level.Stars(), 1);
  EXPECT_EQ(level.ObjectAt({2, 6})->GetComponent<engine::Image>()->Sprite(), "Object/circle");
  EXPECT_EQ(mode.m_nSelectNumber, -1) << "the next question did not come at once";
}

TEST(Menu05_1, QuadrilateralsStartOnTheFirstNameAndNameTheAnswerAtTheThird) {
  tests::DrillLevel level(5, 1, 3, {2});
  auto& mode = level.ModeAs<CMenu5_1ContentsSceneDifficultMode>();
  EXPECT_EQ(level.TextAt({1, 0}), "4つの辺の長さが全て等しい四角形");
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(level.ScaleAt({1, k}), k == 3 ? 1 : 0);
  EXPECT_EQ(level.ScaleAt({1, 7}), 0);
  EXPECT_EQ(level.TextAt({1, 7}), "ひし形");
  EXPECT_EQ(mode.m_nSelectNumber, 0);
  // Checking at once answers with the first name: wrong.
  level.Tap("DifficultNextButton");
  level.p.h.Wait(0.8);
  EXPECT_EQ(mode.m_nFalseCount, 1);
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/wrong1"), 1);
  level.Tap("5Answer");
  level.Tap("DifficultNextButton");
  level.p.h.Wait(0.8);
  level.Tap("DifficultNextButton");
  EXPECT_TRUE(mode.m_bShowHint);
  EXPECT_EQ(level.ScaleAt({1, 7}), 1);
  EXPECT_EQ(level.TextAt({3, 0}), "つぎへ");
  EXPECT_EQ(mode.m_nSelectNumber, 2);
  level.p.h.Wait(0.2);
  EXPECT_EQ(level.ObjectAt({2, 5})->SizeDelta(), level.ObjectAt({2, 2})->SizeDelta());
  level.Script({2, 4});
  level.Tap("DifficultNextButton");
  EXPECT_EQ(mode.m_nAnswerNumber, 4) << "the definition repeated";
  EXPECT_EQ(level.Stars(), 0);
}

TEST(Menu05_1, ParallelLineQuestionsReadTheirTemplatesAndUnits) {
  struct Case {
    std::vector<int> draws;
    const char* question;
    const char* unit;
    int answer;
  };
  const Case cases[] = {
      {{0, 5},
       "上の「あ」と「い」の直線は、平行です。この２本のはばが、5㎝の時長方形「か」のたての長さは、何㎝ですか。",
       "cm", 5},
      {{1, 2}, "「カ、キ、ク」の直線は、みな平行です。「う」の角度は何度ですか。 ", "度", 120},
      {{2, 3}, "「カ」と「キ」の直線、「ク」と「ケ」の直線は、それぞれ平行です。「え」の角度は、何度ですか。 ", "度",
       45},
  };
  tests::DrillLevel level(5, 1, 2, {1, 0});
  auto& mode = level.ModeAs<CMenu5_1ContentsSceneNomalMode>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    mode.m_nQuestionType = (c.draws[0] + 1) % 3;
    level.Script(c.draws);
    mode.SetQuestion();
    EXPECT_EQ(level.TextAt({0, 0}), c.question);
    EXPECT_EQ(level.TextAt({2, 2}), c.unit);
    EXPECT_EQ(mode.m_nAnswerNumber, c.answer);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(level.ScaleAt({1, k}), k == mode.m_nQuestionType ? 1 : 0);
  }
}

TEST(Menu05_1, ParallelogramsShowTheirFigureRowAndUnit) {
  struct Case {
    std::vector<int> draws;
    int figure, row;
    const char* unit;
  };
  const Case cases[] = {{{1, 0, 2}, 0, 2, "度"}, {{1, 3, 1}, 3, 13, "cm"}, {{0, 5, 3}, 5, 23, "度"},
                        {{0, 6, 0}, 6, 24, "cm"}};
  {
    tests::DrillLevel level(5, 1, 4, {1, 1, 0});
    auto& mode = level.ModeAs<CMenu5_1ContentsSceneDifficult1Mode>();
    for (const Case& c : cases) {
      SCOPED_TRACE("row " + std::to_string(c.row));
      mode.m_nQuestionType = (c.figure + 1) % 7;
      level.Script(c.draws);
      mode.SetQuestion();
      EXPECT_EQ(mode.m_nQuestionType, c.figure);
      EXPECT_EQ(mode.m_nSecondQuestionType, c.row);
      EXPECT_EQ(mode.m_bIsHeikousihenkei, c.figure < 4);
      EXPECT_EQ(level.TextAt({0, 0}), drills::menu05_1::kParallelogramQuestions[c.row].text);
      EXPECT_EQ(level.TextAt({2, 2}), c.unit);
      EXPECT_EQ(level.ScaleAt({1, c.figure}), 1);
    }
  }
  // Figures never repeat, within either kind.
  tests::DrillLevel level(5, 1, 4, {1, 2, 0, 1, 2, 2, 3, 0});
  EXPECT_EQ(level.ModeAs<CMenu5_1ContentsSceneDifficult1Mode>().m_nQuestionType, 2);
  level.Mode().SetQuestion();
  EXPECT_EQ(level.ModeAs<CMenu5_1ContentsSceneDifficult1Mode>().m_nQuestionType, 3);
}

TEST(Menu05_1, KeypadEntriesTakeFiveDigitsAndNothingActsAfterTheRedAnswer) {
  for (int l : {2, 4}) {
    SCOPED_TRACE("level " + std::to_string(l));
    tests::DrillLevel level(5, 1, l, l == 2 ? std::vector<int>{2, 3} : std::vector<int>{1, 1, 2});
    level.Type("08");
    EXPECT_EQ(level.TextAt({2, 0, 0}), "8");
    level.Type("12345");
    EXPECT_EQ(level.TextAt({2, 0, 0}), "5") << "a sixth key starts the entry over";
    level.Tap("EraserButton");
    EXPECT_EQ(level.TextAt({2, 0, 0}), "");
    level.Tap("KakuninnButton");
    EXPECT_EQ(level.Mode().m_nFalseCount, 0);
    level.AnswerWrongThrice("1");
    const std::string red = drills::AnswerMark(l == 2 ? "45" : "70");
    EXPECT_EQ(level.TextAt({2, 0, 0}), red);
    EXPECT_EQ(level.ScaleAt({3}), 0);
    EXPECT_EQ(level.ScaleAt({4}), 1);
  }
}

TEST(Menu05_1, APressOfADigitOrTheConfirmDuringTheShrinkLeavesTheRedAnswer) {
  tests::DrillLevel level(5, 1, 2, {2, 3});
  for (int i = 0; i < 2; ++i) {
    level.Type("1");
    level.Tap("KakuninnButton");
  }
  level.Type("1");
  ASSERT_TRUE(level.p.h.Tap(level.Path("KakuninnButton")));
  level.p.h.Wait(0.21);
  ASSERT_TRUE(level.Mode().m_bShowHint);
  ASSERT_TRUE(level.p.h.Tap(level.Path("3"))) << level.p.h.Error();
  level.p.h.Wait(0.25);
  EXPECT_EQ(level.TextAt({2, 0, 0}), drills::AnswerMark("45")) << "a digit joined the red answer";
}

TEST(Menu05_1, TheFirstAndLastLevelsTakeARightAnswer) {
  {
    tests::DrillLevel last(5, 1, 4, {1, 1, 0});
    last.Type("4");
    last.Tap("KakuninnButton");
    EXPECT_EQ(last.Stars(), 1);
  }
  tests::DrillLevel first(5, 1, 1, kFirstLattice);
  first.Tap("OButton");
  first.Tap("EasyNextButton");
  EXPECT_EQ(first.Stars(), 1);
}

}  // namespace
