// The texts units 8_2 and 8_3 write for forced questions, tags included: the sentence, the
// division box, the worked solution and the cells after the hint; and, over every row of the
// two-step levels, a subtraction note that agrees with its difference row.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "drills/division/menu08_2/menu08_2_levels.h"
#include "drills/division/menu08_3/menu08_3_levels.h"
#include "tests/drills/long_division_grid_fixture.h"

namespace {

namespace u2 = drills::menu08_2;
namespace u3 = drills::menu08_3;
using Texts = std::vector<std::pair<std::vector<int>, std::string>>;  // panel path, text

// In the two-step levels blue marks the divisor, green the tens of the quotient, purple its ones
// and red the remainder. Most one-step levels use red for every hinted cell.
const std::string kBlue = "<color=#2769B0>", kGreen = "<color=#215722>", kPurple = "<color=#A6217D>",
                  kRed = "<color=#ff0000>", kEnd = "</color>";
// Takes a single digit because each cell holds one: a remainder of 15 is expected as Red("1")
// followed by Red("5").
std::string Red(const std::string& digit) { return kRed + digit + kEnd; }

// One forced question with what the panel must show before and after the hint. Paths are child
// indexes from the level's panel downwards, so a change in the panel's layout breaks them.
struct Case {
  int unit, level;
  const drills::LongDivisionLevel* data;
  drills::QuestionRow row;
  std::vector<int> laterDraws;  // after the row's pick
  // All ranges the level asks for, in order. The first is the pick of the row, from 0 to the
  // table's size less one, and the others match laterDraws one for one.
  std::vector<std::pair<int, int>> ranges;
  // Checked before the hint opens, though it includes the texts of the worked solution.
  Texts question;
  // One entry per answer cell, quotient digits first and then the remainder's digits.
  std::vector<std::string> hintCells;
  std::string hintDivisor;
};

// The two-step figures can be checked by hand. For 837 / 12 = 69 r 9 the first product is 12 x 60
// = 720, leaving 117, and the second is 12 x 9 = 108, leaving 9.
TEST(LongDivisionGridTexts, WritesTheFigureAndTheHintOfAForcedQuestion) {
  // A row begins with the two digits of the divisor, followed by the quotient's. {2, 1, 2} in
  // level 6 of unit 8_3 stores only the tens of the quotient, so it stands for 21 x 20, and the
  // drawn 11 makes the dividend 431.
  const Case cases[] = {
      {2,
       1,
       &u2::kEasyLevel,
       {4, 4, 2},
       {},
       {{0, 30}},
       {{{1, 0, 0}, "8 8"}, {{1, 0, 1}, "44"}, {{1, 1, 0, 0}, "8 8"}, {{1, 1, 0, 1}, "…44×2"}},
       {Red("2")},
       "44"},
      {2,
       2,
       &u2::kNomalLevel,
       {1, 1, 2, 5},
       {},
       {{0, 81}},
       {{{1, 0, 0}, "2 7"}, {{1, 0, 1}, "11"}, {{1, 1, 0, 0}, "2 2"}, {{1, 1, 0, 1}, "…11×2"}, {{1, 1, 1}, "5"}},
       {Red("2"), Red("5")},
       "11"},
      {2,
       3,
       &u2::kDifficultLevel,
       {1, 1, 2, 9},
       {},
       {{0, 150}},
       {{{1, 0, 0}, "3 1"}, {{1, 1, 0, 0}, "2 2"}, {{1, 1, 1}, "9"}},
       {Red("2"), Red("9")},
       "11"},
      {2,
       4,
       &u2::kDifficult1Level,
       {1, 3, 6, 4},
       {},
       {{0, 30}},
       {{{1, 0, 0}, "8 2"}, {{1, 0, 1}, "13"}, {{1, 1, 0, 0}, "7 8"}, {{1, 1, 0, 1}, "…13×6"}, {{1, 1, 1}, "4"}},
       {Red("6"), Red("4")},
       "13"},
      {2,
       5,
       &u2::kDifficult2Level,
       {1, 6, 2, 15},
       {},
       {{0, 213}},
       {{{1, 0, 0}, "4 7"}, {{1, 1, 0, 0}, "3 2"}, {{1, 1, 0, 1}, "…16×2"}, {{1, 1, 1}, "1 5"}},
       {Red("2"), Red("1"), Red("5")},
       "16"},
      {2,
       6,
       &u2::kDifficult3Level,
       {1, 3, 4, 11},
       {5},
       {{0, 213}, {0, 7}},
       {{{0, 0}, "アメが63こあります。13こずつふくろにつめると何ふくろできて何こあまりますか。"},
        {{1, 0, 0}, "6 3"},
        {{1, 0, 1}, "13"},
        {{1, 1, 0, 0}, "5 2"},
        {{1, 1, 0, 1}, "…13×4"},
        {{1, 1, 1}, "1 1"},
        {{1, 1, 2}, "4"}},
       {Red("4"), Red("1"), Red("1")},
       "13"},
      {3,
       1,
       &u3::kEasyLevel,
       {4, 8, 6},
       {},
       {{0, 249}},
       {{{1, 0, 0}, "2 8 8"}, {{1, 0, 1}, "48"}, {{1, 1, 0, 0}, "2 8 8"}, {{1, 1, 0, 1}, "…48×6"}},
       {"6"},
       "48"},
      {3,
       2,
       &u3::kNomalLevel,
       {4, 1, 3},
       {6},
       {{0, 125}, {1, 6}},
       {{{1, 0, 0}, "1 2 9"}, {{1, 1, 0, 0}, "1 2 3"}, {{1, 1, 0, 1}, "…41×3"}, {{1, 1, 1}, "6"}},
       {Red("3"), Red("6")},
       "41"},
      {3,
       3,
       &u3::kDifficultLevel,
       {1, 2, 3, 4},
       {},
       {{0, 514}},
       {{{1, 0, 0}, "4 0 8"},
        {{1, 0, 1}, "12"},
        {{1, 1, 0, 0}, "3 6 0"},
        {{1, 1, 0, 1}, "…" + kBlue + "12" + kEnd + "×" + kGreen + "30" + kEnd},
        {{1, 1, 1, 0}, "4 8"},
        {{1, 1, 1, 1}, "4 8"},
        {{1, 1, 1, 2}, "…408－360"},
        {{1, 1, 1, 3}, "…" + kBlue + "12" + kEnd + "×" + kPurple + "4" + kEnd},
        {{1, 1, 2}, "0"}},
       {kGreen + "3" + kEnd, kPurple + "4" + kEnd},
       kBlue + "12" + kEnd},
      {3,
       4,
       &u3::kDifficult1Level,
       {1, 2, 6, 9},
       {9},
       {{0, 482}, {4, 9}},
       {{{1, 0, 0}, "8 3 7"},
        {{1, 1, 0, 0}, "7 2 0"},
        {{1, 1, 0, 1}, "…" + kBlue + "12" + kEnd + "×" + kGreen + "60" + kEnd},
        {{1, 1, 1, 0}, "1 1 7"},
        {{1, 1, 1, 1}, "1 0 8"},
        {{1, 1, 1, 2}, "…837－720"},
        {{1, 1, 1, 3}, "…" + kBlue + "12" + kEnd + "×" + kPurple + "9" + kEnd},
        {{1, 1, 2}, "9"}},
       {kGreen + "6" + kEnd, kPurple + "9" + kEnd, Red("9")},
       kBlue + "12" + kEnd},
      {3,
       5,
       &u3::kDifficult2Level,
       {2, 1, 2, 5},
       {11},
       {{0, 125}, {11, 20}},
       {{{1, 0, 0}, "5 3 6"},
        {{1, 0, 1}, "21"},
        {{1, 1, 0, 0}, "4 2 0"},
        {{1, 1, 0, 1}, "…" + kBlue + "21" + kEnd + "×" + kGreen + "20" + kEnd},
        {{1, 1, 1, 0}, "1 1 6"},
        {{1, 1, 1, 1}, "1 0 5"},
        {{1, 1, 1, 2}, "…536－420"},
        {{1, 1, 1, 3}, "…" + kBlue + "21" + kEnd + "×" + kPurple + "5" + kEnd},
        {{1, 1, 2}, "1 1"}},
       {kGreen + "2" + kEnd, kPurple + "5" + kEnd, Red("1"), Red("1")},
       kBlue + "21" + kEnd},
      {3,
       6,
       &u3::kDifficult3Level,
       {2, 1, 2},
       {11},
       {{0, 39}, {11, 20}},
       {{{1, 0, 0}, "4 3 1"},
        {{1, 1, 0, 0}, "4 2 0"},
        {{1, 1, 0, 1}, "…" + kBlue + "21" + kEnd + "×" + kGreen + "20" + kEnd},
        {{1, 1, 1, 0}, "1 1"},
        {{1, 1, 1, 1}, "0"},
        {{1, 1, 1, 2}, "…431－420"},
        {{1, 1, 1, 3}, "…" + kBlue + "21" + kEnd + "×" + kPurple + "0" + kEnd},
        {{1, 1, 2}, "1 1"}},
       {kGreen + "2" + kEnd, kPurple + "0" + kEnd, Red("1"), Red("1")},
       kBlue + "21" + kEnd},
      {3,
       7,
       &u3::kDifficult4Level,
       {3, 4, 2, 3},
       {20, 0},
       {{0, 125}, {11, 33}, {0, 4}},
       {{{0, 0}, "802まいの色紙を34人で同じ数ずつ分けると、1人分は何まいになって、何まいあまりますか。"},
        {{1, 0, 0}, "8 0 2"},
        {{1, 0, 1}, "34"},
        {{1, 1, 0, 0}, "6 8 0"},
        {{1, 1, 0, 1}, "…" + kBlue + "34" + kEnd + "×" + kGreen + "20" + kEnd},
        {{1, 1, 1, 0}, "1 2 2"},
        {{1, 1, 1, 1}, "1 0 2"},
        {{1, 1, 1, 2}, "…802－680"},
        {{1, 1, 1, 3}, "…" + kBlue + "34" + kEnd + "×" + kPurple + "3" + kEnd},
        {{1, 1, 2}, "2 0"},
        {{1, 1, 3}, kGreen + "2" + kEnd + " " + kPurple + "3" + kEnd}},
       {kGreen + "2" + kEnd, kPurple + "3" + kEnd, Red("2"), Red("0")},
       kBlue + "34" + kEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("case " + std::to_string(&c - cases));
    // The row's index has to come first because the level picks its row before it draws a
    // remainder or a word-problem template.
    std::vector<int> draws = {tests::RowIndex(*c.data, c.row)};
    draws.insert(draws.end(), c.laterDraws.begin(), c.laterDraws.end());
    tests::GridLevel level(c.unit, c.level, draws);
    // A changed range or an additional draw shows up here, even when the forced numbers still give
    // the expected texts.
    EXPECT_EQ(level.m_draws->Ranges(), c.ranges);
    // The question itself writes the texts of the worked solution. They can be read while that
    // part is still scaled to 0.
    for (const auto& [path, text] : c.question) EXPECT_EQ(level.At(path), text);
    // A word problem hides the division box so that the child has to find the division in the
    // sentence. The hint then shows the box in every level.
    const bool word = c.data->words;
    EXPECT_EQ(level.ScaleAt({1, 0}), word ? 0 : 1) << "the division box";
    EXPECT_EQ(level.ScaleAt({1, 1}), 0) << "the worked solution shows before the hint";
    // Called directly, so no wrong answers have to be typed first.
    level.Mode().ShowHint();
    EXPECT_EQ(level.Cells(), c.hintCells);
    EXPECT_EQ(level.At({1, 0, 1}), c.hintDivisor);
    EXPECT_EQ(level.ScaleAt({1, 0}), 1);
    EXPECT_EQ(level.ScaleAt({1, 1}), 1);
    // The next question undoes the hint's colours.
    level.Script(draws);
    level.Mode().SetQuestion();
    // The plain divisor comes from the first two numbers of the row, 10 x 3 + 4 = 34, and any
    // colour tag left over from the hint would make the comparison fail.
    EXPECT_EQ(level.At({1, 0, 1}), std::to_string(10 * c.row[0] + c.row[1]));
    // The number of cells stays the same and each one must be empty again.
    EXPECT_EQ(level.Cells(), std::vector<std::string>(c.hintCells.size()));
  }
}

// The subtraction note reads "…W－P": the dividend less P is the difference row.
TEST(LongDivisionGridTexts, EverySubtractionNoteAgreesWithItsDifferenceRow) {
  struct Level {
    int level;
    const drills::LongDivisionLevel* data;
  };
  // These are the levels of unit 8_3 whose worked solution has two steps. The note under test
  // belongs to the first step.
  for (const Level l :
       {Level{3, &u3::kDifficultLevel}, Level{4, &u3::kDifficult1Level}, Level{5, &u3::kDifficult2Level},
        Level{6, &u3::kDifficult3Level}, Level{7, &u3::kDifficult4Level}}) {
    SCOPED_TRACE("level " + std::to_string(l.level));
    // These draws only open the level. Each question checked below is scripted on its own.
    tests::GridLevel level(3, l.level, {0, 11, 0});
    const drills::QuestionTable table(l.data->table);
    // Level 3 divides without a remainder, so its script holds the row alone and both passes of
    // the inner loop ask the same question.
    const bool drawsRemainder = l.level != 3;
    for (int row = 0; row < static_cast<int>(table.Size()); ++row) {
      const int divisor = 10 * table.Rows()[row][0] + table.Rows()[row][1];
      // Both ends of the remainder's range are tried, as they give the smallest and the largest
      // dividend of a row. Level 4 draws 4 to 9; with divisor 21 the later levels draw 11 to 20.
      const int low = l.level == 4 ? 4 : 11, high = l.level == 4 ? 9 : divisor - 1;
      for (int remainder : {low, high}) {
        std::vector<int> draws = {row};
        if (drawsRemainder) draws.push_back(remainder);
        // The word-problem level draws its template last, after the remainder.
        if (l.data->words) draws.push_back(0);
        // The script must be in place before SetQuestion, which makes its draws at once.
        level.Script(draws);
        level.Mode().SetQuestion();
        const std::string note = level.At({1, 1, 1, 2});
        const std::size_t minus = note.find("－");
        // The position is used to cut the note in two, so the test stops here if the sign is not
        // found.
        ASSERT_NE(minus, std::string::npos) << note;
        std::string difference = level.At({1, 1, 1, 0});
        // The row is written with a space between its digits. Without this step std::stoi would
        // read "1 2 2" as 1.
        std::erase(difference, ' ');
        // The full-width minus takes more than one byte, so its own size is used to skip it. For
        // "…802－680" the check is 802 - 680 = 122.
        ASSERT_EQ(level.Mode().m_nWarerusuuNumber - std::stoi(note.substr(minus + std::string("－").size())),
                  std::stoi(difference))
            << note;
        // The check above takes the dividend from the mode, so the number printed before the minus
        // needs this check of its own.
        ASSERT_EQ(note.substr(0, minus), "…" + std::to_string(level.Mode().m_nWarerusuuNumber));
      }
    }
  }
}

}  // namespace
