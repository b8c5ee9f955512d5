// Unit 5_1 as a child plays it: the choice levels' marks, warning and hint, every definition with
// its name, the keypad levels' templates, units and answers, their entry and hint, and right
// answers on the first and last levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drills/geometry/menu05_1/menu05_1_levels.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"
#include "tests/drills/drill_level_fixture.h"
#include "tests/drills/mode_field.h"

namespace {

// d = 3; the candidates stay 0, 3, 6, 9, -3 (the answer is candidate 4, "OButton") and the
// reference lines -3, 3, 6, 9 after the shuffles' swaps onto themselves.
const std::vector<int> kFirstLattice = {1, 4, 3, 2, 1, 3, 2, 1};

// Reads the opacity of child {2, 6}, the object whose sprite becomes the cross or the circle, so
// calls around a wait compare the same mark at two moments.
float MarkAlpha(tests::DrillLevel& level) {
  return level.ObjectAt({2, 6})->GetComponent<engine::Image>()->GetColor().a;
}

// The steps share one level and lean on each other: two wrong checks have to come first for the
// third to bring the hint, and the later counts of sounds and stars cover the whole run.
TEST(Menu05_1, PerpendicularLinesWarnWithoutAChoiceAndMarkEachJudgedOne) {
  tests::DrillLevel level(5, 1, 1, kFirstLattice);
  auto& mode = level.ModeAs<CMenu5_1ContentsSceneEasyMode>();
  ASSERT_EQ(mode.m_nAnswerNumber, 4);
  EXPECT_EQ(mode.m_nSelectNumber, -1);
  EXPECT_EQ(level.ObjectAt({2, 5})->SizeDelta(), (engine::Vec2{0, 0})) << "a frame with nothing chosen";
  EXPECT_EQ(level.TextAt({3, 0}), "かくにん");

  // The selection is -1 here, so the check takes the warning path: a sound and a shake, with the
  // false count left at 0. If this press counted, the hint below would come one check early.
  level.Tap("EasyNextButton");
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/warning"), 1);
  EXPECT_EQ(mode.m_nFalseCount, 0) << "checking nothing counted";
  EXPECT_TRUE(engine::Tween::IsTweening(*level.ObjectAt({2}))) << "the choices do not shake";

  level.Tap("AButton");
  level.p.h.Wait(0.2);
  EXPECT_EQ(mode.m_nSelectNumber, 0);
  // The chosen line goes red and 7 wide, against 5 for an unchosen one, and the frame moves onto
  // the button while growing from 0 × 0 to 90 × 90.
  EXPECT_EQ(level.ObjectAt({1, 0, 0, 0})->SizeDelta(), (engine::Vec2{7, 460}));
  EXPECT_EQ(level.ObjectAt({1, 0, 0, 0})->GetComponent<engine::Image>()->GetColor(), engine::Color::Bytes(255, 0, 0));
  EXPECT_EQ(level.ObjectAt({2, 5})->LocalPosition(), level.ObjectAt({2, 0})->LocalPosition());
  EXPECT_EQ(level.ObjectAt({2, 5})->SizeDelta(), (engine::Vec2{90, 90}));

  // A wrong choice: the cross rises and fades while the level waits; the choice stays.
  ASSERT_TRUE(level.p.h.Tap(level.Path("EasyNextButton")));
  // The waits follow the mark's course: just past 0.2 the level is held, past 0.5 the mark is
  // opaque, and past 0.8 it has faded and the level is released.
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
  // The hint writes the answer over the child's selection, so the wide line moves to candidate 4
  // and the line of the wrong choice goes back to 5.
  EXPECT_EQ(mode.m_nSelectNumber, 4);
  EXPECT_EQ(level.ObjectAt({1, 0, 4, 0})->SizeDelta(), (engine::Vec2{7, 460}));
  EXPECT_EQ(level.ObjectAt({1, 0, 1, 0})->SizeDelta(), (engine::Vec2{5, 460}));
  EXPECT_EQ(level.TextAt({3, 0}), "つきへ");
  level.p.h.Wait(0.2);
  EXPECT_EQ(level.ObjectAt({2, 5})->LocalPosition(), level.ObjectAt({2, 4})->LocalPosition());
  level.Tap("UButton");
  EXPECT_EQ(mode.m_nSelectNumber, 4) << "a choice acted under the answer";
  // The draws have to be loaded before the press, because the press builds the next question. The
  // same lattice makes candidate 4 right again, which the OButton tap further down relies on.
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
  // Draw 2 is the answer's index from 0, while the figures are children 1 to 5, so the rhombus is
  // child 2 + 1 = 3.
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(level.ScaleAt({1, k}), k == 3 ? 1 : 0);
  EXPECT_EQ(level.ScaleAt({1, 7}), 0);
  EXPECT_EQ(level.TextAt({1, 7}), "ひし形");
  EXPECT_EQ(mode.m_nSelectNumber, 0);
  // Checking at once answers with the first name: wrong.
  level.Tap("DifficultNextButton");
  level.p.h.Wait(0.8);
  EXPECT_EQ(mode.m_nFalseCount, 1);
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/wrong1"), 1);
  // Button names count from 1, so this selects index 4, wrong against the answer 2. The selection
  // survives the mark, and the check after the wait is wrong a third time with the same choice.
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
  // The answer just asked was 2, so the first draw of 2 is thrown away and 4 is taken.
  level.Script({2, 4});
  level.Tap("DifficultNextButton");
  EXPECT_EQ(mode.m_nAnswerNumber, 4) << "the definition repeated";
  EXPECT_EQ(level.Stars(), 0);
}

TEST(Menu05_1, EveryParallelLineQuestionReadsItsTemplateAndUnitAndTakesItsAnswer) {
  struct Kind {
    const char* before;  // the template around what stands for "1Num1"
    const char* after;
    const char* unit;
    std::vector<int> answers;  // kind 0: by width; kinds 1 and 2: by the angle asked
  };
  const Kind kinds[] = {
      {"上の「あ」と「い」の直線は、平行です。この２本のはばが、",
       "㎝の時長方形「か」のたての長さは、何㎝ですか。",
       "cm",
       {3, 4, 5, 6, 7}},
      {"「カ、キ、ク」の直線は、みな平行です。", "の角度は何度ですか。 ", "度", {60, 60, 120, 60}},
      {"「カ」と「キ」の直線、「ク」と「ケ」の直線は、それぞれ平行です。",
       "の角度は、何度ですか。 ",
       "度",
       {135, 135, 135, 45}},
  };
  const char* angles[] = {"「あ」", "「い」", "「う」", "「え」"};
  // The last argument is the number of stars the level starts with. The local count follows it and
  // grows once per case: 5 widths and 4 + 4 angles take it from 5 to 18.
  tests::DrillLevel level(5, 1, 2, {1, 0}, 5);
  auto& mode = level.ModeAs<CMenu5_1ContentsSceneNomalMode>();
  int stars = 5;
  for (int kind = 0; kind < 3; ++kind)
    for (int i = 0; i < static_cast<int>(kinds[kind].answers.size()); ++i) {
      const int answer = kinds[kind].answers[i];
      const std::string question =
          kinds[kind].before + (kind == 0 ? std::to_string(answer) : std::string(angles[i])) + kinds[kind].after;
      SCOPED_TRACE(question);
      // Sets the previous type to one that differs from the kind wanted, so that a rule against
      // asking the same type twice cannot reject the scripted draw. Kind 2, for example, gets a
      // previous type of 0.
      mode.m_nQuestionType = (kind + 1) % 3;
      // This question, then the next one's after the right answer.
      level.Script({kind, kind == 0 ? answer : i, (kind + 1) % 3, 3});
      mode.SetQuestion();
      EXPECT_EQ(level.TextAt({0, 0}), question);
      EXPECT_EQ(level.TextAt({2, 2}), kinds[kind].unit);
      for (int k = 0; k < 3; ++k) EXPECT_EQ(level.ScaleAt({1, k}), k == kind ? 1 : 0);
      level.Type(std::to_string(answer));
      level.Tap("KakuninnButton");
      EXPECT_EQ(level.Stars(), ++stars);
    }
}

TEST(Menu05_1, EachDefinitionShowsItsQuadrilateralAndTakesItsName) {
  struct Row {
    const char* definition;
    const char* name;
  };
  const Row rows[] = {{"全ての角が直角で、全ての辺の長さが等しい四角形", "正方形"},
                      {"向かい合う辺は長さが等しく、平行である。4つの角が直角な四角形", "長方形"},
                      {"4つの辺の長さが全て等しい四角形", "ひし形"},
                      {"2組の対辺がそれぞれ平行な四角形", "平行四辺形"},
                      {"向かい合った1組の辺が平行な四角形", "台形"}};
  tests::DrillLevel level(5, 1, 3, {1}, 5);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(rows[k].definition);
    tests::ShowQuestion<&CMenu5_1ContentsSceneDifficultMode::m_nAnswerNumber>(level, k, 5);
    EXPECT_EQ(level.TextAt({1, 0}), rows[k].definition);
    // Index k belongs to figure child k + 1 and to button k + 1, but to label {2, k, 1}: figures
    // and button names start at 1, labels at 0.
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(level.ScaleAt({1, p}), p == k + 1 ? 1 : 0);
    EXPECT_EQ(level.TextAt({1, 7}), rows[k].name);
    EXPECT_EQ(level.TextAt({2, k, 1}), rows[k].name);
    level.Tap(std::to_string(k + 1) + "Answer");
    level.Tap("DifficultNextButton");
    EXPECT_EQ(level.Stars(), 6 + k);
    level.p.h.Wait(0.8);  // the circle holds the buttons
  }
}

