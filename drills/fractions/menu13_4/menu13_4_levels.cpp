#include "drills/fractions/menu13_4/menu13_4_levels.h"

#include "drills/common/drill_draws.h"

namespace drills::menu13_4 {
namespace {

// The draws after the denominator d, in order; ranges include both ends. Where a range of levels 2
// and 3 would be empty, the draw yields its lower end (as the engine's range with equal bounds).
FractionOperands DrawEasy(DrillRandom& r, int d) {
  const int a = r.Inclusive(d / 2 + 1, d - 1);
  return {a, r.Inclusive(1, a - 1)};
}

FractionOperands DrawNomal(DrillRandom& r, int d) {
  const int r1 = DrawEngineRange(r, 1, d - 2), k1 = r.Inclusive(2, 3);
  return {k1 * d + r1, r.Inclusive(r1 + 1, d - 1)};
}

FractionOperands DrawDifficult(DrillRandom& r, int d) {
  const int r1 = r.Inclusive(d / 2 + 1, d - 1), k1 = r.Inclusive(3, 4), k2 = r.Inclusive(1, 2);
  return {k1 * d + r1, k2 * d + DrawEngineRange(r, 1, d - r1)};
}

FractionOperands DrawDifficult1(DrillRandom& r, int d) {
  const int r1 = r.Inclusive(1, d - 3), k1 = r.Inclusive(2, 3);
  return {k1 * d + r1, r.Inclusive(r1 + 1, d - 1)};
}

FractionOperands DrawDifficult2(DrillRandom& r, int d) {
  const int r1 = r.Inclusive(1, d - 3), k1 = r.Inclusive(4, 6), k2 = r.Inclusive(1, 2);
  return {k1 * d + r1, k2 * d + r.Inclusive(r1 + 1, d - 1)};
}

constexpr auto kSubtract = FractionOperation::Subtract;
constexpr auto kFraction = OperandForm::Fraction, kMixed = OperandForm::Mixed;

}  // namespace

// operation, denominators, draw, operands shown, answer a mixed number
const FractionSumLevel kEasyLevel = {kSubtract, 5, 9, &DrawEasy, kFraction, kFraction, false};
const FractionSumLevel kNomalLevel = {kSubtract, 3, 5, &DrawNomal, kFraction, kFraction, true};
const FractionSumLevel kDifficultLevel = {kSubtract, 3, 5, &DrawDifficult, kFraction, kFraction, true};
const FractionSumLevel kDifficult1Level = {kSubtract, 5, 9, &DrawDifficult1, kMixed, kFraction, true};
const FractionSumLevel kDifficult2Level = {kSubtract, 5, 9, &DrawDifficult2, kMixed, kMixed, true};

const DrillButtonSpec kEasyButtons = LevelButtons({13, 4, 1}, kFractionSumButtons);
const DrillButtonSpec kNomalButtons = LevelButtons({13, 4, 2}, kMixedSumButtons);
const DrillButtonSpec kDifficultButtons = LevelButtons({13, 4, 3}, kMixedSumButtons);
const DrillButtonSpec kDifficult1Buttons = LevelButtons({13, 4, 4}, kMixedSumButtons);
const DrillButtonSpec kDifficult2Buttons = LevelButtons({13, 4, 5}, kMixedSumButtons);

}  // namespace drills::menu13_4
