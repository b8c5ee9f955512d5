#include "drills/decimals/menu12_2/whole_dividend_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/decimal_division_steps.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"
#include "drills/common/white_covers.h"
#include "drills/decimals/menu12_2/question_tables.h"

using drills::Decimal;

namespace {

constexpr int kKinds = 3;

// Kinds 0 and 2 count their quotients in hundredths, kind 1 in tenths.
int QuotientPlaces(int kind) { return kind == 1 ? 1 : 2; }
// The point and zeros of a whole dividend carried with places.
std::string_view ZeroPlaces(const Decimal& dividend) { return dividend.Places() == 1 ? ".0" : ".00"; }

}  // namespace

void CMenu12_2ContentsSceneDifficult4Mode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nMondaiType = drills::DrawAvoiding(random, 0, kKinds - 1, m_nMondaiType);
  const drills::QuestionRow& row = *drills::PickAvoiding(drills::menu12_2::WholeDividendTable(m_nMondaiType), random,
                                                         static_cast<int>(m_mRightNumber.Whole()));
  m_mRightNumber = Decimal(row[0]);
  m_mAnswerNumber = Decimal::Ratio(row[1], QuotientPlaces(m_nMondaiType));
  m_mLeftNumber = m_mRightNumber * m_mAnswerNumber;
}

void CMenu12_2ContentsSceneDifficult4Mode::WriteQuestion() {
  const std::string dividend = drills::WhiteEnding(m_mLeftNumber.Plain(), ZeroPlaces(m_mLeftNumber));
  engine::SceneObject* hint =
      drills::ShowKindDivision(Object(), m_nMondaiType, kKinds, m_mRightNumber.Plain(), dividend);
  if (!hint) return;
  const Decimal& q = m_mAnswerNumber;
  switch (m_nMondaiType) {
    case 0: WriteThreeSteps(*hint); break;
    case 1: drills::WriteTenthsDivision(*hint, m_mLeftNumber, m_mRightNumber, q); break;
    default: drills::WriteWorkedDivision(*hint, {m_mLeftNumber.Fixed(2)}, q.Fixed(2)); break;
  }
}

// Ones, tenths, hundredths; below 1 a difference or product has its "0." white.
void CMenu12_2ContentsSceneDifficult4Mode::WriteThreeSteps(const engine::SceneObject& hint) {
  const auto steps = drills::DecimalDivisionSteps(m_mLeftNumber, m_mRightNumber, m_mAnswerNumber, 0);
  // The last difference and the third product, in hundredths: its tenths digit and a zero.
  const std::string last = drills::Plain(steps[1].difference.Digit(-1)) + "0";
  drills::WriteWorkedDivision(
      hint,
      {drills::WorkedRow(steps[0].product, 0, 2), drills::WorkedRow(steps[0].difference, 1, 2, drills::Lead::White),
       drills::WorkedRow(steps[1].product, 1, 2, drills::Lead::White), last, last},
      m_mAnswerNumber.Fixed(2));
}

// Hiding does not cover the dividend's places again; that happens when WriteQuestion next runs.
// For the same reason the hint has to be opened after the question is written.
void CMenu12_2ContentsSceneDifficult4Mode::SetHintShown(bool shown) {
  drills::SetScaleAt(Object(), {1, m_nMondaiType, 1}, shown ? 1.0f : 0.0f);
  // The hint writes the dividend's places in view (5.00, 3.0, 2.00).
  if (shown) drills::SetTextAt(Object(), {1, m_nMondaiType, 0, 1}, m_mLeftNumber.Plain());
}
