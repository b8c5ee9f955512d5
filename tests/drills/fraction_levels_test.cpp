// The fraction levels of chapter 13 as a child plays them: entry into the cells, the confirm and
// choice flows up to the hint, level numbers and messages, and the draws' memory across a return to
// the level menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drills/common/choice_mode.h"
#include "drills/common/fraction_sum_mode.h"
#include "drills/common/keypad_mode.h"
#include "drills/common/number_forms.h"
#include "shell/managers/unlock_state_manager.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

using Names = std::vector<std::string>;

struct Level {
  int unit;  // of chapter 13
  int level;
};

std::string Name(Level l) { return "13_" + std::to_string(l.unit) + " level " + std::to_string(l.level); }

void TapAll(tests::DrillLevel& level, const Names& names) {
  for (const std::string& name : names) ASSERT_TRUE(level.Tap(name)) << name << ": " << level.p.h.Error();
}

std::vector<std::string> Cells(tests::DrillLevel& level, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(level.ModeAs<drills::KeypadMode>().CellText(i));
  return out;
}

float ScaleOf(tests::DrillLevel& level, const std::vector<int>& path) {
  engine::SceneObject* o = level.ObjectAt({});
  for (int step : path) o = o->Child(step);
  return o->LocalScale().x;
}

TEST(FractionLevels, ARightAnswerOnTheFifthStarOpensTheLevelsMessage) {
  struct Case {
    Level at;
    std::vector<int> draws;
    Names taps;
    const char* message;
  };
  const char* next = "次の練習ができるようになりました。";
  const char* all = "すべてクリアしました。";
  const Case cases[] = {
      {{1, 3}, {1, 3, 5}, {"AnswerText2", "DifficultNextButton"}, next},
      {{3, 1}, {7, 2, 3}, {"7", "5", "KakuninnButton"}, next},
      {{3, 2}, {6, 4, 5}, {"1", "6", "3", "KakuninnButton"}, next},
      {{3, 3}, {5, 1, 1, 2, 2}, {"3", "5", "3", "KakuninnButton"}, next},
      {{3, 4}, {5, 3, 1, 4}, {"2", "5", "2", "KakuninnButton"}, next},
      {{3, 5}, {6, 2, 1, 2, 1}, {"3", "6", "3", "KakuninnButton"}, all},
      {{4, 1}, {7, 5, 2}, {"7", "3", "KakuninnButton"}, next},
      {{4, 2}, {4, 1, 2, 3}, {"1", "4", "2", "KakuninnButton"}, next},
      {{4, 3}, {5, 3, 3, 1, 1}, {"2", "5", "2", "KakuninnButton"}, next},
      {{4, 4}, {6, 2, 2, 4}, {"1", "6", "4", "KakuninnButton"}, next},
      {{4, 5}, {7, 1, 4, 1, 3}, {"2", "7", "5", "KakuninnButton"}, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.at));
    tests::DrillLevel level(13, c.at.unit, c.at.level, c.draws, 4);
    EXPECT_EQ(CUnlockStateManager::Instance()->m_nLevelNumber, c.at.level);
    TapAll(level, c.taps);
    EXPECT_EQ(level.Stars(), 5);
    EXPECT_NE(level.p.h.FindText(c.message), "") << "no dialog with the level's message";
  }
}

TEST(FractionLevels, DigitsFillTheCellsInTheLevelsCycle) {
  struct Case {
    Level at;
    std::vector<int> draws;
    std::string keys;
    std::vector<std::string> cells;
    int selected;
  };
  const Case cases[] = {
      {{3, 1}, {7, 2, 3}, "735", {"3", "5"}, 0},        // denominator, numerator, denominator again
      {{3, 2}, {6, 4, 5}, "1234", {"4", "2", "3"}, 1},  // whole, denominator, numerator, whole again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.at) + " typing " + c.keys);
    tests::DrillLevel level(13, c.at.unit, c.at.level, c.draws);
    level.Type(c.keys);
    EXPECT_EQ(Cells(level, static_cast<int>(c.cells.size())), c.cells);
    EXPECT_EQ(level.ModeAs<drills::KeypadMode>().SelectNumber(), c.selected);
    level.p.h.Wait(0.2);
    engine::SceneObject* answers = level.ObjectAt({2});
    const int count = static_cast<int>(c.cells.size());
    EXPECT_EQ(answers->Child(count)->Position(), answers->Child(c.selected)->Position()) << "the frame";
  }
}

