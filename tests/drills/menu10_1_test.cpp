// Unit 10_1 as a child plays it: the keypad with its backspace, the confirm flow and hint, level
// 1's count for each picture, level 2's templates and labels, level 3's hint, level 4's choice and
// each statement's unit, and the first-question rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drills/geometry/menu10_1/area_units_mode.h"
#include "drills/geometry/menu10_1/menu10_1_levels.h"
#include "engine/ui/image.h"
#include "tests/drills/drill_level_fixture.h"
#include "tests/drills/mode_field.h"

namespace {

// The steps share one field: each check depends on what the earlier keys left there, so a step put
// in the middle changes the values expected after it.
TEST(Menu10_1, KeysTakeFourDigitsAndBackSpaceAndEraserEdit) {
  tests::DrillLevel level(10, 1, 1, {3});
  const auto field = [&] { return level.TextAt({2, 0, 0}); };
  level.Tap("BackSpace_Button");
  EXPECT_EQ(field(), "") << "backspace on an empty field";
  // A leading zero does not survive. After 0 and 7 the field holds 7, so three more digits still
  // fit and make 7234.
  level.Type("07");
  EXPECT_EQ(field(), "7");
  level.Type("234");
  EXPECT_EQ(field(), "7234");
  // Four digits are the limit. The fifth is neither appended nor dropped: it becomes the whole
  // entry.
  level.Type("5");
  EXPECT_EQ(field(), "5") << "a fifth digit starts the entry over";
  level.Type("6");
  level.Tap("BackSpace_Button");
  EXPECT_EQ(field(), "5");
  level.Tap("Eraser_Button");
  EXPECT_EQ(field(), "");
}

// Runs one flow through levels 1 to 3, which differ in draws, answer and next button. The empty
// confirm comes before the three wrong answers, so if it were counted the hint would come one
// answer early.
TEST(Menu10_1, TheThirdCountedWrongAnswerShowsTheRedAnswerAndOnlyTheNextButtonActs) {
  struct Case {
    int level;
    std::vector<int> draws;
    const char* shown;
    const char* next;
  };
  // The red answers follow from the draws: picture 4 has 9 squares, template 1 with side 4 gives
  // 4×4 = 16, and figure 4 with 5 gives 7×5×5 = 175. The wrong entry typed below, 1, must differ
  // from all three.
  for (const Case& c : {Case{1, {3}, "<color=#ff0000>9</color>", "EasyNextButton"},
                        Case{2, {1, 4}, "<color=#ff0000>16</color>", "NomalNextButton"},
                        Case{3, {4, 5}, "<color=#ff0000>175</color>", "DifficultNextButton"}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    tests::DrillLevel level(10, 1, c.level, c.draws);
    level.Tap("KakuninnButton");
    EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/wrong1"), 1);
    EXPECT_EQ(level.Mode().m_nFalseCount, 0) << "an empty field counted";
    if (c.level == 3) {
      EXPECT_EQ(level.ScaleAt({1, 1}), 0) << "the hint shows early";
    }
    level.AnswerWrongThrice("1");
    EXPECT_EQ(level.TextAt({2, 0, 0}), c.shown);
    // Showing and hiding is done by scale: the two objects change places, 0 for the one put away
    // and 1 for the one that now acts.
    EXPECT_EQ(level.ScaleAt({3}), 0);
    EXPECT_EQ(level.ScaleAt({4}), 1);
    if (c.level == 3) {
      EXPECT_EQ(level.ScaleAt({1, 1}), 1);
    }
    // Going on from a hint gives no star, and the red text must not stay behind as an entry for
    // the next question.
    level.Tap(c.next);
    EXPECT_FALSE(level.Mode().m_bShowHint);
    EXPECT_EQ(level.TextAt({2, 0, 0}), "");
    EXPECT_EQ(level.Stars(), 0);
  }
}

// Each key gets a fresh level. A key that acted would show in the last two checks: a digit,
// backspace or eraser in the text, a further confirm as a false count of 4.
TEST(Menu10_1, KeysPressedWhileTheRedAnswerAppearsDoNothing) {
  for (const char* key : {"KakuninnButton", "4", "BackSpace_Button", "Eraser_Button"}) {
    SCOPED_TRACE(key);
    tests::DrillLevel level(10, 1, 1, {3});
    for (int i = 0; i < 2; ++i) {
      level.Type("1");
      level.Tap("KakuninnButton");
    }
    level.Type("1");
    // From here the harness taps directly and the waits are written out, so the key lands 0.21 s
    // after the third confirm, when the hint flag is already set. A longer wait would test the
    // settled panel instead of the change.
    ASSERT_TRUE(level.p.h.Tap(level.Path("KakuninnButton")));
    level.p.h.Wait(0.21);
    ASSERT_TRUE(level.Mode().m_bShowHint);
    ASSERT_TRUE(level.p.h.Tap(level.Path(key))) << level.p.h.Error();
    level.p.h.Wait(0.25);
    EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>9</color>");
    EXPECT_EQ(level.Mode().m_nFalseCount, 3);
  }
}

// The five draws serve two questions. The first refuses 0 twice and takes 5, which is picture 6
// because the sprite names count from 1. The second refuses 5, just asked, and takes 6.
TEST(Menu10_1, TheFirstPictureIsNeverPictureOneAndPicturesNeverRepeat) {
  tests::DrillLevel level(10, 1, 1, {0, 0, 5, 5, 6});
  auto& mode = level.ModeAs<CMenu10_1ContentsSceneEasyMode>();
  EXPECT_EQ(mode.m_nQuestionNumber, 5);
  EXPECT_EQ(level.ObjectAt({1, 0, 0})->GetComponent<engine::Image>()->Sprite(), "Object/Menseki_1_6");
  level.Type("11");
  level.Tap("KakuninnButton");
  EXPECT_EQ(mode.m_nQuestionNumber, 6);
  EXPECT_EQ(level.Stars(), 1);
}

// Index 0 of the counts is picture 1. The stars stand at 5 before the first answer, so index n
// must leave 6 + n, and one refused count breaks every later sum too.
TEST(Menu10_1, EachPictureTakesItsCountOfSquares) {
  const int kCounts[15] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 10, 8, 7, 7};
  tests::DrillLevel level(10, 1, 1, {1}, 5);
  for (int n = 0; n < 15; ++n) {
    SCOPED_TRACE("picture " + std::to_string(n + 1));
    // Brings up question n by way of the member given as template argument, so index 0 is asked as
    // well, although it is barred as a first picture.
    tests::ShowQuestion<&CMenu10_1ContentsSceneEasyMode::m_nQuestionNumber>(level, n, 15);
    const std::string picture = level.ObjectAt({1, 0, 0})->GetComponent<engine::Image>()->Sprite();
    EXPECT_EQ(picture, "Object/Menseki_1_" + std::to_string(n + 1));
    level.Type(std::to_string(kCounts[n]));
    level.Tap("KakuninnButton");
    EXPECT_EQ(level.Stars(), 6 + n);
  }
}

// A case's draws are the template and then its numbers, two for a rectangle and one for a square.
// Templates 2 and 3 work backwards: 8×3 = 24 is shown as the area and 3 is the answer, and 49
// gives 7.
TEST(Menu10_1, RectangleQuestionsWriteTheirTemplatesLabelsFormulaAndUnit) {
  struct Case {
    std::vector<int> draws;
    const char* question;
    std::vector<std::string> labels;  // of the figure's children that the level writes
    const char* formula;
    const char* unit;
    int answer;
  };
  // clang-format off
  const Case cases[] = {
      {{0, 8, 3}, "たてが8cm、横が3の長方形の面積は、 何cm²ですか。", {"<size=48>8</size>cm", "<size=48>3</size>cm"},
       "長方形の面積=たて×横 または 横×たて", "cm²", 24},
      {{1, 4}, "一辺が4cmの正方形の面積は、 何cm²ですか。", {"<size=48>4</size>cm"}, "正方形の面積=1辺×1辺", "cm²", 16},
      {{2, 8, 3},
       "面積が24㎝²の長方形をかこうと思います。横の長さを8㎝にすると、たての長さを何㎝にすればよいでしょうか。",
       {"?", "<size=48>8</size>cm", "<size=48>24</size>cm"}, "長方形の面積=たて×横 または 横×たて", "cm", 3},
      {{3, 7}, "面積が49cm²の正方形があります。この正方形の1辺の長さは、 何㎝ですか。", {"?", "<size=48>49</size>cm"},
       "正方形の面積=1辺×1辺", "cm", 7},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.question);
    tests::DrillLevel level(10, 1, 2, c.draws);
    auto& mode = level.ModeAs<CMenu10_1ContentsSceneNomalMode>();
    EXPECT_EQ(level.TextAt({0, 0}), c.question);
    for (size_t i = 0; i < c.labels.size(); ++i)
      EXPECT_EQ(level.TextAt({1, 0, mode.m_nQuestionType, static_cast<int>(i)}), c.labels[i]);
    // Of the four template figures just the drawn one may be visible, so a figure left over from
    // another template fails here.
    for (int t = 0; t < 4; ++t) EXPECT_EQ(level.ScaleAt({1, 0, t}), t == mode.m_nQuestionType ? 1 : 0);
    EXPECT_EQ(level.TextAt({1, 1, 0}), c.formula);
    EXPECT_EQ(level.TextAt({2, 1}), c.unit);
    level.Type(std::to_string(c.answer));
    level.Tap("KakuninnButton");
    EXPECT_EQ(level.Stars(), 1);
  }
  // The template never repeats; the numbers remember theirs across a restart, the template not.
  tests::DrillLevel level(10, 1, 2, {1, 4, 1, 3, 4, 5});
  // The second question refuses 1, the template just asked, and takes 3; then it refuses 4, the
  // side just asked, and takes 5.
  auto& mode = level.ModeAs<CMenu10_1ContentsSceneNomalMode>();
  mode.SetQuestion();
  EXPECT_EQ(mode.m_nQuestionType, 3) << "template 1 came twice";
  EXPECT_EQ(mode.m_nNumber1, 5) << "the side came twice";
  // Draw 3 is the template just asked, so its being accepted shows that the start forgot it. The 4
  // differs from the last side, 5.
  level.Script({3, 4});
  level.Mode().StartMode();
  EXPECT_EQ(mode.m_nQuestionType, 3) << "the template was remembered across the start";
  EXPECT_EQ(mode.m_nNumber1, 4);
}