TEST(Menu05_1, ParallelogramsShowTheirFigureRowAndUnit) {
  struct Case {
    std::vector<int> draws;
    int figure, row;
    const char* question;
    const char* unit;
  };
  // The draws are the kind (1 parallelogram, 0 rhombus), the figure and the question within the
  // figure. The four rows fit 4 × figure + third draw: figure 3 with draw 1 is row 13, figure 5
  // with draw 3 is row 23.
  const Case cases[] = {
      {{1, 0, 2}, 0, 2, "下の平行四辺形(へいこうしへんけい)の角「う」の角の大きさは何度ですか。", "度"},
      {{1, 3, 1}, 3, 13, "下の平行四辺形(へいこうしへんけい)の辺「えあ」の長さは何cmですか。", "cm"},
      {{0, 5, 3}, 5, 23, "下のひし形の角「う」の角の大きさは何度ですか。", "度"},
      {{0, 6, 0}, 6, 24, "下のひし形の辺「あい」の長さは何cmですか。", "cm"}};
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
      EXPECT_EQ(level.TextAt({0, 0}), c.question);
      EXPECT_EQ(level.TextAt({2, 2}), c.unit);
      EXPECT_EQ(level.ScaleAt({1, c.figure}), 1);
    }
  }
  // Figures never repeat, within either kind.
  tests::DrillLevel level(5, 1, 4, {1, 2, 0, 1, 2, 2, 3, 0});
  EXPECT_EQ(level.ModeAs<CMenu5_1ContentsSceneDifficult1Mode>().m_nQuestionType, 2);
  // The first question used {1, 2, 0}. This one reads kind 1, drops 2 twice because figure 2 was
  // just shown, takes 3, and then 0 for the row.
  level.Mode().SetQuestion();
  EXPECT_EQ(level.ModeAs<CMenu5_1ContentsSceneDifficult1Mode>().m_nQuestionType, 3);
}

