#pragma once
// The fixed question tables of unit 12_2, shared read-only by the levels that draw from them.
//
//   drills::menu12_2::HundredthsTable().Rows()[0];   // {2, 55}: 1.1 ÷ 2 = 0.55
//   drills::menu12_2::WholeDividendTable(1)[0];      // {2, 15}: 3 ÷ 2 = 1.5
//
// A row is a divisor (column 0) and a quotient counted in the table's unit (column 1: hundredths
// or tenths); the dividend is their product. Levels 8 and 9 draw from the hundredths table, made
// from its rule when a level first starts: divisors 2, 4, 5, 6, 8, 12, .. 48 and quotients 0.11 to
// 2.99 whose hundredths digit is not 0, with dividends above 1 and below 100 of at most one decimal
// place, whole ones at most 10; rows ascend by divisor, then quotient (981 rows). Level 7 draws
// from three literal tables, one per kind.
#include <span>

#include "drills/common/question_table.h"

namespace drills::menu12_2 {

inline constexpr int kHundredthsDivisors[] = {2,  4,  5,  6,  8,  12, 14, 15, 16, 18, 22, 24, 25,
                                              26, 28, 32, 34, 35, 36, 38, 42, 44, 45, 46, 48};
extern const QuestionTableSpec kHundredthsSpec;

const QuestionTable& HundredthsTable();
// Level 7's tables: kind 0 in hundredths, kind 1 in tenths, kind 2 in hundredths.
std::span<const QuestionRow> WholeDividendTable(int kind);

}  // namespace drills::menu12_2
