/*
 * Runs a long-division question from draw to check, with the level's data choosing the cells,
 * texts and hint colours. CrateQuestion needs the table from BuildLists; it draws divisor,
 * quotient and remainder and derives the dividend. WriteQuestion then fills in the worked solution
 * while it is still hidden, so SetHintShown only has to change scales. AnswerOf splits the answer
 * into digits for the hint, and CheckAnswer puts the typed digits back together.
 */
#include "drills/common/long_division_grid_mode.h"

#include <vector>

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"
#include "engine/platform/log.h"

namespace drills {
namespace {

int PlaceValue(GridCell cell) { return cell == GridCell::QuotientTens || cell == GridCell::RemainderTens ? 10 : 1; }

}  // namespace

int RemainderCells(const LongDivisionGridLevel& level) {
  int count = 0;
  for (const GridCellSpec& c : level.cells) count += IsRemainderCell(c.cell);
  return count;
}

// m_nMondaiType keeps its value here, so a draw that avoids repeats still knows the last template
// after a restart.
void LongDivisionGridMode::OnStart() {
  DrillMode::OnStart();
  m_nWarusuuNumber = 0;
  m_nWarerusuuNumber = 0;
  m_nAnswerNumber = 0;
  m_nAmariNumber = 0;
}

AnswerCells& LongDivisionGridMode::Cells() const {
  if (!m_cells) {
    engine::SceneObject* group = ChildAt(Object(), {2});
    m_cells = std::make_unique<AnswerCells>(group ? *group : Object(), CellCount(), m_level->frame, m_level->selection);
  }
  return *m_cells;
}

void LongDivisionGridMode::BuildLists() {
  m_MondaiList.emplace(m_level->table);
  if (m_level->words) m_strMondaiList.Build(m_level->words->templates);
}

void LongDivisionGridMode::DestoryObject() {
  m_MondaiList.reset();
  m_strMondaiList.Drop();
}

void LongDivisionGridMode::CrateQuestion() {
  // Cleared first, so either early return below reports no new question and leaves the previous
  // numbers untouched.
  m_bQuestionMade = false;
  if (!m_MondaiList) {
    engine::LogError(std::string(TypeName()) + ": a question made without its table");
    return;
  }
  DrillRandom& random = QuestionRandom();
  const QuestionRow* row = m_MondaiList->Pick(random);
  if (!row) return;
  const GridQuestion q = m_level->draw(*row, random);
  m_nWarusuuNumber = q.divisor;
  m_nAnswerNumber = q.quotient;
  m_nAmariNumber = q.remainder;
  // Worked back from the answer: divisor 23, quotient 12 and remainder 3 give 279. It is up to the
  // level's draw to keep the remainder below the divisor.
  m_nWarerusuuNumber = q.divisor * q.quotient + q.remainder;
  if (const GridWordProblems* words = m_level->words) {
    // The draw includes both ends, so a word-problem level needs at least one template.
    const int last = static_cast<int>(words->templates.size()) - 1;
    m_nMondaiType =
        words->avoidsPreviousTemplate ? DrawAvoiding(random, 0, last, m_nMondaiType) : random.Inclusive(0, last);
  }
  m_bQuestionMade = true;
}

void LongDivisionGridMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  if (m_level->words)
    SetTextAt(panel, {0, 0},
              Fill(m_strMondaiList.Question(m_nMondaiType), kNumTokens, m_nWarerusuuNumber, m_nWarusuuNumber));
  SetTextAt(panel, {1, 0, 0}, Spaced(m_nWarerusuuNumber));
  SetTextAt(panel, {1, 0, 1}, Plain(m_nWarusuuNumber));
  WriteWorkedSolution();
}

void LongDivisionGridMode::SetHintShown(bool shown) {
  const float s = shown ? 1 : 0;
  if (m_level->words) SetScaleAt(Object(), {1, 0}, s);
  SetScaleAt(Object(), {1, 1}, s);
}

