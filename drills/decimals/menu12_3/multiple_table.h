#pragma once
// The 57 questions of unit 12_3, shared read-only by its three levels: a base (column 0) and ten
// times the multiple (column 1), grouped by base and rising within each group. Bases 4 and 6 take
// the multiples 2.5, 3.5, .. 9.5; base 5 the multiples 2.2 to 9.8 with an even tenths digit other
// than 0; base 8 the multiples 1.5, 2.5, .. 9.5. Every amount (base x multiple) is whole.
//
//   drills::menu12_3::MultipleTable().Rows()[0];   // {4, 25}: 10 is 2.5 times 4
#include "drills/common/question_table.h"

namespace drills::menu12_3 {

const QuestionTable& MultipleTable();

}  // namespace drills::menu12_3
