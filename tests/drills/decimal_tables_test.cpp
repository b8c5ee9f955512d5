// The fixed question tables of units 12_2 and 12_3, against the counts and ranges they are made to.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "drills/decimals/menu12_2/question_tables.h"
#include "drills/decimals/menu12_3/multiple_table.h"

namespace {

using drills::QuestionRow;

// A row holds a divisor and a quotient in hundredths: {2, 55} has the product 110, so the dividend
// is 11 tenths and the question is 1.1 ÷ 2 = 0.55.
TEST(DecimalTables, HundredthsTableRowsPerDivisorAndRanges) {
  const auto rows = drills::menu12_2::HundredthsTable().Rows();
  ASSERT_EQ(rows.size(), 981u);
  EXPECT_EQ(rows.front(), (QuestionRow{2, 55}));
  EXPECT_EQ(rows.back(), (QuestionRow{48, 205}));
  std::map<int, int> perDivisor;
  std::set<int> wholeDividends;
  int minQ = 1000, maxQ = 0, minTenths = 100000, maxTenths = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int d = rows[i][0], k = rows[i][1];
    // Strictly rising rows show that the table is sorted and also that no row comes twice.
    if (i > 0) {
      EXPECT_LT(rows[i - 1], rows[i]) << "row " << i;
    }
    ++perDivisor[d];
    // The product must end in 0, or the division by 10 below would drop a digit and check a wrong
    // dividend.
    ASSERT_EQ(d * k % 10, 0) << "row " << i;
    const int tenths = d * k / 10;
    if (tenths % 10 == 0) wholeDividends.insert(tenths / 10);
    minQ = std::min(minQ, k), maxQ = std::max(maxQ, k);
    minTenths = std::min(minTenths, tenths), maxTenths = std::max(maxTenths, tenths);
  }
  // One count per divisor, in the order of kHundredthsDivisors; together they make the 981 rows.
  const int counts[] = {25, 26, 112, 28, 26,  25, 29, 116, 24, 29, 29, 24, 64,
                        29, 24, 24,  28, 110, 22, 25, 23,  17, 85, 21, 16};
  int i = 0;
  // Indexing adds a missing divisor with count 0, so the size check below catches only divisors
  // outside the list.
  for (int d : drills::menu12_2::kHundredthsDivisors) EXPECT_EQ(perDivisor[d], counts[i++]) << "divisor " << d;
  EXPECT_EQ(perDivisor.size(), 25u);
  EXPECT_EQ(minQ, 12);
  EXPECT_EQ(maxQ, 298);
  EXPECT_EQ(minTenths, 11);
  EXPECT_EQ(maxTenths, 999);
  EXPECT_EQ(wholeDividends, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(DecimalTables, WholeDividendTablesGiveWholeDividends) {
  // What a whole dividend of 1 weighs in the product of a row's two numbers, per kind.
  const int units[] = {100, 10, 100};
  // The smallest and largest whole dividend of each kind, both reached by some row.
  const std::pair<int, int> dividends[] = {{5, 78}, {3, 9}, {2, 6}};
  const std::size_t sizes[] = {36, 10, 9};
  for (int kind = 0; kind < 3; ++kind) {
    const auto rows = drills::menu12_2::WholeDividendTable(kind);
    EXPECT_EQ(rows.size(), sizes[kind]);
    int lo = 1000, hi = 0;
    for (const QuestionRow& r : rows) {
      ASSERT_EQ(r[0] * r[1] % units[kind], 0) << "kind " << kind << " row " << r[0] << "," << r[1];
      lo = std::min(lo, r[0] * r[1] / units[kind]);
      hi = std::max(hi, r[0] * r[1] / units[kind]);
    }
    EXPECT_EQ(std::make_pair(lo, hi), dividends[kind]) << "kind " << kind;
  }
}

TEST(DecimalTables, MultipleTableByBase) {
  const auto rows = drills::menu12_3::MultipleTable().Rows();
  ASSERT_EQ(rows.size(), 57u);
  std::map<int, int> perBase;
  int lo = 1000, hi = 0;
  for (const QuestionRow& r : rows) {
    ++perBase[r[0]];
    // The second number is in tenths and never whole: 22 stands for 2.2, and 5 × 2.2 = 11.
    EXPECT_NE(r[1] % 10, 0);
    ASSERT_EQ(r[0] * r[1] % 10, 0) << r[0] << "," << r[1];
    lo = std::min(lo, r[0] * r[1] / 10), hi = std::max(hi, r[0] * r[1] / 10);
  }
  EXPECT_EQ(perBase, (std::map<int, int>{{4, 8}, {5, 32}, {6, 8}, {8, 9}}));
  EXPECT_EQ(lo, 10);
  EXPECT_EQ(hi, 76);
  // The places follow from the counts: 8 rows of base 4 fill 0 to 7, 32 of base 5 fill 8 to 39, 8
  // of base 6 fill 40 to 47, so base 8 starts at 48.
  EXPECT_EQ(rows[8], (QuestionRow{5, 22}));
  EXPECT_EQ(rows[39], (QuestionRow{5, 98}));
  EXPECT_EQ(rows[48], (QuestionRow{8, 15}));
}

}  // namespace
