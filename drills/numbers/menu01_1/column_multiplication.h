#pragma once
// The column multiplication of unit 1_1 levels 4 to 6: a three-digit number times a three-digit
// number whose written rows carry in every column, and the rows of its worked hint.
//
//   Factors f = DrawFactors(kDifficult1Factors, random);   // 347 x 256, say
//   HintRowCells(f.top * 6);                                 // "", "", "2", "0", "8", "2"
//
// The factors are drawn as a whole: a candidate that fails any rule of its level is thrown away
// and the draw starts again from the first factor.
#include <array>
#include <string>

#include "drills/common/drill_random.h"

namespace drills::menu01_1 {

struct Factors {
  int top;     // the multiplicand b
  int bottom;  // the multiplier a
};

struct FactorRules {
  int topMin, topMax;
  int (*drawBottom)(DrillRandom& random);
  bool (*keeps)(Factors f);
};

extern const FactorRules kDifficult1Factors, kDifficult2Factors, kDifficult3Factors;

Factors DrawFactors(const FactorRules& rules, DrillRandom& random);

inline constexpr int kHintCells = 6;

// The decimal digits of `number` one per cell, its last digit in cell 5 and the cells before its
// first digit empty; a number of more than six digits fills no cell.
std::array<std::string, kHintCells> HintRowCells(int number);

// The four hint rows: b a0, b a1 10, b a2 100 (zeros kept) and the product.
std::array<int, 4> HintRows(Factors f);

}  // namespace drills::menu01_1
