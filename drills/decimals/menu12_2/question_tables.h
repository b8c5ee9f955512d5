#pragma once
// The fixed question tables of unit 12_2, shared read-only by the levels that draw from them.
//
//   drills::menu12_2::kHundredthsTable[0];        // {2, 55}: 1.1 ÷ 2 = 0.55
//   drills::menu12_2::WholeDividendTable(1)[0];   // {2, 15}: 3 ÷ 2 = 1.5
//
// A row is a divisor and a quotient counted in the table's unit (hundredths or tenths); the
// dividend is their product. Levels 8 and 9 draw from the hundredths table, made from its rule:
// divisors 2, 4, 5, 6, 8, 12, .. 48 and quotients 0.11 to 2.99 whose hundredths digit is not 0,
// with dividends above 1 and below 100 of at most one decimal place, whole ones at most 10; rows
// ascend by divisor, then quotient. Level 7 draws from three literal tables, one per kind.
#include <array>
#include <span>

namespace drills::menu12_2 {

struct DivisionRow {
  int divisor;
  int quotient;  // in the table's unit
};

inline constexpr int kHundredthsDivisors[] = {2,  4,  5,  6,  8,  12, 14, 15, 16, 18, 22, 24, 25,
                                              26, 28, 32, 34, 35, 36, 38, 42, 44, 45, 46, 48};
inline constexpr int kHundredthsRows = 981;

// d x k is the dividend in hundredths.
constexpr bool KeepsHundredths(int d, int k) {
  const int dividend = d * k;
  if (k % 10 == 0 || dividend % 10 != 0 || dividend <= 100 || dividend >= 10000) return false;
  return dividend % 100 != 0 || dividend <= 1000;
}

// The rule's rows; a count other than kHundredthsRows stops the build.
constexpr std::array<DivisionRow, kHundredthsRows> MakeHundredthsTable() {
  std::array<DivisionRow, kHundredthsRows> rows{};
  int n = 0;
  for (int d : kHundredthsDivisors)
    for (int k = 11; k <= 299; ++k)
      if (KeepsHundredths(d, k)) rows.at(n++) = {d, k};
  if (n != kHundredthsRows) throw "the hundredths rule gives another count of rows";
  return rows;
}

inline constexpr std::array<DivisionRow, kHundredthsRows> kHundredthsTable = MakeHundredthsTable();

// Level 7's tables: kind 0 in hundredths, kind 1 in tenths, kind 2 in hundredths.
std::span<const DivisionRow> WholeDividendTable(int kind);

}  // namespace drills::menu12_2
