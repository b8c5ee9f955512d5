/*
 * Works out a division one quotient digit at a time, from the highest place down. What is left of
 * the dividend passes from step to step, and each step computes its numbers before the
 * number_forms.h helpers turn them into texts.
 */
#include "drills/common/long_division_steps.h"

#include "drills/common/number_forms.h"
#include "engine/platform/log.h"

namespace drills {
std::vector<LongDivisionStep> LongDivisionSteps(int dividend, int divisor, int quotientDigits, const NoteStyle& style) {
  int place = 1;
  for (int i = 1; i < quotientDigits; ++i) place *= 10;
  // The divisor is tested before anything is divided by it, and the size test keeps
  // style.multipliers[i] in bounds. 802 / 34 is 23, below 10 * 10, so two digits are enough.
  if (divisor < 1 || dividend < 0 || quotientDigits < 1 ||
      quotientDigits > static_cast<int>(style.multipliers.size()) || dividend / divisor >= place * 10) {
    engine::LogError("No long division of " + Plain(dividend) + " by " + Plain(divisor) + " in " +
                     Plain(quotientDigits) + " steps");
    return {};
  }
  const int quotient = dividend / divisor;
  const std::string mark(kNoteMark), times(kTimes), minus(kMinus);
  std::vector<LongDivisionStep> steps;
  int left = dividend;
  for (int i = 0; i < quotientDigits; ++i, place /= 10) {
    LongDivisionStep s;
    // With quotient 23 this gives 2 * 10 = 20 at place 10, then 3 * 1 = 3 at place 1.
    s.multiplier = quotient / place % 10 * place;
    s.product = divisor * s.multiplier;
    s.difference = left - s.product;
    s.productText = Spaced(s.product);
    s.productNote = mark + ColouredIf(style.divisor, Plain(divisor)) + times +
                    ColouredIf(style.multipliers[i], Plain(s.multiplier));
    s.differenceText = Spaced(s.difference);
    // The note needs the minuend, so left moves on only after it is written.
    s.subtractionNote = mark + ColouredIf(style.minuend, Plain(left)) + minus + Plain(s.product);
    left = s.difference;
    steps.push_back(std::move(s));
  }
  return steps;
}

}  // namespace drills
