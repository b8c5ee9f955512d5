/*
 * Runs division questions whose quotient has two decimal places. BuildLists loads the table,
 * CrateQuestion picks a divisor and quotient and multiplies them to get the dividend, and
 * WriteQuestion fills the question and the worked division that SetHintShown later reveals. With
 * an empty table, drawing and writing do nothing.
 */
#include "drills/decimals/menu12_2/hundredths_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/decimal_division_steps.h"
#include "drills/common/drill_draws.h"
#include "drills/common/white_covers.h"
#include "drills/decimals/menu12_2/question_tables.h"

namespace drills {
namespace {

constexpr float kWordProblemSolutionScale = 0.8f;

}  // namespace

void HundredthsMode::BuildLists() {
  m_MondaiList = menu12_2::HundredthsTable().Rows();
  if (IsWordProblem()) m_lists.Build(Row().wordProblems);
}

void HundredthsMode::DestoryObject() {
  m_MondaiList = {};
  m_lists.Drop();
}

void HundredthsMode::CrateQuestion() {
  if (m_MondaiList.empty()) return;
  DrillRandom& random = QuestionRandom();
  // The previous divisor is passed as the value to avoid.
  const QuestionRow& row = *PickAvoiding(m_MondaiList, random, static_cast<int>(m_mRightNumber.Whole()));
  m_mRightNumber = Decimal(row[0]);
  // The table stores the quotient in hundredths: a row {6, 125} would mean 1.25, with dividend
  // 7.5.
  m_mAnswerNumber = Decimal::Ratio(row[1], 2);
  m_mLeftNumber = m_mRightNumber * m_mAnswerNumber;
  if (IsWordProblem()) m_nMondaiType = DrawAvoiding(random, 0, m_lists.Count() - 1, m_nMondaiType);
}

void HundredthsMode::WriteQuestion() {
  if (m_MondaiList.empty()) return;
  const engine::SceneObject& panel = Object();
  const Decimal& d = m_mRightNumber;
  const Decimal& q = m_mAnswerNumber;
  if (IsWordProblem()) {
    SetTextAt(panel, {0, 0}, Fill(m_lists.Question(m_nMondaiType), kNumTokens, m_mLeftNumber.Fixed(1), d.Plain()));
    SetTextAt(panel, {2, 0, 1}, m_lists.Unit(m_nMondaiType));
  }
  SetTextAt(panel, {1, 0, 0, 0}, d.Plain());
  // Relies on a dividend of one place; the white 0 reserves the hundredths digit.
  SetTextAt(panel, {1, 0, 0, 1}, m_mLeftNumber.Fixed(1) + White("0"));
  engine::SceneObject* hint = panel.GetChildAt({1, 0, 1});
  if (!hint) return;
  // Ones, tenths, hundredths: the third product is what the second step leaves.
  const auto steps = DecimalDivisionSteps(m_mLeftNumber, d, q, 0);
  // For 7.5 ÷ 6, the steps take off 6 and 1.2 and leave 0.30. The last product equals this rest,
  // so the same row is written twice.
  const Decimal& rest = steps[1].difference;
  // The rest is a whole number of tenths, so above 0.9 means 1.0 or more, where the leading digit
  // counts.
  const std::string last = WorkedRow(rest, 2, 2, rest > Decimal::Ratio(9, 1) ? Lead::Shown : Lead::White);
  WriteWorkedDivision(*hint,
                      {WorkedRow(steps[0].product, 0, 2), WorkedRow(steps[0].difference, 1, 2),
                       WorkedRow(steps[1].product, 1, 2), last, last},
                      q.Fixed(2));
}

void HundredthsMode::SetHintShown(bool shown) {
  const engine::SceneObject& panel = Object();
  // A word problem hides the whole division, since seeing the column would give away the setup.
  if (IsWordProblem()) {
    const float s = shown ? kWordProblemSolutionScale : 0.0f;
    if (engine::SceneObject* solution = panel.GetChildAt({1, 0})) solution->SetLocalScale({s, s, shown ? 1.0f : 0.0f});
  } else {
    SetScaleAt(panel, {1, 0, 1}, shown ? 1.0f : 0.0f);
  }
  // Turns the white 0 visible, 7.5 into 7.50, as the last step brings it down; WriteQuestion
  // whitens it again.
  if (shown) SetTextAt(panel, {1, 0, 0, 1}, m_mLeftNumber.Fixed(2));
}

}  // namespace drills