// The keys hide with the hint; a key pressed while they shrink away acts once the hint shows.
TEST(FractionLevels, ThreeWrongAnswersShowTheAnswerInRedAndNothingTypesOverIt) {
  struct Case {
    Level at;
    std::vector<int> draws;
    std::string wrong;
    std::vector<std::string> answer;  // by cell
    std::string shrinkPress;          // pressed as the keys shrink away
    std::string selector;             // a cell that stays unselected under the hint
    std::vector<std::vector<int>> hintTexts;
    const char* nextButton;
  };
  const Case cases[] = {
      {{3, 1}, {7, 2, 3}, "11", {"5", "7"}, "9", "Bunshi", {}, "EasyNextButton"},
      {{4, 4},
       {6, 2, 2, 4},
       "111",
       {"1", "6", "4"},
       "KakuninnButton",
       "Bunshi",
       {{1, 1}, {1, 0, 4}},
       "Difficult1NextButton"},
      {{4, 5},
       {7, 1, 4, 1, 3},
       "111",
       {"2", "7", "5"},
       "Eraser_Button",
       "Da",
       {{1, 1}, {1, 2}, {1, 0, 4}},
       "Difficult2NextButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.at));
    tests::DrillLevel level(13, c.at.unit, c.at.level, c.draws);
    auto& sounds = level.p.h.Sounds();
    const int cells = static_cast<int>(c.answer.size());
    level.Tap("KakuninnButton");
    EXPECT_EQ(sounds.PlayCount("Raw/wrong1"), 1);
    EXPECT_EQ(level.Mode().m_nFalseCount, 0) << "an empty cell counted";
    for (const std::vector<int>& path : c.hintTexts) EXPECT_EQ(ScaleOf(level, path), 0) << "a hint text shows early";

    for (int i = 0; i < 3; ++i) {
      level.Type(c.wrong);
      ASSERT_TRUE(level.p.h.Tap(level.Path("KakuninnButton")));
      level.p.h.Wait(0.25);
    }
    ASSERT_TRUE(level.Mode().m_bShowHint);
    ASSERT_TRUE(level.p.h.Tap(level.Path(c.shrinkPress))) << level.p.h.Error();
    level.p.h.Wait(0.3);
    EXPECT_EQ(level.Mode().m_nFalseCount, 3);
    EXPECT_EQ(sounds.PlayCount("Raw/wrong1"), 4);
    std::vector<std::string> marks;
    for (const std::string& a : c.answer) marks.push_back(drills::AnswerMark(a));
    EXPECT_EQ(Cells(level, cells), marks);
    EXPECT_EQ(level.ScaleAt({3}), 0);
    EXPECT_EQ(level.ScaleAt({4}), 1);
    for (const std::vector<int>& path : c.hintTexts) EXPECT_EQ(ScaleOf(level, path), 1) << "a form of the hint hides";
    const int selected = level.ModeAs<drills::KeypadMode>().SelectNumber();
    ASSERT_TRUE(level.Tap(c.selector));
    EXPECT_EQ(level.ModeAs<drills::KeypadMode>().SelectNumber(), selected);

    ASSERT_TRUE(level.Tap(c.nextButton));
    EXPECT_FALSE(level.Mode().m_bShowHint);
    EXPECT_EQ(Cells(level, cells), std::vector<std::string>(cells));
    EXPECT_EQ(level.Stars(), 0) << "the hinted question earned a star";
  }
}

TEST(FractionLevels, AWrongChoiceShowsTheAnswerAtOnceAndTheNextPressGoesOn) {
  struct Case {
    Level at;
    std::vector<int> draws;
    const char* wrongChoice;
    int answer;
    const char* checkButton;
    int wrongSounds;
  };
  const Case cases[] = {
      {{1, 3}, {1, 3, 5}, "AnswerText3", 1, "DifficultNextButton", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.at));
    tests::DrillLevel level(13, c.at.unit, c.at.level, c.draws);
    auto& mode = level.ModeAs<drills::ChoiceMode>();
    EXPECT_EQ(mode.m_nSelectNumber, 0);
    EXPECT_EQ(level.TextAt({3, 0}), "かくにん");
    TapAll(level, {c.wrongChoice, c.checkButton});
    EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/wrong1"), c.wrongSounds);
    EXPECT_TRUE(mode.m_bShowHint);
    EXPECT_EQ(mode.m_nFalseCount, 0);
    EXPECT_EQ(mode.m_nSelectNumber, c.answer);
    EXPECT_EQ(level.TextAt({3, 0}), "つぎへ");
    level.p.h.Wait(0.2);
    engine::SceneObject* choices = level.ObjectAt({2});
    const int count = choices->ChildCount() - 1;
    EXPECT_EQ(choices->Child(count)->Position(), choices->Child(c.answer)->Position()) << "the frame";
    TapAll(level, {c.wrongChoice});
    EXPECT_EQ(mode.m_nSelectNumber, c.answer) << "a choice acted under the hint";

    TapAll(level, {c.checkButton});
    EXPECT_FALSE(mode.m_bShowHint);
    EXPECT_EQ(mode.m_nSelectNumber, 0);
    EXPECT_EQ(level.TextAt({3, 0}), "かくにん");
    EXPECT_EQ(level.Stars(), 0);
  }
}

