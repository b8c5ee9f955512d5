#pragma once
// A level's question table: the rows that nested loops over inclusive ranges produce and a
// predicate keeps, in loop order (the first loop outermost), and a uniform pick among them.
//
//   constexpr drills::LoopRange kLoops[] = {{1, 5}, {1, 4}, {2, 6}, {1, 9}};   // a, b, q, r
//   bool Borrows(const drills::QuestionRow& row);
//   constexpr drills::QuestionTableSpec kSpec{kLoops, &Borrows};
//   const drills::QuestionTable table(kSpec);        // 31 rows
//   const drills::QuestionRow* row = table.Pick(random);
//   row = drills::PickAvoiding(table.Rows(), random, (*row)[0]);   // a row of another first value
//
// A question whose rows depend on a number drawn just before builds its table afresh, with a
// predicate that holds that number:
//
//   const auto below = drills::QuestionTable::Where(kLoops, [n1](const drills::QuestionRow& r) { return r[0] < n1; });
//
// A row holds one value per loop; the values of missing loops read 0. The rows never change once
// built, so a row picked from a table stays valid as long as the table. A table may have up to
// four loops; an empty table picks nothing.
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <vector>

#include "drills/common/drill_random.h"

namespace drills {

using QuestionRow = std::array<int, 4>;

struct LoopRange {
  int first, last;  // both included
};

struct QuestionTableSpec {
  std::span<const LoopRange> loops;
  bool (*keep)(const QuestionRow& row);
};

class QuestionTable {
 public:
  explicit QuestionTable(const QuestionTableSpec& spec);
  static QuestionTable Where(std::span<const LoopRange> loops, const std::function<bool(const QuestionRow&)>& keep);

  std::size_t Size() const { return m_rows.size(); }
  std::span<const QuestionRow> Rows() const { return m_rows; }
  // A row drawn uniformly (one draw from 0 to Size() - 1), or null for an empty table.
  const QuestionRow* Pick(DrillRandom& random) const;

 private:
  QuestionTable() = default;
  void Build(std::span<const LoopRange> loops, const std::function<bool(const QuestionRow&)>& keep);

  std::vector<QuestionRow> m_rows;
};

// A row drawn as Pick draws and drawn again while its first value is `previous` (a divisor that
// must not repeat; drill_draws.h's DrawUntil), or null for no rows.
const QuestionRow* PickAvoiding(std::span<const QuestionRow> rows, DrillRandom& random, int previous);

}  // namespace drills
