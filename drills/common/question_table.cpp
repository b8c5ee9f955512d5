/*
 * Lists the rows of nested loops by recursion, one loop per depth, and keeps those the predicate
 * accepts. Both ways of making a table go through Build; Pick and PickAvoiding then return
 * pointers into the rows, which must outlive them.
 */
#include "drills/common/question_table.h"

#include <string>

#include "drills/common/drill_draws.h"
#include "engine/platform/log.h"

namespace drills {
namespace {

using Keep = std::function<bool(const QuestionRow&)>;

// `row` is one shared buffer: each depth overwrites its own place, and `out` takes a copy. Ranges
// {1, 2} and {3, 4} offer (1, 3), (1, 4), (2, 3), (2, 4) in that order; a range whose first
// exceeds its last offers nothing.
void Loop(std::span<const LoopRange> loops, const Keep& keep, std::size_t depth, QuestionRow& row,
          std::vector<QuestionRow>& out) {
  if (depth == loops.size() || depth == row.size()) {
    if (keep(row)) out.push_back(row);
    return;
  }
  for (int v = loops[depth].first; v <= loops[depth].last; ++v) {
    row[depth] = v;
    Loop(loops, keep, depth + 1, row, out);
  }
}

}  // namespace

QuestionTable::QuestionTable(const QuestionTableSpec& spec) { Build(spec.loops, spec.keep ? Keep(spec.keep) : Keep()); }

QuestionTable QuestionTable::Where(std::span<const LoopRange> loops, const Keep& keep) {
  QuestionTable table;
  table.Build(loops, keep);
  return table;
}

void QuestionTable::Build(std::span<const LoopRange> loops, const Keep& keep) {
  // A refused table stays empty, so a later Pick logs again and returns null.
  if (loops.size() > QuestionRow().size() || !keep) {
    engine::LogError("A question table takes up to 4 loops and a predicate, not " + std::to_string(loops.size()) +
                     " loops" + (keep ? "" : " without one"));
    return;
  }
  QuestionRow row{};
  Loop(loops, keep, 0, row, m_rows);
}

const QuestionRow* QuestionTable::Pick(DrillRandom& random) const {
  if (m_rows.empty()) {
    engine::LogError("Picking from an empty question table");
    return nullptr;
  }
  return &m_rows[static_cast<std::size_t>(random.Inclusive(0, static_cast<int>(m_rows.size()) - 1))];
}

const QuestionRow* PickAvoiding(std::span<const QuestionRow> rows, DrillRandom& random, int previous) {
  if (rows.empty()) return nullptr;
  const int last = static_cast<int>(rows.size()) - 1;
  // The test is on the first value, so every row sharing it with the previous question is passed
  // over.
  const int row = DrawUntil([&] { return random.Inclusive(0, last); }, [&](int r) { return rows[r][0] != previous; });
  return &rows[static_cast<std::size_t>(row)];
}

}  // namespace drills
