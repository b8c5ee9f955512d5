/*
 * Draws the operands for five levels of adding fractions over one denominator d, and ties each
 * draw to its level and buttons. A draw returns two numerators over d, with a mixed number k r/d
 * held as k * d + r. The bounds of the draws alone decide whether the fractional parts carry into
 * a new whole.
 */
#include "drills/fractions/menu13_3/menu13_3_levels.h"

namespace drills::menu13_3 {
namespace {

// The draws after the denominator d, in order; ranges include both ends.
FractionOperands DrawEasy(DrillRandom& r, int d) {
  const int a = r.Inclusive(1, d - 3);
  return {a, r.Inclusive(1, d - a - 1)};
}

FractionOperands DrawNomal(DrillRandom& r, int d) {
  // Both numerators exceed half of d, so the sum always passes 1: for d = 5 the least is 3 + 3,
  // giving 1 1/5.
  const int a = r.Inclusive(d / 2 + 1, d - 1);
  return {a, r.Inclusive(d / 2 + 1, d - 1)};
}

FractionOperands DrawDifficult(DrillRandom& r, int d) {
  // The second remainder stops at d - r1 - 1, so the remainders add up to at most d - 1 and never
  // carry.
  const int r1 = r.Inclusive(1, d - 3), k1 = r.Inclusive(1, 2), k2 = r.Inclusive(1, 3);
  return {k1 * d + r1, k2 * d + r.Inclusive(1, d - r1 - 1)};
}

FractionOperands DrawDifficult1(DrillRandom& r, int d) {
  // r1 starts at 2 because 1 would leave the second range, d to d - 1, empty. The remainders reach
  // at least d + 1, so they always carry: d = 5 and r1 = 2 force a 4, and 2 + 4 = 6.
  const int r1 = r.Inclusive(2, d - 1), k1 = r.Inclusive(1, 3);
  return {k1 * d + r1, r.Inclusive(d - r1 + 1, d - 1)};
}

FractionOperands DrawDifficult2(DrillRandom& r, int d) {
  const int r1 = r.Inclusive(2, d - 3), k1 = r.Inclusive(1, 3), k2 = r.Inclusive(1, 3);
  return {k1 * d + r1, k2 * d + r.Inclusive(1, d - r1 - 1)};
}

constexpr auto kAdd = FractionOperation::Add;
constexpr auto kFraction = OperandForm::Fraction, kMixed = OperandForm::Mixed;

}  // namespace

// operation, denominators, draw, operands shown, answer a mixed number
const FractionSumLevel kEasyLevel = {kAdd, 5, 9, &DrawEasy, kFraction, kFraction, false};
const FractionSumLevel kNomalLevel = {kAdd, 5, 9, &DrawNomal, kFraction, kFraction, true};
const FractionSumLevel kDifficultLevel = {kAdd, 5, 9, &DrawDifficult, kFraction, kFraction, true};
const FractionSumLevel kDifficult1Level = {kAdd, 5, 9, &DrawDifficult1, kMixed, kFraction, true};
const FractionSumLevel kDifficult2Level = {kAdd, 5, 9, &DrawDifficult2, kMixed, kMixed, true};

const DrillButtonSpec kEasyButtons = LevelButtons({13, 3, 1}, kFractionSumButtons);
const DrillButtonSpec kNomalButtons = LevelButtons({13, 3, 2}, kMixedSumButtons);
const DrillButtonSpec kDifficultButtons = LevelButtons({13, 3, 3}, kMixedSumButtons);
const DrillButtonSpec kDifficult1Buttons = LevelButtons({13, 3, 4}, kMixedSumButtons);
const DrillButtonSpec kDifficult2Buttons = LevelButtons({13, 3, 5}, kMixedSumButtons);

}  // namespace drills::menu13_3