TEST(Menu10_1, EachStatementTakesItsUnit) {
  struct Row {
    const char* statement;
    const char* choice;  // cm², m², a, ha, km²
  };
  // Row n is statement n. The texts are compared exactly and mix a plain 1 with full-width １ and
  // ｍ, so evening out a character here breaks the match.
  const Row rows[] = {{"一辺が 1ｍの 正方形の 面積は 1□です。", "Answer2Text"},
                      {"一辺が 10ｍの 正方形の 面積は１□です。", "Answer3Text"},
                      {"一辺が 100ｍの 正方形の 面積は１□です。", "Answer4Text"},
                      {"一辺が 1kｍの 正方形の 面積は１□です。", "Answer5Text"},
                      {"東京都の 面積は およそ2188□です。", "Answer5Text"},
                      {"Ａ４サイズの 紙の 面積は およそ624□です。", "Answer1Text"},
                      {"サッカーの コートの 面積は およそ3510□です。", "Answer2Text"}};
  tests::DrillLevel level(10, 1, 4, {1}, 5);
  for (int n = 0; n < 7; ++n) {
    SCOPED_TRACE(rows[n].statement);
    tests::ShowQuestion<&CMenu10_1ContentsSceneDifficult1Mode::m_nQuestionType>(level, n, 7);
    EXPECT_EQ(level.TextAt({1, 0, 0}), rows[n].statement);
    level.Tap(rows[n].choice);
    level.Tap("Difficult1NextButton");
    EXPECT_EQ(level.Stars(), 6 + n);
  }
}

