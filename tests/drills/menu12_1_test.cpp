// Unit 12_1: the draws that are drawn again (by enumeration), the column hints of the levels' own
// examples, and the chapter-12 keypad under the hint.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "drills/decimals/menu12_1/menu12_1_levels.h"
#include "tests/drills/drill_level_fixture.h"

namespace {

using Digits = std::vector<int>;

// A level's draw without its panel.
class ProductDraws : public drills::ProductMode {
 public:
  explicit ProductDraws(const drills::ProductLevel& level) : ProductMode(level) {}
  // Draws with `digits` scripted first and `kept` after them; whether `digits` were drawn again.
  bool Redraws(Digits digits, const Digits& kept) {
    // Taken before the kept digits are appended, since this is the number of draws a question uses
    // when nothing is drawn again.
    const std::size_t first = digits.size();
    digits.insert(digits.end(), kept.begin(), kept.end());
    auto random = std::make_unique<drills::ScriptedDrillRandom>(std::move(digits));
    // The mode takes ownership of the script two lines down, so this reference is the way to read
    // it afterwards.
    const drills::ScriptedDrillRandom& script = *random;
    UseRandom(std::move(random));
    CrateQuestion();
    // One range is recorded per draw. For two digits, 2 means they were kept, and 4 means the kept
    // pair was drawn as well. This relies on the question drawing nothing but its digits, and on
    // `kept` being accepted.
    return script.Ranges().size() > first;
  }
};

// The level's arrays can be longer than what it uses, so the digit counts set where to stop. The
// multiplicand comes first, as in the draws.
std::vector<drills::LoopRange> DigitRanges(const drills::ProductLevel& level) {
  std::vector<drills::LoopRange> ranges(level.multiplicandDigits.begin(),
                                        level.multiplicandDigits.begin() + level.multiplicandDigitCount);
  ranges.insert(ranges.end(), level.multiplierDigits.begin(),
                level.multiplierDigits.begin() + level.multiplierDigitCount);
  return ranges;
}

// Every digit combination of the level's ranges, in draw order, with the ones it draws again.
struct Enumerated {
  std::set<Digits> all, redrawn;
};
// Counts through the combinations like an odometer, the last digit turning fastest. Each
// combination gets a new script on the same probe.
Enumerated Enumerate(const drills::ProductLevel& level, const Digits& kept) {
  const std::vector<drills::LoopRange> ranges = DigitRanges(level);
  ProductDraws probe(level);
  Enumerated out;
  Digits digits;
  for (const auto& r : ranges) digits.push_back(r.first);
  for (;;) {
    out.all.insert(digits);
    if (probe.Redraws(digits, kept)) out.redrawn.insert(digits);
    std::size_t i = ranges.size();
    // Every digit at the end of its range goes back to its first value, and the next one to the
    // left moves up. With two ranges of 1 to 4, {1, 4} is followed by {2, 1}. When no digit is
    // left to move, all combinations have been seen.
    for (; i > 0 && digits[i - 1] == ranges[i - 1].last; --i) digits[i - 1] = ranges[i - 1].first;
    if (i == 0) return out;
    ++digits[i - 1];
  }
}

// Works out from the digits which products end in zero and compares that set with what the levels
// really draw again. Equal sets prove both halves of the name: no such product is kept, and no
// other is refused.
TEST(Menu12_1, ProductsWhoseLastPlaceIsZeroAreDrawnAgainAndNoOthers) {
  struct Row {
    const drills::ProductLevel* level;
    Digits kept;   // a question the level keeps
    Digits asked;  // an example of a redrawn question
  };
  using namespace drills::menu12_1;
  const Row rows[] = {
      {&kEasyLevel, {3, 3}, {5, 4}},                    // 0.5 × 4
      {&kNomalLevel, {3, 2, 3}, {3, 5, 4}},             // 3.5 × 4
      {&kDifficultLevel, {2, 2, 2}, {}},                // every product is whole: no test
      {&kDifficult1Level, {1, 1, 1, 1}, {}},            // digits 1 to 4 never make a ten
      {&kDifficult2Level, {5, 6, 5, 6}, {5, 5, 5, 6}},  // 5.5 × 56
      {&kDifficult3Level, {2, 2, 2, 3}, {2, 2, 5, 4}},  // 2.25 × 4
      {&kDifficult4Level, {3, 2, 2, 3, 3}, {4, 5, 5, 3, 4}},
      {&kDifficult5Level, {3, 2, 2, 3, 3}, {4, 5, 5, 3, 4}},
  };
  for (const Row& row : rows) {
    const Enumerated e = Enumerate(*row.level, row.kept);
    std::set<Digits> tens;  // the multiplicand's last digit times the multiplier's ones digit is a ten
    // For a level without this flag the expected set stays empty, so a single redraw fails the
    // row.
    if (row.level->redrawsZeroLastPlace)
      for (const Digits& d : e.all)
        if (d[row.level->multiplicandDigitCount - 1] * d.back() % 10 == 0) tens.insert(d);
    // The last place of the product depends on the two last digits alone: for 2.25 × 4 it is 5×4 =
    // 20, which ends in zero.
    EXPECT_EQ(e.redrawn, tens) << "row " << &row - rows;
    EXPECT_TRUE(row.asked.empty() || e.redrawn.contains(row.asked)) << "row " << &row - rows;
  }
  // Written out by hand as a check on the rule itself. The products are 20, 20, 30, 40, 30 and 40.
  const std::set<Digits> easyRedrawn{{4, 5}, {5, 4}, {5, 6}, {5, 8}, {6, 5}, {8, 5}};
  EXPECT_EQ(Enumerate(kEasyLevel, {3, 3}).redrawn, easyRedrawn);
  // Four digits of 1 to 4 give 4×4×4×4 = 256 combinations, which shows that the enumeration misses
  // none.
  EXPECT_EQ(Enumerate(kDifficult1Level, {1, 1, 1, 1}).all.size(), 256u);
}

TEST(Menu12_1, ColumnHintsOfTheExamples) {
  // A point written in white keeps its place in the text without standing out as a decimal point.
  const std::string whitePoint = "<color=#ffffff>.</color>";
  {
    // The third draw is the tens digit of the multiplier: 2 makes 20. The answer keeps its last
    // zero, 46.0, in the red text too.
    tests::DrillLevel level(12, 1, 3, {2, 3, 2});  // 2.3 × 20
    EXPECT_EQ(level.TextAt({1, 0, 0}), "2.3");
    EXPECT_EQ(level.TextAt({1, 0, 1}), "2" + whitePoint + "0");
    EXPECT_EQ(level.TextAt({1, 1, 0}), "46.0");
    EXPECT_EQ(level.TextAt({1, 1, 1}), "46.0と46は\r\n等しい大きさなので０を消そう");
    level.AnswerWrongThrice("1");
    EXPECT_EQ(level.ScaleAt({1, 1}), 1);
    EXPECT_EQ(level.TextAt({2, 0, 0}), "<color=#ff0000>46.0</color>");
  }
  {
    // The partial products are 3.4×3 = 10.2 and 3.4×20 = 68.0, together 78.2. The white parts
    // leave 102 and 68 to read, as in a column sum done with whole numbers.
    tests::DrillLevel level(12, 1, 4, {3, 4, 2, 3});  // 3.4 × 23
    EXPECT_EQ(level.TextAt({1, 0, 1}), "<color=#2C730F>2</color><color=#ffffff>.</color><color=#2E4495>3</color>");
    EXPECT_EQ(level.TextAt({1, 1, 0}), "10" + whitePoint + "2");
    EXPECT_EQ(level.TextAt({1, 1, 1}), "68<color=#ffffff>.0</color>");
    EXPECT_EQ(level.TextAt({1, 1, 3}), "78.2");
  }
  {
    // 4.56×7 = 31.92 and 4.56×50 = 228.00 add up to 259.92. In the second line just the last zero
    // is white, which leaves 2280, that is 456×5.
    tests::DrillLevel level(12, 1, 7, {4, 5, 6, 5, 7});  // 4.56 × 57
    EXPECT_EQ(level.TextAt({1, 0, 1}), "<color=#2C730F>5</color><color=#2E4495>7</color>");
    EXPECT_EQ(level.TextAt({1, 1, 0}), "31" + whitePoint + "92");
    EXPECT_EQ(level.TextAt({1, 1, 1}), "228" + whitePoint + "0<color=#ffffff>0</color>");
    EXPECT_EQ(level.TextAt({1, 1, 3}), "259.92");
    EXPECT_EQ(level.ScaleAt({1, 1}), 0);
  }
  {
    // The sixth draw picks the text template. This level's hint has its lines directly under {1,
    // 0}, with plain points, and is filled in from the start but stays at scale 0 until the third
    // wrong answer.
    tests::DrillLevel level(12, 1, 8, {4, 5, 6, 5, 7, 2});  // 4.56 × 57, template 2
    EXPECT_EQ(level.TextAt({0, 0}),
              "長方形の 形をした 四角形が あります。 たては4.56m、 横は 57m です。 この 四角形の 面積は 何㎡ですか。");
    EXPECT_EQ(level.TextAt({1, 0, 3}), "31.92");
    EXPECT_EQ(level.TextAt({1, 0, 4}), "228.00");
    EXPECT_EQ(level.TextAt({1, 0, 6}), "259.92");
    EXPECT_EQ(level.ScaleAt({1, 0}), 0);
    level.AnswerWrongThrice("1");
    EXPECT_EQ(level.ScaleAt({1, 0}), 1);
  }
}

// The empty confirm comes first and must not count, so that the three wrong answers after it are
// what brings the hint.
TEST(Menu12_1, UnderTheHintOnlyDigitsTypeAndTheyFollowTheRedAnswer) {
  tests::DrillLevel level(12, 1, 1, {3, 4});  // 0.3 × 4
  EXPECT_EQ(level.TextAt({1, 0}), "0.3 × 4 ＝");
  level.Tap("KakuninnButton");
  EXPECT_EQ(level.p.h.Sounds().PlayCount("Raw/wrong1"), 1);
  EXPECT_EQ(level.Mode().m_nFalseCount, 0) << "an empty entry counted";
  level.AnswerWrongThrice("1");
  EXPECT_EQ(level.TextAt({1, 1, 0}) + " " + level.TextAt({1, 1, 1}) + " " + level.TextAt({1, 1, 3}), "0.3 4 1.2");
  const std::string red = "<color=#ff0000>1.2</color>";
  // The point and backspace are tried together, as neither may change the red text. Backspace
  // would otherwise cut into its closing tag.
  level.Tap("Ten_button");
  level.Tap("BackSpace_Button");
  EXPECT_EQ(level.TextAt({2, 0, 0}), red);
  // A digit is appended behind the markup, so the red answer stays whole and the 7 follows it.
  level.Tap("7");
  EXPECT_EQ(level.TextAt({2, 0, 0}), red + "7");
}

}  // namespace
