// The fraction levels of chapter 13 as a child plays them: entry into the cells, a right answer
// for each level, the confirm and choice flows up to the hint, and the draws' memory across a
// return to the level menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drills/common/choice_mode.h"
#include "drills/common/fraction_sum_mode.h"
#include "drills/common/keypad_mode.h"
#include "drills/fractions/menu13_1/improper_fraction_modes.h"
#include "drills/fractions/menu13_1/tape_fraction_mode.h"
#include "drills/fractions/menu13_2/equal_fraction_mode.h"
#include "drills/fractions/menu13_2/missing_numerator_mode.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

using Names = std::vector<std::string>;

// Names a level inside chapter 13: {3, 2} is unit 13_3, level 2.
struct Level {
  int unit;  // of chapter 13
  int level;
};

std::string Name(Level l) { return "13_" + std::to_string(l.unit) + " level " + std::to_string(l.level); }

// A failed ASSERT leaves this helper alone, not the calling test: the remaining taps are dropped
// and the caller's own checks still run.
void TapAll(tests::DrillLevel& level, const Names& names) {
  for (const std::string& name : names) ASSERT_TRUE(level.Tap(name)) << name << ": " << level.p.h.Error();
}

// Reads the first `count` cells by index, which need not be the order in which they are typed. The
// level's mode must be a KeypadMode, since the component is used without a null check.
std::vector<std::string> Cells(tests::DrillLevel& level, int count) {
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) out.push_back(level.ModeAs<drills::KeypadMode>().CellText(i));
  return out;
}

// Does the work of DrillLevel::ScaleAt for a path held in a table, because a vector cannot be
// passed as an initializer_list. The empty path starts at the level's panel, and every step must
// exist. These tests read a scale of 0 as hidden and 1 as shown.
float ScaleOf(tests::DrillLevel& level, const std::vector<int>& path) {
  engine::SceneObject* o = level.ObjectAt({});
  for (int step : path) o = o->Child(step);
  return o->LocalScale().x;
}

TEST(FractionLevels, ARightAnswerEarnsAStar) {
  struct Case {
    Level at;
    std::vector<int> draws;
    Names taps;
  };
  // The taps follow the entry order, not the reading order. In 13_1 level 6 the draws 2, 7, 3
  // stand for 2 3/7 = 17/7, typed as 7 and then 1, 7. In 13_3 level 2, 4/6 + 5/6 = 9/6 = 1 3/6 is
  // typed 1, 6, 3. In 13_2 level 1 the right choice is the one selected on opening, so the check
  // button alone answers it.
  const Case cases[] = {
      {{1, 1}, {7, 3}, {"7", "3", "KakuninnButton"}},
      {{1, 2}, {4, 1, 3}, {"1", "4", "3", "KakuninnButton"}},
      {{1, 3}, {1, 3, 5}, {"AnswerText2", "DifficultNextButton"}},
      {{1, 4}, {3, 4}, {"3", "KakuninnButton"}},
      {{1, 5}, {4, 9, 8}, {"4", "9", "8", "KakuninnButton"}},
      {{1, 6}, {2, 7, 3}, {"7", "1", "7", "KakuninnButton"}},
      {{2, 1}, {1}, {"EasyNextButton"}},
      {{2, 2}, {5, 3, 2}, {"AnswerText2", "NomalNextButton"}},
      {{2, 3}, {1}, {"3", "KakuninnButton"}},
      {{3, 1}, {7, 2, 3}, {"7", "5", "KakuninnButton"}},
      {{3, 2}, {6, 4, 5}, {"1", "6", "3", "KakuninnButton"}},
      {{3, 3}, {5, 1, 1, 2, 2}, {"3", "5", "3", "KakuninnButton"}},
      {{3, 4}, {5, 3, 1, 4}, {"2", "5", "2", "KakuninnButton"}},
      {{3, 5}, {6, 2, 1, 2, 1}, {"3", "6", "3", "KakuninnButton"}},
      {{4, 1}, {7, 5, 2}, {"7", "3", "KakuninnButton"}},
      {{4, 2}, {4, 1, 2, 3}, {"1", "4", "2", "KakuninnButton"}},
      {{4, 3}, {5, 3, 3, 1, 1}, {"2", "5", "2", "KakuninnButton"}},
      {{4, 4}, {6, 2, 2, 4}, {"1", "6", "4", "KakuninnButton"}},
      {{4, 5}, {7, 1, 4, 1, 3}, {"2", "7", "5", "KakuninnButton"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.at));
    // A new harness for each case starts the stored stars at 0, so the count of 1 comes from this
    // answer.
    tests::DrillLevel level(13, c.at.unit, c.at.level, c.draws);
    TapAll(level, c.taps);
    EXPECT_EQ(level.Stars(), 1);
  }
}