// Unlike the keypad levels, a single wrong check brings the hint here, and the false count stays
// 0. One button does both jobs: it checks first and goes on at the next tap, its text changing in
// between.
TEST(Menu10_1, AreaUnitsCheckTheFirstChoiceMarkTheRightOneAndCountIt) {
  {
    tests::DrillLevel level(10, 1, 4, {4});
    auto& mode = level.ModeAs<CMenu10_1ContentsSceneDifficult1Mode>();
    EXPECT_EQ(level.TextAt({1, 0, 0}), "東京都の 面積は およそ2188□です。");
    // Choice 0, cm², is selected from the start, so checking without a tap is a real answer, and a
    // wrong one for a statement that takes km², choice 4.
    EXPECT_EQ(mode.m_nSelectNumber, 0);
    EXPECT_EQ(level.ScaleAt({1, 1}), 0);
    level.Tap("Difficult1NextButton");
    EXPECT_TRUE(mode.m_bShowHint) << "checking at once answers with cm²";
    EXPECT_EQ(mode.m_nFalseCount, 0);
    EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/wrong1"), 1);
    EXPECT_EQ(mode.m_nSelectNumber, 4);
    EXPECT_EQ(level.TextAt({3, 0}), "つぎへ");
    level.p.h.Wait(0.2);
    EXPECT_EQ(level.ScaleAt({1, 1}), 1);
    // Object 5 takes its x from choice 4, the right one, while its y equals that of choice 0: it
    // moves along one row.
    EXPECT_FLOAT_EQ(level.ObjectAt({2, 5})->LocalPosition().x, level.ObjectAt({2, 4})->LocalPosition().x);
    EXPECT_FLOAT_EQ(level.ObjectAt({2, 5})->LocalPosition().y, level.ObjectAt({2, 0})->LocalPosition().y);
    level.Tap("Answer2Text");
    EXPECT_EQ(mode.m_nSelectNumber, 4);
    // Draw 4 is the statement just shown and is refused, so 5 comes next.
    level.Script({4, 5});
    level.Tap("Difficult1NextButton");
    EXPECT_EQ(mode.m_nQuestionType, 5) << "the statement repeated";
    EXPECT_EQ(level.Stars(), 0);
  }
  tests::DrillLevel level(10, 1, 4, {0});
  level.Tap("Answer2Text");
  level.Tap("Difficult1NextButton");
  EXPECT_EQ(level.Stars(), 1);
}

}  // namespace