void LongDivisionGridMode::WriteWorkedSolution() {
  const std::vector<LongDivisionStep> steps =
      LongDivisionSteps(m_nWarerusuuNumber, m_nWarusuuNumber, m_level->quotientDigits, *m_level->notes);
  if (steps.empty()) return;
  const engine::SceneObject& panel = Object();
  const LongDivisionStep& first = steps.front();
  SetTextAt(panel, {1, 1, 0, 0}, first.productText);
  SetTextAt(panel, {1, 1, 0, 1}, first.productNote);
  // Child 2 of the solution differs by layout: here it is the quotient, with two steps it is the
  // remainder.
  if (steps.size() == 1) {
    if (HasRemainder()) SetTextAt(panel, {1, 1, 1}, first.differenceText);
    if (m_level->words) SetTextAt(panel, {1, 1, 2}, Plain(m_nAnswerNumber));
    return;
  }
  const LongDivisionStep& second = steps[1];
  // The first step's difference and its note stand under the second step's node, where that
  // difference is divided further.
  SetTextAt(panel, {1, 1, 1, 0}, first.differenceText);
  SetTextAt(panel, {1, 1, 1, 1}, second.productText);
  SetTextAt(panel, {1, 1, 1, 2}, first.subtractionNote);
  SetTextAt(panel, {1, 1, 1, 3}, second.productNote);
  SetTextAt(panel, {1, 1, 2}, second.differenceText);
  if (m_level->words)
    SetTextAt(panel, {1, 1, 3},
              Coloured(kQuotientTensGreen, Plain(m_nAnswerNumber / 10)) + " " +
                  Coloured(kQuotientOnesPurple, Plain(m_nAnswerNumber % 10)));
}

// A quotient of 12 gives 1 and 2 for its tens and ones cells; a one-digit remainder such as 3
// gives 0 for a RemainderTens cell.
int LongDivisionGridMode::AnswerOf(GridCell cell) const {
  switch (cell) {
    case GridCell::Quotient: return m_nAnswerNumber;
    case GridCell::QuotientTens: return m_nAnswerNumber / 10;
    case GridCell::QuotientOnes: return m_nAnswerNumber % 10;
    case GridCell::Remainder: return m_nAmariNumber;
    case GridCell::RemainderTens: return m_nAmariNumber / 10;
    case GridCell::RemainderOnes: return m_nAmariNumber % 10;
  }
  return 0;
}

void LongDivisionGridMode::SetAnswerData(bool bInit) {
  AnswerCells& cells = Cells();
  if (bInit) {
    cells.Clear();
    return;
  }
  // Emptying the cells does not undo this colour; WriteQuestion writes the divisor plain again.
  if (!m_level->hintDivisorColour.empty())
    SetTextAt(Object(), {1, 0, 1}, Coloured(m_level->hintDivisorColour, Plain(m_nWarusuuNumber)));
  for (int i = 0; i < CellCount(); ++i) {
    const GridCellSpec& c = m_level->cells[i];
    cells.SetText(i, ColouredIf(c.hintColour, Plain(AnswerOf(c.cell))));
  }
}

void LongDivisionGridMode::SetSelectNumber(int nNumber) { Cells().Select(nNumber); }

void LongDivisionGridMode::SetAnswerText(const std::string& strNumber) { Cells().TypeDigit(strNumber); }

bool LongDivisionGridMode::IsEntryComplete() const { return Cells().Filled(CellCount()); }

// Adds up the digits by place, so 1, 2 and 3 in the quotient tens, quotient ones and remainder
// cells read as 12 and 3. A cell without a number fails at once. With no remainder cells that sum
// stays 0, so such a level must draw a remainder of 0 for an entry to match.
bool LongDivisionGridMode::CheckAnswer() const {
  const AnswerCells& cells = Cells();
  int quotient = 0, remainder = 0;
  for (int i = 0; i < CellCount(); ++i) {
    const std::optional<int> digit = cells.Number(i);
    if (!digit) return false;
    const GridCell cell = m_level->cells[i].cell;
    (IsRemainderCell(cell) ? remainder : quotient) += PlaceValue(cell) * *digit;
  }
  return quotient == m_nAnswerNumber && remainder == m_nAmariNumber;
}

}  // namespace drills
