#include "drills/common/long_division_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/long_division_steps.h"
#include "drills/common/number_forms.h"

namespace drills {
namespace {

constexpr const char* kDivisorColour = "#3D589A";
constexpr const char* kDividendColour = "#408735";
constexpr NoteStyle kUnit4_2Notes{kDivisorColour, {}, kDividendColour};
constexpr int kWeekDays = 7;

// The number's digits in `columns` columns, one blank between them: the highest column takes
// whatever lies above the others (for a number of `columns` digits this is its spaced form).
std::string InColumns(int number, int columns) {
  int place = 1;
  for (int i = 1; i < columns; ++i) place *= 10;
  std::string out = Plain(number / place);
  for (place /= 10; place > 0; place /= 10) out += " " + Plain(number / place % 10);
  return out;
}

}  // namespace

void LongDivisionMode::OnStart() {
  DrillMode::OnStart();
  m_nQuestionType = 0;
  m_nWarusuuNumber = 0;
  m_nWarerusuuNumber = 0;
}

AnswerCells& LongDivisionMode::Cells() const {
  if (!m_cells) {
    engine::SceneObject* group = ChildAt(Object(), {2});
    m_cells = std::make_unique<AnswerCells>(group ? *group : Object(), CellCount());
  }
  return *m_cells;
}

void LongDivisionMode::BuildLists() {
  if (IsWordProblem()) m_lists.Build(m_level->problems);
}

void LongDivisionMode::DestoryObject() { m_lists.Drop(); }

int LongDivisionMode::DrawQuotient(int d) {
  DrillRandom& random = QuestionRandom();
  const auto candidate = [&] {
    const int drawn = random.Inclusive(m_level->quotientDrawMin, m_level->quotientDrawMax);
    return m_level->quotientOf ? m_level->quotientOf(drawn) : drawn;
  };
  if (m_level->boundedDraw) return DrawBounded(candidate, [&](int q) { return m_level->keepsQuotient(d, q); });
  int q = candidate();
  while (!m_level->keepsQuotient(d, q)) q = candidate();
  return q;
}

void LongDivisionMode::DrawProblem() {
  const int count = static_cast<int>(m_level->problems.size());
  m_nQuestionType = DrawAvoiding(QuestionRandom(), 0, count - 1, m_nQuestionType);
}

void LongDivisionMode::CrateQuestion() {
  DrillRandom& random = QuestionRandom();
  int d = DrawAvoiding(random, m_level->divisorMin, m_level->divisorMax, m_nWarusuuNumber);
  if (IsWordProblem() && m_level->problemBeforeQuotient) {
    DrawProblem();
    if (m_nQuestionType == m_level->weekProblem) d = kWeekDays;
  }
  m_nWarusuuNumber = d;
  const int q = DrawQuotient(d);
  const int r = m_level->hasRemainder ? random.Inclusive(1, d - 1) : 0;
  m_nAnswerNumber = q;
  m_nAmariNumber = r;
  m_nWarerusuuNumber = d * q + r;
  if (IsWordProblem() && !m_level->problemBeforeQuotient) DrawProblem();
}

void LongDivisionMode::WriteQuestion() {
  if (IsWordProblem()) WriteProblem();
  const engine::SceneObject& panel = Object();
  SetTextAt(panel, {1, 0, 0}, InColumns(m_nWarerusuuNumber, m_level->quotientDigits));
  SetTextAt(panel, {1, 0, 1}, Plain(m_nWarusuuNumber));
  WriteWorkedSolution();
}

void LongDivisionMode::StartEntry() {
  SetAnswerData(true);
  SetSelectNumber(0);
}

void LongDivisionMode::WriteProblem() {
  const engine::SceneObject& panel = Object();
  const int t = m_nQuestionType;
  SetTextAt(panel, {0, 0}, Fill(m_lists.Question(t), kNumberTokens, m_nWarerusuuNumber, m_nWarusuuNumber));
  const std::string unit = m_lists.Unit(t);
  const int afterFrame = CellCount() + 1;
  if (m_level->hasRemainder) {
    SetTextAt(panel, {2, afterFrame + 1}, unit);
    SetTextAt(panel, {2, afterFrame + 2}, unit);
  } else {
    SetTextAt(panel, {2, afterFrame}, unit);
  }
}

void LongDivisionMode::WriteWorkedSolution() {
  const int k = m_level->quotientDigits;
  const NoteStyle& notes = m_level->coloured ? kUnit4_2Notes : kPlainNotes;
  const std::vector<LongDivisionStep> steps = LongDivisionSteps(m_nWarerusuuNumber, m_nWarusuuNumber, k, notes);
  if (static_cast<int>(steps.size()) != k) return;
  engine::SceneObject* solution = ChildAt(Object(), {1, 1});
  if (!solution) return;
  SetTextAt(*solution, {0, 0}, steps[0].productText);
  SetTextAt(*solution, {0, 1}, steps[0].productNote);
  for (int i = 1; i < k; ++i) {
    SetTextAt(*solution, {i, 0}, steps[i - 1].differenceText);
    SetTextAt(*solution, {i, 1}, steps[i].productText);
    SetTextAt(*solution, {i, 2}, steps[i - 1].subtractionNote);
    SetTextAt(*solution, {i, 3}, steps[i].productNote);
  }
  SetTextAt(*solution, {k}, steps[k - 1].differenceText);
  if (IsWordProblem()) SetTextAt(*solution, {k + 1}, InColumns(m_nAnswerNumber, k));
}

void LongDivisionMode::SetAnswerData(bool bInit) {
  AnswerCells& cells = Cells();
  if (bInit) {
    cells.Clear();
    return;
  }
  const int k = m_level->quotientDigits, d = m_nWarusuuNumber, w = m_nWarerusuuNumber;
  int place = 1;
  for (int i = 1; i < k; ++i) place *= 10;
  for (int i = 0; i < k; ++i, place /= 10) cells.SetText(i, Plain(m_nAnswerNumber / place % 10));
  if (m_level->coloured) {
    const engine::SceneObject& panel = Object();
    SetTextAt(panel, {1, 0, 0}, Coloured(kDividendColour, InColumns(w, k)));
    SetTextAt(panel, {1, 0, 1}, Coloured(kDivisorColour, Plain(d)));
  }
  if (m_level->hasRemainder)
    cells.SetText(k, m_level->coloured ? AnswerMark(Plain(w % d)) : Plain(m_nAmariNumber));
}

void LongDivisionMode::SetSelectNumber(int nNumber) { Cells().Select(nNumber); }

void LongDivisionMode::SetAnswerText(const std::string& strNumber) { Cells().TypeDigit(strNumber); }

bool LongDivisionMode::IsEntryComplete() const { return Cells().Filled(CellCount()); }

bool LongDivisionMode::CheckAnswer() const {
  const AnswerCells& cells = Cells();
  int quotient = 0;
  for (int i = 0; i < m_level->quotientDigits; ++i) {
    const std::optional<int> digit = cells.Number(i);
    if (!digit) return false;
    quotient = quotient * 10 + *digit;
  }
  if (quotient != m_nAnswerNumber) return false;
  if (!m_level->hasRemainder) return true;
  const std::optional<int> remainder = cells.Number(m_level->quotientDigits);
  return remainder && *remainder == m_nAmariNumber;
}

void LongDivisionMode::SetHintShown(bool shown) {
  const float s = shown ? 1 : 0;
  if (IsWordProblem()) SetScaleAt(Object(), {1, 0}, s);
  SetScaleAt(Object(), {1, 1}, s);
}

}  // namespace drills
