/*
 * Draws the factor pairs of the column multiplication levels and works out the rows of their
 * written solution. DrawFactors takes both factors from a level's FactorRules and discards the
 * pair until the level's predicate accepts it. HintRows turns a pair into partial products and
 * product, and HintRowCells splits one such number into digits.
 */
#include "drills/numbers/menu01_1/column_multiplication.h"

#include "drills/common/drill_draws.h"
#include "engine/platform/log.h"

namespace drills::menu01_1 {
namespace {

int Digit(int n, int place) {
  for (int i = 0; i < place; ++i) n /= 10;
  return n % 10;
}

// The multiplier's digit `row` times each digit of the multiplicand carries.
bool RowCarries(Factors f, int row) {
  // Carries coming in from the right do not count: 347 with a = 6 gives 18, 24 and 42 and passes,
  // while a = 1 never can.
  const int a = Digit(f.bottom, row);
  return a * Digit(f.top, 2) >= 10 && a * Digit(f.top, 1) >= 10 && a * Digit(f.top, 0) >= 10;
}

// Every level: no 0 in the multiplicand's ones and tens, nor in the multiplier's ones.
bool NoZeroDigits(Factors f) { return Digit(f.top, 0) != 0 && Digit(f.top, 1) != 0 && Digit(f.bottom, 0) != 0; }

int DrawUpTo299(DrillRandom& random) { return random.Inclusive(111, 299); }
int DrawFrom500(DrillRandom& random) { return random.Inclusive(500, 999); }
// Hundreds 3..7, tens 0, ones 3..9.
int DrawWithoutTens(DrillRandom& random) {
  const int hundreds = random.Inclusive(3, 7);
  return 100 * hundreds + random.Inclusive(3, 9);
}

// The hundreds row is not tested: with factors up to 499 and 299 its leading product is at most 4
// x 2 = 8.
bool KeepsFiveDigitCarrying(Factors f) {
  return NoZeroDigits(f) && f.top * f.bottom <= 99999 && RowCarries(f, 0) && RowCarries(f, 1);
}
bool KeepsCarrying(Factors f) { return NoZeroDigits(f) && RowCarries(f, 0) && RowCarries(f, 1); }
// Row 1 is left out because the multiplier's tens are 0 and could never carry.
bool KeepsSixDigitCarrying(Factors f) {
  return NoZeroDigits(f) && f.top * f.bottom > 99999 && RowCarries(f, 0) && RowCarries(f, 2);
}

}  // namespace

const FactorRules kDifficult1Factors = {111, 499, &DrawUpTo299, &KeepsFiveDigitCarrying};
const FactorRules kDifficult2Factors = {500, 999, &DrawFrom500, &KeepsCarrying};
const FactorRules kDifficult3Factors = {300, 999, &DrawWithoutTens, &KeepsSixDigitCarrying};

Factors DrawFactors(const FactorRules& rules, DrillRandom& random) {
  Factors f{};
  for (int candidates = 0;; ++candidates) {
    f.top = random.Inclusive(rules.topMin, rules.topMax);
    f.bottom = rules.drawBottom(random);
    if (rules.keeps(f)) break;
    // One candidate in eight passes; only a source that keeps repeating itself gets here.
    if (candidates == kGiveUpAfter) {
      // The last pair is returned although it fails the rules, so the loop always ends.
      engine::LogError("Factors kept failing their rules: " + std::to_string(f.top) + " x " + std::to_string(f.bottom));
      break;
    }
  }
  return f;
}

std::array<std::string, kHintCells> HintRowCells(int number) {
  std::array<std::string, kHintCells> cells;
  const std::string digits = std::to_string(number);
  // Without this return the unsigned subtraction below would wrap round.
  if (digits.size() > cells.size()) return cells;
  const std::size_t first = cells.size() - digits.size();
  for (std::size_t i = 0; i < digits.size(); ++i) cells[first + i] = std::string(1, digits[i]);
  return cells;
}

std::array<int, 4> HintRows(Factors f) {
  // 347 x 256 gives 2082, 17350, 69400 and 88832.
  return {f.top * Digit(f.bottom, 0), f.top * Digit(f.bottom, 1) * 10, f.top * Digit(f.bottom, 2) * 100,
          f.top * f.bottom};
}

}  // namespace drills::menu01_1