// `cells` lists texts by cell index and `selected` is the cell the next digit goes to. In 13_1
// level 1, typing 7 and 3 fills cell 1 and then cell 0, giving {"3", "7"}, and the selection is
// back on 1. A numerator of two digits keeps the selection after its first digit and passes it on
// after the second; selecting that cell again starts it afresh, so 1, 2, reselect, 4 leaves "4".
TEST(FractionLevels, DigitsFillTheCellsInTheLevelsCycle) {
  struct Case {
    Level at;
    std::vector<int> draws;
    Names taps;
    std::vector<std::string> cells;
    int selected;
  };
  const Case cases[] = {
      {{1, 1}, {7, 3}, {"7", "3"}, {"3", "7"}, 1},                   // denominator, numerator, back
      {{1, 2}, {4, 1, 3}, {"2", "4", "1"}, {"1", "4", "2"}, 2},      // whole, denominator, numerator
      {{1, 5}, {4, 9, 8}, {"4", "9", "8"}, {"4", "9", "8"}, 0},      // whole, denominator, numerator
      {{1, 6}, {2, 7, 3}, {"7", "1", "7"}, {"7", "17"}, 0},          // a numerator of two digits
      {{1, 6}, {2, 7, 3}, {"BunsiAnswer", "0", "5"}, {"", "5"}, 1},  // a lone 0 gives way
      {{1, 6}, {2, 7, 3}, {"BunsiAnswer", "1", "2"}, {"", "12"}, 0},
      {{1, 6}, {2, 7, 3}, {"BunsiAnswer", "1", "2", "BunsiAnswer", "4"}, {"", "4"}, 1},
      {{2, 3}, {1}, {"1", "0"}, {"10"}, 0},
      {{2, 3}, {1}, {"0", "3"}, {"3"}, 0},
      {{3, 1}, {7, 2, 3}, {"7", "3", "5"}, {"3", "5"}, 0},            // denominator, numerator, denominator
      {{3, 2}, {6, 4, 5}, {"1", "2", "3", "4"}, {"4", "2", "3"}, 1},  // whole, denominator, numerator, whole
  };
  for (const Case& c : cases) {
    std::string typed;
    for (const std::string& t : c.taps) typed += t + " ";
    SCOPED_TRACE(Name(c.at) + " typing " + typed);
    tests::DrillLevel level(13, c.at.unit, c.at.level, c.draws);
    TapAll(level, c.taps);
    const int count = static_cast<int>(c.cells.size());
    EXPECT_EQ(Cells(level, count), c.cells);
    EXPECT_EQ(level.ModeAs<drills::KeypadMode>().SelectNumber(), c.selected);
    // The frame check is for levels with several cells; a single cell leaves no choice of position
    // to compare.
    if (count < 2) continue;
    level.p.h.Wait(0.2);
    engine::SceneObject* answers = level.ObjectAt({2});
    // The frame is the child right after the cells, so the number of cells is also its index.
    EXPECT_EQ(answers->Child(count)->Position(), answers->Child(c.selected)->Position()) << "the frame";
  }
}

