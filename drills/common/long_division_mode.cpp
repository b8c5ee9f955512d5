/*
 * Draws each long-division question, writes it into the panel and checks the typed answer.
 * CrateQuestion takes divisor, quotient and remainder from the table or from candidates and
 * derives the dividend. WriteQuestion then fills the sentence, the division and the worked
 * solution from those numbers, so it has to run after it. The hint and the check read the same
 * numbers, and the level's row decides which path and which child objects are used.
 */
#include "drills/common/long_division_mode.h"

#include <vector>

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"
#include "engine/platform/log.h"

namespace drills {
namespace {

constexpr int kWeekDays = 7;

bool IsRemainderCell(DivisionCell cell) {
  return cell == DivisionCell::Remainder || cell == DivisionCell::RemainderTens || cell == DivisionCell::RemainderOnes;
}

// Whole-number cells weigh 1 like a ones cell, so CheckAnswer can sum every cell the same way.
int PlaceValue(DivisionCell cell) {
  switch (cell) {
    case DivisionCell::QuotientHundreds: return 100;
    case DivisionCell::QuotientTens:
    case DivisionCell::RemainderTens: return 10;
    default: return 1;
  }
}

int PowerOfTen(int exponent) {
  int place = 1;
  for (int i = 0; i < exponent; ++i) place *= 10;
  return place;
}

// The number's digits in `columns` columns, one blank between them: the highest column takes
// whatever lies above the others (for a number of `columns` digits this is its spaced form).
std::string InColumns(int number, int columns) {
  // With 3 columns place starts at 100, so 472 gives "4 7 2" and 1234 gives "12 3 4". Only the
  // first part skips the % 10.
  int place = PowerOfTen(columns - 1);
  std::string out = Plain(number / place);
  for (place /= 10; place > 0; place /= 10) out += " " + Plain(number / place % 10);
  return out;
}

// The quotient over the dividend: its `digits` digits one blank apart, each in the colour of its
// step's multiplier where the notes give one.
std::string QuotientLine(int quotient, int digits, const NoteStyle& notes) {
  std::string out;
  // The digit count is fixed, so a short quotient keeps its leading zero: 7 in two digits gives "0
  // 7". Digit i pairs with the multiplier colour of step i.
  for (int i = 0, place = PowerOfTen(digits - 1); i < digits; ++i, place /= 10) {
    if (i > 0) out += " ";
    out += ColouredIf(notes.multipliers[static_cast<std::size_t>(i)], Plain(quotient / place % 10));
  }
  return out;
}

}  // namespace

int RemainderCells(const LongDivisionLevel& level) {
  int count = 0;
  for (const DivisionCellSpec& c : level.cells) count += IsRemainderCell(c.cell);
  return count;
}

// Clearing the divisor and the template also resets what the next draws compare against.
void LongDivisionMode::OnStart() {
  DrillMode::OnStart();
  m_nMondaiType = 0;
  m_nWarusuuNumber = 0;
  m_nWarerusuuNumber = 0;
  m_nAnswerNumber = 0;
  m_nAmariNumber = 0;
}

// Built once and then kept, also across DestoryObject. Without a child 2 the panel itself serves
// as the cells' parent.
AnswerCells& LongDivisionMode::Cells() const {
  if (!m_cells) {
    engine::SceneObject* group = Object().GetChildAt({2});
    m_cells = std::make_unique<AnswerCells>(group ? *group : Object(), CellCount(), m_level->frame, m_level->selection);
  }
  return *m_cells;
}

void LongDivisionMode::BuildLists() {
  if (m_level->draw) m_MondaiList.emplace(m_level->table);
  if (m_level->words) m_lists.Build(m_level->words->templates);
}

void LongDivisionMode::DestoryObject() {
  m_MondaiList.reset();
  m_lists.Drop();
}

// Gives nullopt when the table is dropped or yields no row. It calls the level's draw unchecked,
// so it is for levels that set one.
std::optional<LongDivisionQuestion> LongDivisionMode::FromTable() {
  if (!m_MondaiList) {
    engine::LogError(std::string(TypeName()) + ": a question made without its table");
    return std::nullopt;
  }
  DrillRandom& random = QuestionRandom();
  const QuestionRow* row = m_MondaiList->Pick(random);
  if (!row) return std::nullopt;
  return m_level->draw(*row, random);
}

LongDivisionQuestion LongDivisionMode::FromCandidates() {
  const CandidateDraw& c = m_level->candidates;
  DrillRandom& random = QuestionRandom();
  int d = DrawAvoiding(random, c.divisorMin, c.divisorMax, m_nWarusuuNumber);
  if (const LongDivisionWords* words = m_level->words; words && words->drawnAfterDivisor) {
    DrawTemplate();
    // The week's divisor has to be in place before the quotient and the remainder are drawn, since
    // both depend on d: with 7 the remainder runs from 1 to 6.
    if (m_nMondaiType == words->weekTemplate) d = kWeekDays;
  }
  const int q = DrawQuotient(d);
  return {d, q, c.hasRemainder ? random.Inclusive(1, d - 1) : 0};
}

int LongDivisionMode::DrawQuotient(int d) {
  const CandidateDraw& c = m_level->candidates;
  DrillRandom& random = QuestionRandom();
  const auto candidate = [&] {
    const int drawn = random.Inclusive(c.quotientDrawMin, c.quotientDrawMax);
    return c.quotientOf ? c.quotientOf(drawn) : drawn;
  };
  if (c.boundedDraw) return DrawBounded(candidate, [&](int q) { return c.keepsQuotient(d, q); });
  // Ends only if some candidate in the level's range passes keepsQuotient for this divisor, so an
  // unbounded level must have one for each divisor it can draw.
  int q = candidate();
  while (!c.keepsQuotient(d, q)) q = candidate();
  return q;
}

void LongDivisionMode::DrawTemplate() {
  const LongDivisionWords& words = *m_level->words;
  // Draws are inclusive, so the last index is the upper bound; the level needs at least one
  // template.
  const int last = static_cast<int>(words.templates.size()) - 1;
  DrillRandom& random = QuestionRandom();
  m_nMondaiType =
      words.avoidsPreviousTemplate ? DrawAvoiding(random, 0, last, m_nMondaiType) : random.Inclusive(0, last);
}

void LongDivisionMode::CrateQuestion() {
  const std::optional<LongDivisionQuestion> q = m_level->draw ? FromTable() : FromCandidates();
  m_bQuestionMade = q.has_value();
  // Leaving here keeps the previous question's numbers untouched, while QuestionMade reports
  // false.
  if (!q) return;
  m_nWarusuuNumber = q->divisor;
  m_nAnswerNumber = q->quotient;
  m_nAmariNumber = q->remainder;
  // Building the dividend backwards makes the answer fit by construction: 7 * 13 + 5 = 96, and 96
  // / 7 is 13 remainder 5.
  m_nWarerusuuNumber = q->divisor * q->quotient + q->remainder;
  if (m_level->words && !m_level->words->drawnAfterDivisor) DrawTemplate();
}

void LongDivisionMode::WriteQuestion() {
  if (m_level->words) WriteProblem();
  const engine::SceneObject& panel = Object();
  // Written plain each time, which also removes the colours the previous question's hint left on
  // the division.
  SetTextAt(panel, {1, 0, 0}, InColumns(m_nWarerusuuNumber, m_level->dividendDigits));
  SetTextAt(panel, {1, 0, 1}, Plain(m_nWarusuuNumber));
  WriteWorkedSolution();
}

void LongDivisionMode::WriteProblem() {
  const LongDivisionWords& words = *m_level->words;
  const engine::SceneObject& panel = Object();
  const int t = m_nMondaiType;
  SetTextAt(panel, {0, 0}, Fill(m_lists.Question(t), words.tokens, m_nWarerusuuNumber, m_nWarusuuNumber));
  if (!words.unitWords) return;
  const std::string unit = m_lists.Unit(t);
  // The cells take children 0 to n - 1 and the frame child n, so labels start at n + 1. With three
  // cells and a remainder, child 4 is the "あまり" label and the units are 5 and 6; the count relies
  // on the frame being there.
  const int afterFrame = CellCount() + 1;
  if (RemainderCells(*m_level) > 0) {
    SetTextAt(panel, {2, afterFrame + 1}, unit);
    SetTextAt(panel, {2, afterFrame + 2}, unit);
  } else {
    SetTextAt(panel, {2, afterFrame}, unit);
  }
}

void LongDivisionMode::WriteWorkedSolution() {
  const int k = m_level->quotientDigits;
  const std::vector<LongDivisionStep> steps =
      LongDivisionSteps(m_nWarerusuuNumber, m_nWarusuuNumber, k, *m_level->notes);
  // The rows below index steps up to k - 1, so any other count leaves the solution's texts as they
  // were.
  if (static_cast<int>(steps.size()) != k) return;
  engine::SceneObject* solution = Object().GetChildAt({1, 1});
  if (!solution) return;
  SetTextAt(*solution, {0, 0}, steps[0].productText);
  SetTextAt(*solution, {0, 1}, steps[0].productNote);
  for (int i = 1; i < k; ++i) {
    // Row i opens with what the step before left over, hence i - 1 for the difference and its note
    // but i for the product.
    SetTextAt(*solution, {i, 0}, steps[i - 1].differenceText);
    SetTextAt(*solution, {i, 1}, steps[i].productText);
    SetTextAt(*solution, {i, 2}, steps[i - 1].subtractionNote);
    SetTextAt(*solution, {i, 3}, steps[i].productNote);
  }
  // An exact one-step division has no row under its product.
  const bool lastDifference = k > 1 || RemainderCells(*m_level) > 0;
  // The quotient row follows directly: child 1 for an exact one-step problem, child 2 once a
  // difference row stands before it.
  if (lastDifference) SetTextAt(*solution, {k}, steps[k - 1].differenceText);
  if (m_level->words)
    SetTextAt(*solution, {lastDifference ? k + 1 : k}, QuotientLine(m_nAnswerNumber, k, *m_level->notes));
}

// Hiding is by scale alone, so the solution's texts can be written while it is hidden.
void LongDivisionMode::SetHintShown(bool shown) {
  const float s = shown ? 1 : 0;
  if (m_level->words) SetScaleAt(Object(), {1, 0}, s);
  SetScaleAt(Object(), {1, 1}, s);
}

// A quotient of 352 gives 3, 5 and 2 to its hundreds, tens and ones cells; a one-digit remainder
// gives 0 to a tens cell.
int LongDivisionMode::AnswerOf(DivisionCell cell) const {
  switch (cell) {
    case DivisionCell::Quotient: return m_nAnswerNumber;
    case DivisionCell::QuotientHundreds: return m_nAnswerNumber / 100 % 10;
    case DivisionCell::QuotientTens: return m_nAnswerNumber / 10 % 10;
    case DivisionCell::QuotientOnes: return m_nAnswerNumber % 10;
    case DivisionCell::Remainder: return m_nAmariNumber;
    case DivisionCell::RemainderTens: return m_nAmariNumber / 10 % 10;
    case DivisionCell::RemainderOnes: return m_nAmariNumber % 10;
  }
  return 0;
}

void LongDivisionMode::SetAnswerData(bool bInit) {
  AnswerCells& cells = Cells();
  // Emptying touches the cells only; the division's colours stay until WriteQuestion writes it
  // again.
  if (bInit) {
    cells.Clear();
    return;
  }
  const NoteStyle& notes = *m_level->notes;
  const engine::SceneObject& panel = Object();
  if (!notes.minuend.empty())
    SetTextAt(panel, {1, 0, 0}, Coloured(notes.minuend, InColumns(m_nWarerusuuNumber, m_level->dividendDigits)));
  if (!notes.divisor.empty()) SetTextAt(panel, {1, 0, 1}, Coloured(notes.divisor, Plain(m_nWarusuuNumber)));
  for (int i = 0; i < CellCount(); ++i) {
    const DivisionCellSpec& c = m_level->cells[i];
    cells.SetText(i, ColouredIf(c.hintColour, Plain(AnswerOf(c.cell))));
  }
}

void LongDivisionMode::SetSelectNumber(int nNumber) { Cells().Select(nNumber); }

void LongDivisionMode::SetAnswerText(const std::string& strNumber) { Cells().TypeDigit(strNumber); }

bool LongDivisionMode::IsEntryComplete() const { return Cells().Filled(CellCount()); }

// Compares the totals the cells add up to: 4 in the tens and 7 in the ones make 47. A level
// without remainder cells sums 0 there, which matches an exact question.
bool LongDivisionMode::CheckAnswer() const {
  const AnswerCells& cells = Cells();
  int quotient = 0, remainder = 0;
  for (int i = 0; i < CellCount(); ++i) {
    const std::optional<int> digit = cells.Number(i);
    // One cell without a number makes the whole answer wrong, so a blank never counts as 0.
    if (!digit) return false;
    const DivisionCell cell = m_level->cells[i].cell;
    (IsRemainderCell(cell) ? remainder : quotient) += PlaceValue(cell) * *digit;
  }
  return quotient == m_nAnswerNumber && remainder == m_nAmariNumber;
}

}  // namespace drills
