/*
 * Holds the rows behind levels 7, 8 and 9: one table is filtered from a range of divisors and
 * quotients by a rule, and three are written out. Callers get views of static data, which stay
 * valid while the program runs.
 */
#include "drills/decimals/menu12_2/question_tables.h"

#include <algorithm>

namespace drills::menu12_2 {
namespace {

// d x k is the dividend in hundredths.
bool KeepsHundredths(const QuestionRow& row) {
  const int d = row[0], k = row[1], dividend = d * k;
  if (std::find(std::begin(kHundredthsDivisors), std::end(kHundredthsDivisors), d) == std::end(kHundredthsDivisors))
    return false;
  if (k % 10 == 0 || dividend % 10 != 0 || dividend <= 100 || dividend >= 10000) return false;
  // A whole dividend may be at most 10: {4, 125} gives 500 and stays, {16, 75} gives 1200 and
  // goes.
  return dividend % 100 != 0 || dividend <= 1000;
}

constexpr LoopRange kHundredthsLoops[] = {{2, 48}, {11, 299}};

// Every product is a whole number: 4 x 1.25 = 5.
constexpr QuestionRow kKind0[] = {{4, 125}, {4, 175}, {4, 225}, {4, 275}, {4, 325}, {4, 375}, {4, 425}, {4, 475},
                                  {4, 525}, {4, 575}, {4, 625}, {4, 675}, {4, 725}, {4, 775}, {4, 825}, {4, 875},
                                  {4, 925}, {4, 975}, {8, 125}, {8, 175}, {8, 225}, {8, 275}, {8, 325}, {8, 375},
                                  {8, 425}, {8, 475}, {8, 525}, {8, 575}, {8, 625}, {8, 675}, {8, 725}, {8, 775},
                                  {8, 825}, {8, 875}, {8, 925}, {8, 975}};
constexpr QuestionRow kKind1[] = {{2, 15}, {2, 25}, {2, 35}, {2, 45}, {4, 15},
                                  {5, 12}, {5, 14}, {5, 16}, {5, 18}, {6, 15}};
constexpr QuestionRow kKind2[] = {{25, 8}, {40, 5}, {50, 4}, {50, 6}, {50, 8}, {60, 5}, {75, 4}, {75, 8}, {80, 5}};

}  // namespace

const QuestionTableSpec kHundredthsSpec{kHundredthsLoops, &KeepsHundredths};

// Built once, on the first call, and shared by later ones.
const QuestionTable& HundredthsTable() {
  static const QuestionTable table(kHundredthsSpec);
  return table;
}

std::span<const QuestionRow> WholeDividendTable(int kind) {
  switch (kind) {
    case 0: return kKind0;
    case 1: return kKind1;
    // Any kind other than 0 and 1 gets this table.
    default: return kKind2;
  }
}

}  // namespace drills::menu12_2