TEST(FractionLevels, AnAnswerInOtherTermsIsWrong) {
  // 4/6 + 4/6 is 1 2/6, not 1 1/3; 9/4 - 3/4 is 1 2/4, not 1 1/2.
  struct Case {
    Level at;
    std::vector<int> draws;
    std::string typed;
  };
  for (const Case& c : {Case{{3, 2}, {6, 4, 4}, "131"}, Case{{4, 2}, {4, 1, 2, 3}, "121"}}) {
    SCOPED_TRACE(Name(c.at));
    tests::DrillLevel level(13, c.at.unit, c.at.level, c.draws);
    level.Type(c.typed);
    level.Tap("KakuninnButton");
    EXPECT_EQ(level.Mode().m_nFalseCount, 1);
    EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/ok"), 0);
  }
}

// The previous question's draws live as long as the scene: a level opened again does not repeat
// them, and a level whose memory starts at 0 never opens on 0.
TEST(FractionLevels, TheDrawsRememberThePreviousQuestionAcrossAReturnToTheMenu) {
  struct Case {
    Level at;
    std::vector<int> first, again;
    int (*remembered)(tests::DrillLevel&);
    int firstValue, againValue;
  };
  auto denominator = [](tests::DrillLevel& l) { return l.ModeAs<drills::FractionSumMode>().m_nBunmo; };
  auto kind = [](tests::DrillLevel& l) { return l.ModeAs<drills::ChoiceMode>().m_nAnswerNumber; };
  const Case cases[] = {
      {{3, 1}, {7, 2, 3}, {7, 6, 2, 3}, denominator, 7, 6},
      {{4, 3}, {5, 3, 3, 1, 1}, {5, 5, 4, 3, 3, 1, 1}, denominator, 5, 4},
      {{1, 3}, {0, 1, 3, 5}, {1, 1, 2, 4, 1, 1}, kind, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.at));
    tests::DrillLevel level(13, c.at.unit, c.at.level, c.first);
    EXPECT_EQ(c.remembered(level), c.firstValue);
    ASSERT_TRUE(level.p.TapNamed("ModeModoruButton"));
    level.p.h.Wait(1.0);
    level.Script(c.again);
    level.p.StartLevel(c.at.level);
    EXPECT_EQ(c.remembered(level), c.againValue);
  }
}

}  // namespace
