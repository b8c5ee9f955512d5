/*
 * Runs a multiplication of two three-digit numbers on the keypad. CrateQuestion draws the factors
 * and stores their product; WriteQuestion writes the factor digits and fills the hint table ahead
 * of time, so SetHintShown only has to scale the table in and colour the multiplier. All of these
 * read the stored factors, so the draw must come first.
 */
#include "drills/numbers/menu01_1/column_multiplication_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/number_forms.h"

namespace drills::menu01_1 {
namespace {

// The multiplier's hundreds, tens and ones in the hint.
constexpr const char* kMultiplierColours[] = {"#313A7B", "#328531", "#A840AB"};

// Column 0 is the hundreds: for 347, column 1 gives 347 / 10 % 10 = 4.
std::string DigitOf(int number, int column) {
  static constexpr int kPlace[] = {100, 10, 1};
  return Plain(number / kPlace[column] % 10);
}

}  // namespace

ColumnMultiplicationMode::ColumnMultiplicationMode(const ColumnMultiplicationLevel& level)
    : KeypadMode({.cells = 1, .cap = {8}, .redAnswer = false}), m_level(&level) {}

void ColumnMultiplicationMode::CrateQuestion() {
  const Factors f = DrawFactors(*m_level->rules, QuestionRandom());
  m_nTopNumber = f.top;
  m_nBottomNumber = f.bottom;
  m_nAnswerNumber = f.top * f.bottom;
}

void ColumnMultiplicationMode::WriteQuestion() {
  // Writing the digits afresh also removes the colours that SetHintShown gave the multiplier of
  // the last question.
  SetQuestionText();
  SetHintText();
}

void ColumnMultiplicationMode::SetQuestionText() {
  const engine::SceneObject& panel = Object();
  for (int column = 0; column < 3; ++column) {
    SetTextAt(panel, {1, 1, 0, column}, DigitOf(m_nTopNumber, column));
    SetTextAt(panel, {1, 1, 1, column}, DigitOf(m_nBottomNumber, column));
  }
}

void ColumnMultiplicationMode::SetHintText() {
  engine::SceneObject* table = Object().GetChildAt({1, 2});
  if (!table) return;
  // Old digits are cleared first because SetHintTextInHint skips empty cells; a shorter row would
  // otherwise keep digits of the last question. The bound leaves out the last child, which is no
  // row.
  for (int row = 0; row + 1 < table->ChildCount(); ++row) {
    engine::SceneObject& cells = *table->Child(row);
    for (int cell = 0; cell < cells.ChildCount(); ++cell) SetTextAt(cells, {cell}, "");
  }
  // For 347 x 256 the rows are 2082, 17350, 69400 and the product 88832.
  const std::array<int, 4> rows = HintRows({m_nTopNumber, m_nBottomNumber});
  for (int row = 0; row < 4; ++row) SetHintTextInHint(row, rows[static_cast<std::size_t>(row)]);
}

void ColumnMultiplicationMode::SetHintTextInHint(int nCol, int nNumber) {
  engine::SceneObject* row = Object().GetChildAt({1, 2, nCol});
  if (!row) return;
  const std::array<std::string, kHintCells> cells = HintRowCells(nNumber);
  for (int cell = 0; cell < kHintCells; ++cell)
    if (!cells[static_cast<std::size_t>(cell)].empty()) SetTextAt(*row, {cell}, cells[static_cast<std::size_t>(cell)]);
}

void ColumnMultiplicationMode::SetHintShown(bool shown) {
  const engine::SceneObject& panel = Object();
  // Hiding only scales the table to 0; the colours stay until the next question is written.
  SetScaleAt(panel, {1, 2}, shown ? 1 : 0);
  if (!shown) return;
  for (int column = 0; column < 3; ++column)
    SetTextAt(panel, {1, 1, 1, column}, Coloured(kMultiplierColours[column], DigitOf(m_nBottomNumber, column)));
}

std::string ColumnMultiplicationMode::AnswerText(int) const { return Plain(m_nAnswerNumber); }

}  // namespace drills::menu01_1
