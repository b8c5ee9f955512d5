/*
 * Sifts the unit's questions from a range of bases and multiples, once, at the first call.
 */
#include "drills/decimals/menu12_3/multiple_table.h"

namespace drills::menu12_3 {
namespace {

bool KeepsMultiple(const QuestionRow& row) {
  const int base = row[0], tenths = row[1];
  switch (base) {
    case 4:
    case 6: return tenths >= 25 && tenths % 10 == 5;
    // An even tenths digit keeps the amount whole: 5 x 2.2 = 11, but 5 x 2.3 = 11.5.
    case 5: return tenths >= 22 && tenths % 2 == 0 && tenths % 10 != 0;
    case 8: return tenths % 10 == 5;
    default: return false;
  }
}

constexpr LoopRange kLoops[] = {{4, 8}, {15, 98}};

}  // namespace

const QuestionTable& MultipleTable() {
  static const QuestionTable table({kLoops, &KeepsMultiple});
  return table;
}

}  // namespace drills::menu12_3
