#include "drills/common/question_table.h"

#include <string>

#include "engine/platform/log.h"

namespace drills {
namespace {

void Loop(const QuestionTableSpec& spec, std::size_t depth, QuestionRow& row, std::vector<QuestionRow>& out) {
  if (depth == spec.loops.size() || depth == row.size()) {
    if (spec.keep(row)) out.push_back(row);
    return;
  }
  for (int v = spec.loops[depth].first; v <= spec.loops[depth].last; ++v) {
    row[depth] = v;
    Loop(spec, depth + 1, row, out);
  }
}

}  // namespace

QuestionTable::QuestionTable(const QuestionTableSpec& spec) {
  if (spec.loops.size() > QuestionRow().size() || !spec.keep) {
    engine::LogError("A question table takes up to 4 loops and a predicate, not " + std::to_string(spec.loops.size()) +
                     " loops" + (spec.keep ? "" : " without one"));
    return;
  }
  QuestionRow row{};
  Loop(spec, 0, row, m_rows);
}

const QuestionRow* QuestionTable::Pick(DrillRandom& random) const {
  if (m_rows.empty()) {
    engine::LogError("Picking from an empty question table");
    return nullptr;
  }
  return &m_rows[static_cast<std::size_t>(random.Inclusive(0, static_cast<int>(m_rows.size()) - 1))];
}

}  // namespace drills