TEST(Menu05_1, KeypadEntriesTakeFiveDigitsAndNothingActsAfterTheRedAnswer) {
  for (int l : {2, 4}) {
    SCOPED_TRACE("level " + std::to_string(l));
    tests::DrillLevel level(5, 1, l, l == 2 ? std::vector<int>{2, 3} : std::vector<int>{1, 1, 2});
    level.Type("08");
    EXPECT_EQ(level.TextAt({2, 0, 0}), "8");
    // The entry still holds 8, so 1, 2, 3 and 4 fill it to 81234, and the 5 arrives as the sixth
    // key, which replaces the entry.
    level.Type("12345");
    EXPECT_EQ(level.TextAt({2, 0, 0}), "5") << "a sixth key starts the entry over";
    level.Tap("EraserButton");
    EXPECT_EQ(level.TextAt({2, 0, 0}), "");
    // Confirming an empty entry is ignored, so the three wrong answers that follow are counted
    // from 0.
    level.Tap("KakuninnButton");
    EXPECT_EQ(level.Mode().m_nFalseCount, 0);
    level.AnswerWrongThrice("1");
    const std::string red = l == 2 ? "<color=#ff0000>45</color>" : "<color=#ff0000>70</color>";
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
  // The digit below has to land after the hint is up and before the shrink ends. Without the hint
  // it would be an ordinary key press and prove nothing, so the test stops here.
  ASSERT_TRUE(level.Mode().m_bShowHint);
  ASSERT_TRUE(level.p.h.Tap(level.Path("3"))) << level.p.h.Error();
  level.p.h.Wait(0.25);
  EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>45</color>") << "a digit joined the red answer";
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
