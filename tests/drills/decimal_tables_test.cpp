// The fixed question tables of units 12_2 and 12_3, against the counts and ranges they are made to.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "drills/decimals/menu12_2/question_tables.h"
#include "drills/decimals/menu12_3/multiple_table.h"

namespace {

using drills::menu12_2::DivisionRow;

TEST(DecimalTables, HundredthsTableRowsPerDivisorAndRanges) {
  const auto& rows = drills::menu12_2::kHundredthsTable;
  ASSERT_EQ(rows.size(), 981u);
  EXPECT_EQ(rows.front().divisor, 2);
  EXPECT_EQ(rows.front().quotient, 55);
  EXPECT_EQ(rows.back().divisor, 48);
  EXPECT_EQ(rows.back().quotient, 205);
  std::map<int, int> perDivisor;
  std::set<int> wholeDividends;
  int minQ = 1000, maxQ = 0, minTenths = 100000, maxTenths = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const DivisionRow r = rows[i];
    if (i > 0) {
      const DivisionRow p = rows[i - 1];
      EXPECT_TRUE(p.divisor < r.divisor || (p.divisor == r.divisor && p.quotient < r.quotient)) << "row " << i;
    }
    ++perDivisor[r.divisor];
    ASSERT_EQ(r.divisor * r.quotient % 10, 0) << "row " << i;
    const int tenths = r.divisor * r.quotient / 10;
    if (tenths % 10 == 0) wholeDividends.insert(tenths / 10);
    minQ = std::min(minQ, r.quotient), maxQ = std::max(maxQ, r.quotient);
    minTenths = std::min(minTenths, tenths), maxTenths = std::max(maxTenths, tenths);
  }
  const int counts[] = {25, 26, 112, 28, 26, 25, 29, 116, 24, 29, 29, 24, 64,
                        29, 24, 24, 28, 110, 22, 25, 23, 17, 85, 21, 16};
  int i = 0;
  for (int d : drills::menu12_2::kHundredthsDivisors) EXPECT_EQ(perDivisor[d], counts[i++]) << "divisor " << d;
  EXPECT_EQ(perDivisor.size(), 25u);
  EXPECT_EQ(minQ, 12);
  EXPECT_EQ(maxQ, 298);
  EXPECT_EQ(minTenths, 11);
  EXPECT_EQ(maxTenths, 999);
  EXPECT_EQ(wholeDividends, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(DecimalTables, WholeDividendTablesGiveWholeDividends) {
  const int units[] = {100, 10, 100};
  const std::pair<int, int> dividends[] = {{5, 78}, {3, 9}, {2, 6}};
  const std::size_t sizes[] = {36, 10, 9};
  for (int kind = 0; kind < 3; ++kind) {
    const auto rows = drills::menu12_2::WholeDividendTable(kind);
    EXPECT_EQ(rows.size(), sizes[kind]);
    int lo = 1000, hi = 0;
    for (const DivisionRow r : rows) {
      ASSERT_EQ(r.divisor * r.quotient % units[kind], 0) << "kind " << kind << " row " << r.divisor << "," << r.quotient;
      lo = std::min(lo, r.divisor * r.quotient / units[kind]);
      hi = std::max(hi, r.divisor * r.quotient / units[kind]);
    }
    EXPECT_EQ(std::make_pair(lo, hi), dividends[kind]) << "kind " << kind;
  }
}

TEST(DecimalTables, MultipleTableByBase) {
  const auto& rows = drills::menu12_3::kMultipleTable;
  std::map<int, int> perBase;
  int lo = 1000, hi = 0;
  for (const auto r : rows) {
    ++perBase[r.base];
    EXPECT_NE(r.tenths % 10, 0);
    ASSERT_EQ(r.base * r.tenths % 10, 0) << r.base << "," << r.tenths;
    lo = std::min(lo, r.base * r.tenths / 10), hi = std::max(hi, r.base * r.tenths / 10);
  }
  EXPECT_EQ(perBase, (std::map<int, int>{{4, 8}, {5, 32}, {6, 8}, {8, 9}}));
  EXPECT_EQ(lo, 10);
  EXPECT_EQ(hi, 76);
  EXPECT_EQ(rows[8].tenths, 22);
  EXPECT_EQ(rows[39].tenths, 98);
  EXPECT_EQ(rows[48].tenths, 15);
}

}  // namespace
