/*
 * Runs one long-division question from draw to hint. SetQuestion draws the numbers, writes the
 * figure and the still hidden solution, and empties the cells; typed digits then go to
 * AnswerCells, and CheckAnswer compares them with the stored quotient and remainder. ShowHint
 * reveals the solution and fills the cells, and the next SetQuestion undoes both. Texts are
 * reached by child index, so the code depends on the order in which the panel was built.
 */
#include "drills/division/menu04_2/two_digit_division_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/long_division_steps.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"
#include "shell/managers/line_list.h"

namespace drills {
namespace {

constexpr const char* kDivisorColour = "#3D589A";
constexpr const char* kDividendColour = "#408735";
constexpr NoteStyle kUnit4_2Notes{kDivisorColour, {}, kDividendColour};
// The remainder cell exists only when CellCount() is 3, so it is touched only after a test of
// hasRemainder.
constexpr int kTensCell = 0, kOnesCell = 1, kRemainderCell = 2;

}  // namespace

void TwoDigitDivisionMode::OnStart() {
  DrillMode::OnStart();
  // No level divides by 0, so the first draw has no previous divisor to avoid.
  m_nWarusuuNumber = 0;
  m_nWarerusuuNumber = 0;
}

AnswerCells& TwoDigitDivisionMode::Cells() const {
  if (!m_cells) {
    engine::SceneObject* group = ChildAt(Object(), {2});
    // Falls back to the panel itself when child 2 is missing. The result is kept, so a group added
    // later would not be picked up.
    m_cells = std::make_unique<AnswerCells>(group ? *group : Object(), CellCount());
  }
  return *m_cells;
}

void TwoDigitDivisionMode::StartMode() {
  SetQuestion();
  EnterLevel(m_level->level);
}

void TwoDigitDivisionMode::CrateQuestion() {
  DrillRandom& random = QuestionRandom();
  const int d = DrawAvoiding(random, m_level->divisorMin, m_level->divisorMax, m_nWarusuuNumber);
  int q = 0;
  // Nothing limits this loop: for each divisor in the range, at least one quotient must pass
  // keepsQuotient.
  do q = m_level->quotientStep * random.Inclusive(m_level->quotientDrawMin, m_level->quotientDrawMax);
  while (!m_level->keepsQuotient(d, q));
  // The range 1..d - 1 needs a divisor of at least 2, and for 2 the remainder is 1 each time. With
  // d = 4, q = 23 and r = 3 the dividend is 95.
  const int r = m_level->hasRemainder ? random.Inclusive(1, d - 1) : 0;
  m_nWarusuuNumber = d;
  m_nAnswerNumber = q;
  m_nAmariNumber = r;
  m_nWarerusuuNumber = d * q + r;
}

void TwoDigitDivisionMode::SetQuestion() {
  if (CLineList* drawing = CLineList::Instance()) drawing->LineInitilize();
  CrateQuestion();
  const engine::SceneObject& panel = Object();
  // Writing the plain digits again also removes the colours a hint put on the last question.
  SetTextAt(panel, {1, 0, 0}, Spaced(m_nWarerusuuNumber));
  SetTextAt(panel, {1, 0, 1}, Plain(m_nWarusuuNumber));
  WriteWorkedSolution();
  SetAnswerData(true);
  SetSelectNumber(0);
  SetScaleAt(panel, {1, 1}, 0);
  ShowAnsweringControls();
  m_nFalseCount = 0;
  m_bShowHint = false;
}

void TwoDigitDivisionMode::WriteWorkedSolution() {
  const NoteStyle& notes = m_level->coloured ? kUnit4_2Notes : kPlainNotes;
  const std::vector<LongDivisionStep> steps = LongDivisionSteps(m_nWarerusuuNumber, m_nWarusuuNumber, 2, notes);
  // The texts below need exactly two steps; otherwise the earlier ones stay. For 95 ÷ 4, taking 8
  // tens leaves 15, and taking 12 leaves 3.
  if (steps.size() != 2) return;
  const engine::SceneObject& panel = Object();
  SetTextAt(panel, {1, 1, 0, 0}, steps[0].productText);
  SetTextAt(panel, {1, 1, 0, 1}, steps[0].productNote);
  SetTextAt(panel, {1, 1, 1, 0}, steps[0].differenceText);
  SetTextAt(panel, {1, 1, 1, 1}, steps[1].productText);
  SetTextAt(panel, {1, 1, 1, 2}, steps[0].subtractionNote);
  SetTextAt(panel, {1, 1, 1, 3}, steps[1].productNote);
  SetTextAt(panel, {1, 1, 2}, steps[1].differenceText);
}

void TwoDigitDivisionMode::SetAnswerData(bool bInit) {
  AnswerCells& cells = Cells();
  if (bInit) {
    cells.Clear();
    return;
  }
  const int d = m_nWarusuuNumber, w = m_nWarerusuuNumber;
  cells.SetText(kTensCell, Plain(m_nAnswerNumber / 10));
  cells.SetText(kOnesCell, Plain(m_nAnswerNumber % 10));
  if (!m_level->coloured) return;
  const engine::SceneObject& panel = Object();
  SetTextAt(panel, {1, 0, 0}, Coloured(kDividendColour, Spaced(w)));
  SetTextAt(panel, {1, 0, 1}, Coloured(kDivisorColour, Plain(d)));
  // Equals m_nAmariNumber, because the remainder is drawn below the divisor: 95 % 4 is 3.
  if (m_level->hasRemainder) cells.SetText(kRemainderCell, Coloured(kAnswerRed, Plain(w % d)));
}

void TwoDigitDivisionMode::SetSelectNumber(int nNumber) { Cells().Select(nNumber); }

void TwoDigitDivisionMode::SetAnswerText(const std::string& strNumber) { Cells().TypeDigit(strNumber); }

bool TwoDigitDivisionMode::IsEntryComplete() const { return Cells().Filled(CellCount()); }

bool TwoDigitDivisionMode::CheckAnswer() const {
  const AnswerCells& cells = Cells();
  const std::optional<int> tens = cells.Number(kTensCell), ones = cells.Number(kOnesCell);
  // An empty cell counts as wrong and is caught before its value is read. Digits 2 and 3 are
  // compared as 23.
  if (!tens || !ones || *tens * 10 + *ones != m_nAnswerNumber) return false;
  if (!m_level->hasRemainder) return true;
  const std::optional<int> remainder = cells.Number(kRemainderCell);
  return remainder && *remainder == m_nAmariNumber;
}

void TwoDigitDivisionMode::ShowHint() {
  SetScaleAt(Object(), {1, 1}, 1);
  SetAnswerData(false);
  ShowNextQuestionButton();
  m_bShowHint = true;
}

}  // namespace drills
