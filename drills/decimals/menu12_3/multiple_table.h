#pragma once
// The 57 questions of unit 12_3: a base and ten times the multiple, grouped by base and rising
// within each group (bases 4, 5, 6 and 8; multiples 1.5 to 9.8 with one decimal digit, never 0).
//
//   drills::menu12_3::kMultipleTable[0];   // {4, 25}: 10 is 2.5 times 4
#include <array>

namespace drills::menu12_3 {

struct MultipleRow {
  int base;
  int tenths;  // ten times the multiple
};

inline constexpr std::array<MultipleRow, 57> kMultipleTable = [] {
  std::array<MultipleRow, 57> rows{};
  int n = 0;
  for (int t = 25; t <= 95; t += 10) rows[n++] = {4, t};
  for (int k = 2; k <= 9; ++k)
    for (int j = 2; j <= 8; j += 2) rows[n++] = {5, 10 * k + j};
  for (int t = 25; t <= 95; t += 10) rows[n++] = {6, t};
  for (int t = 15; t <= 95; t += 10) rows[n++] = {8, t};
  return rows;
}();

}  // namespace drills::menu12_3