// The keys hide with the hint; a key pressed while they shrink away acts once the hint shows.
TEST(FractionLevels, ThreeWrongAnswersShowTheAnswerInRedAndNothingTypesOverIt) {
  // `wrong` must fill every cell, or the confirm press would not count: "111" in 13_1 level 6 puts
  // 1 in the denominator and 11 in the numerator. `overTyped` stays empty where the late press
  // leaves the red answer alone. In 13_2 level 3 the late 5 does type, so its cell reads "5"
  // instead of the red 3.
  struct Case {
    Level at;
    std::vector<int> draws;
    std::string wrong;
    std::vector<std::string> answer;  // by cell
    std::string shrinkPress;          // pressed as the keys shrink away
    std::string selector;             // a cell that stays unselected under the hint ("": none)
    std::vector<std::vector<int>> hintTexts;
    const char* nextButton;
    std::vector<std::string> overTyped = {};  // the cells after the shrink press, where it types
  };
  const Case cases[] = {
      {{1, 1}, {7, 3}, "11", {"3", "7"}, "9", "Bunshi", {{1, 0, 1, 0, 0}, {1, 0, 1, 3, 0}}, "EasyNextButton"},
      {{1, 2},
       {4, 1, 3},
       "111",
       {"3", "4", "1"},
       "Eraser_Button",
       "Bunmo",
       {{1, 0, 1, 0, 0}, {1, 0, 1, 3, 0}},
       "NomalNextButton"},
      {{1, 4}, {3, 4}, "1", {"3"}, "KakuninnButton", "", {{1, 0}}, "Difficult1NextButton"},
      {{1, 5}, {4, 9, 8}, "111", {"4", "9", "8"}, "9", "BunsiAnswer", {{1, 0}}, "Difficult2NextButton"},
      {{1, 6}, {2, 7, 3}, "111", {"7", "17"}, "KakuninnButton", "BunsiAnswer", {{1, 0}}, "Difficult3NextButton"},
      {{2, 3}, {1}, "9", {"3"}, "5", "", {{1, 0}, {1, 1}}, "DifficultNextButton", {"5"}},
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
    // Confirming with empty cells plays the wrong sound but does not count as a wrong answer,
    // which is why four sounds go with a count of 3 further down.
    level.Tap("KakuninnButton");
    EXPECT_EQ(sounds.PlayCount("Raw/wrong1"), 1);
    EXPECT_EQ(level.Mode().m_nFalseCount, 0) << "an empty cell counted";
    for (const std::vector<int>& path : c.hintTexts) EXPECT_EQ(ScaleOf(level, path), 0) << "a hint text shows early";

    // Written out instead of calling AnswerWrongThrice, whose closing wait of 0.2 would delay the
    // next press; that press has to come while the keys are still shrinking.
    for (int i = 0; i < 3; ++i) {
      level.Type(c.wrong);
      ASSERT_TRUE(level.p.h.Tap(level.Path("KakuninnButton")));
      level.p.h.Wait(0.25);
    }
    ASSERT_TRUE(level.Mode().m_bShowHint);
    ASSERT_TRUE(level.p.h.Tap(level.Path(c.shrinkPress))) << level.p.h.Error();
    level.p.h.Wait(0.3);
    // Holds for the rows whose late press is the confirm button too: the press reaches the button,
    // yet adds neither a wrong answer nor a sound.
    EXPECT_EQ(level.Mode().m_nFalseCount, 3);
    EXPECT_EQ(sounds.PlayCount("Raw/wrong1"), 4);
    std::vector<std::string> marks;
    for (const std::string& a : c.answer) marks.push_back("<color=#ff0000>" + a + "</color>");
    EXPECT_EQ(Cells(level, cells), c.overTyped.empty() ? marks : c.overTyped);
    // Under the hint the panel's children 3 and 4 trade places: the first is shrunk to 0 and the
    // second stands at full size.
    EXPECT_EQ(level.ScaleAt({3}), 0);
    EXPECT_EQ(level.ScaleAt({4}), 1);
    for (const std::vector<int>& path : c.hintTexts) EXPECT_EQ(ScaleOf(level, path), 1) << "a form of the hint hides";
    // Taken after the late press, so the comparison below shows the effect of tapping a cell
    // alone: the tap lands, but the selection stays.
    const int selected = level.ModeAs<drills::KeypadMode>().SelectNumber();
    if (!c.selector.empty()) {
      ASSERT_TRUE(level.Tap(c.selector));
    }
    EXPECT_EQ(level.ModeAs<drills::KeypadMode>().SelectNumber(), selected);

    ASSERT_TRUE(level.Tap(c.nextButton));
    EXPECT_FALSE(level.Mode().m_bShowHint);
    // The expected value is a vector of `cells` empty strings: the red answers must be gone before
    // the next question is typed.
    EXPECT_EQ(Cells(level, cells), std::vector<std::string>(cells));
    EXPECT_EQ(level.Stars(), 0) << "the hinted question earned a star";
  }
}

