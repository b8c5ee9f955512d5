// Unit 14_1's rows and button tables.
#include "drills/numbers/menu14_1/menu14_1_levels.h"

#include "drills/common/drill_draws.h"

namespace drills::menu14_1 {

// For n = 7 there are 6 columns, 1..6 over 6..1, each pair adding up to 7, and the question shows
// 14 cm. n stays within 5..9, so one digit is enough.
const ChangeTableLevel kEasyLevel = {
    [](DrillRandom& random, int previous) { return DrawAvoiding(random, 5, 9, previous); },
    [](int n) { return n - 1; },
    [](int c, int) { return c + 1; },
    [](int c, int n) { return n - c - 1; },
    0,
    "長さが<color=#ff0000>1Num1cm</color>のひもを使って長方形を作ります。長方形のたての長さと横の長さを調べて、下の表に"
    "整理しました。",
    2,
    1,
    false};
// For n = 24 the top row is 34..40 over 10..16, a difference of 24 in each column.
const ChangeTableLevel kNomalLevel = {
    [](DrillRandom& random, int previous) { return DrawAvoiding(random, 20, 29, previous); },
    [](int) { return 7; },
    [](int c, int n) { return 10 + c + n; },
    [](int c, int) { return 10 + c; },
    1,
    nullptr,
    1,
    2,
    false};
// If n is 30, the bottom row runs 30, 60 and so on up to 210 under 1..7. The number comes before
// the operator in this sentence.
const ChangeTableLevel kDifficultLevel = {
    [](DrillRandom& random, int previous) { return DrawAvoidingTimes(random, 10, 2, 7, previous); },
    [](int) { return 7; },
    [](int c, int) { return c + 1; },
    [](int c, int n) { return (c + 1) * n; },
    2,
    "１本1Num1円のえん筆を買うときの、えん筆の数と代金について調べて下の表に整理しました。",
    1,
    2,
    true};

namespace {

// These numbers reach SetSelectKigo, index its signs and are compared with rightOperator, so all
// three must keep the same numbering.
constexpr LevelKey kOperators[] = {{"Plus", 0}, {"Minus", 1}, {"kakeru", 2}, {"waru", 3}};

// The operator keys stand under the table and act on the mode; the hint writes its answer in red.
constexpr ButtonOptions kOperatorButtons{.confirmRestsUnderHint = true, .levelKeys = kOperators};

}  // namespace

const DrillButtonSpec kEasyButtons = LevelButtons({14, 1, 1}, kOperatorButtons);
const DrillButtonSpec kNomalButtons = LevelButtons({14, 1, 2}, kOperatorButtons);
const DrillButtonSpec kDifficultButtons = LevelButtons({14, 1, 3}, kOperatorButtons);

}  // namespace drills::menu14_1