// Unlike the keypad levels, one wrong choice is enough for the hint, and `m_nFalseCount` stays 0,
// so a count of wrong answers cannot tell that the hint is due.
TEST(FractionLevels, AWrongChoiceShowsTheAnswerAtOnceAndTheNextPressGoesOn) {
  // `answer` is the index of the right choice, to which the selection jumps when the hint shows.
  // `wrongSounds` differs by level: 13_1 level 3 plays the wrong sound and the two levels of 13_2
  // stay silent.
  struct Case {
    Level at;
    std::vector<int> draws;
    const char* wrongChoice;
    int answer;
    const char* checkButton;
    int wrongSounds;
    std::vector<std::vector<int>> hintFigures = {};
    const char* signAtHint = nullptr;  // level 2's sign, which shows ">" while the first fraction is chosen
  };
  const Case cases[] = {
      {{1, 3}, {1, 3, 5}, "AnswerText3", 1, "DifficultNextButton", 1},
      {{2, 1}, {1}, "AnswerText2", 0, "EasyNextButton", 0, {{1, 1}, {1, 2}}},
      {{2, 2}, {5, 3, 2}, "AnswerText1", 1, "NomalNextButton", 0, {{1, 0}, {1, 1}}, "<"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.at));
    tests::DrillLevel level(13, c.at.unit, c.at.level, c.draws);
    auto& mode = level.ModeAs<drills::ChoiceMode>();
    EXPECT_EQ(mode.m_nSelectNumber, 0);
    EXPECT_EQ(level.TextAt({3, 0}), "かくにん");
    if (c.signAtHint) {
      // The sign follows the selected choice. The level opens on choice 0 and shows ">"; the hint
      // selects choice 1, and the sign turns to "<".
      EXPECT_EQ(level.TextAt({1, 3}), ">");
    }
    for (const std::vector<int>& path : c.hintFigures) EXPECT_EQ(ScaleOf(level, path), 0);
    TapAll(level, {c.wrongChoice, c.checkButton});
    for (const std::vector<int>& path : c.hintFigures) EXPECT_EQ(ScaleOf(level, path), 1);
    if (c.signAtHint) {
      EXPECT_EQ(level.TextAt({1, 3}), c.signAtHint);
    }
    EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/wrong1"), c.wrongSounds);
    EXPECT_TRUE(mode.m_bShowHint);
    EXPECT_EQ(mode.m_nFalseCount, 0);
    EXPECT_EQ(mode.m_nSelectNumber, c.answer);
    EXPECT_EQ(level.TextAt({3, 0}), "つぎへ");
    level.p.h.Wait(0.2);
    engine::SceneObject* choices = level.ObjectAt({2});
    // The frame is the last child, after the choices, so this count is its index as well.
    const int count = choices->ChildCount() - 1;
    EXPECT_EQ(choices->Child(count)->Position(), choices->Child(c.answer)->Position()) << "the frame";
    TapAll(level, {c.wrongChoice});
    EXPECT_EQ(mode.m_nSelectNumber, c.answer) << "a choice acted under the hint";

    // The same button checks and goes on, and its text tells which comes next: かくにん before the
    // check, つぎへ under the hint. The second press selects choice 0 again and earns no star.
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
  // Both typed answers equal the right one in value: 1 3 1 is 1 1/3 and 1 2 1 is 1 1/2, entered as
  // whole, denominator, numerator. They must still count as wrong, so a comparison by value would
  // break this test.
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
  // `again` opens with values the memory should refuse. In 13_1 level 1 the first question had
  // denominator 7, so of 7, 5, 2 the 7 is passed over and 5 is taken. A `first` that starts with
  // 0, as in 13_2 level 1, shows the same for a memory that begins at 0. `remembered` is a plain
  // function pointer, so the lambdas given to it cannot capture anything.
  struct Case {
    Level at;
    std::vector<int> first, again;
    int (*remembered)(tests::DrillLevel&);
    int firstValue, againValue;
  };
  // Each reader must name a class the level's mode really has, because ModeAs dereferences the
  // component it finds. 13_1 level 4 appears twice in the table, once for its whole number and
  // once for its denominator, as the two are remembered separately.
  auto denominator = [](tests::DrillLevel& l) { return l.ModeAs<drills::FractionSumMode>().m_nBunmo; };
  auto kind = [](tests::DrillLevel& l) { return l.ModeAs<drills::ChoiceMode>().m_nAnswerNumber; };
  auto easyTape = [](tests::DrillLevel& l) { return l.ModeAs<CMenu13_1ContentsSceneEasyMode>().m_nBunmo; };
  auto whole = [](tests::DrillLevel& l) { return l.ModeAs<drills::ImproperFractionMode>().m_nDa; };
  auto wholeDenominator = [](tests::DrillLevel& l) { return l.ModeAs<drills::ImproperFractionMode>().m_nBunmo; };
  auto equalRow = [](tests::DrillLevel& l) { return l.ModeAs<CMenu13_2ContentsSceneEasyMode>().m_nMondaiType; };
  auto missingRow = [](tests::DrillLevel& l) { return l.ModeAs<CMenu13_2ContentsSceneDifficultMode>().m_nMondaiType; };
  const Case cases[] = {
      {{1, 1}, {7, 3}, {7, 5, 2}, easyTape, 7, 5},
      {{1, 4}, {3, 4}, {3, 2, 4, 6}, whole, 3, 2},
      {{1, 4}, {3, 4}, {2, 4, 5}, wholeDenominator, 4, 5},
      {{2, 1}, {0, 1}, {1, 3}, equalRow, 1, 3},
      {{2, 3}, {0, 4}, {4, 4, 6}, missingRow, 4, 6},
      {{3, 1}, {7, 2, 3}, {7, 6, 2, 3}, denominator, 7, 6},
      {{4, 3}, {5, 3, 3, 1, 1}, {5, 5, 4, 3, 3, 1, 1}, denominator, 5, 4},
      {{1, 3}, {0, 1, 3, 5}, {1, 1, 2, 4, 1, 1}, kind, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Name(c.at));
    tests::DrillLevel level(13, c.at.unit, c.at.level, c.first);
    EXPECT_EQ(c.remembered(level), c.firstValue);
    // Going back through the menu keeps the same scene and mode; a second DrillLevel would build a
    // new harness and lose the memory under test.
    ASSERT_TRUE(level.p.TapNamed("ModeModoruButton"));
    level.p.h.Wait(1.0);
    // The new draws must be in place before StartLevel, since the question is drawn as the level
    // opens.
    level.Script(c.again);
    level.p.StartLevel(c.at.level);
    EXPECT_EQ(c.remembered(level), c.againValue);
  }
}

}  // namespace
