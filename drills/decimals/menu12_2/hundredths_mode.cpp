#include "drills/decimals/menu12_2/hundredths_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/white_covers.h"
#include "drills/decimals/menu12_2/question_tables.h"

namespace drills {
namespace {

// One place with its point white, and a white zero holding the hundredths' column.
std::string CoveredTenths(const Decimal& value) { return WhitePoint(value.Fixed(1)) + White("0"); }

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
  const QuestionRow& row = *PickAvoiding(m_MondaiList, random, static_cast<int>(m_mRightNumber.Whole()));
  m_mRightNumber = Decimal(row[0]);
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
  SetTextAt(panel, {1, 0, 0, 1}, m_mLeftNumber.Fixed(1) + White("0"));
  const Decimal firstProduct = d * Decimal(q.Digit(0));
  const Decimal firstDifference = m_mLeftNumber - firstProduct;
  const Decimal secondProduct = Decimal::Ratio(d.Whole() * q.Digit(-1), 1);
  const Decimal secondDifference = firstDifference - secondProduct;
  const std::string last = secondDifference > Decimal::Ratio(9, 1) ? WhitePoint(secondDifference.Fixed(2))
                                                                   : WhiteLeading(secondDifference.Fixed(2), "0.");
  engine::SceneObject* steps = ChildAt(panel, {1, 0, 1});
  if (!steps) return;
  SetTextAt(*steps, {0}, firstProduct.Plain() + White(".00"));
  SetTextAt(*steps, {2}, CoveredTenths(firstDifference));
  SetTextAt(*steps, {3}, CoveredTenths(secondProduct));
  SetTextAt(*steps, {5}, last);
  SetTextAt(*steps, {6}, last);
  SetTextAt(*steps, {9}, q.Fixed(2));
}

void HundredthsMode::SetHintShown(bool shown) {
  const engine::SceneObject& panel = Object();
  if (IsWordProblem()) {
    const float s = shown ? kWordProblemSolutionScale : 0.0f;
    if (engine::SceneObject* solution = ChildAt(panel, {1, 0})) solution->SetLocalScale({s, s, shown ? 1.0f : 0.0f});
  } else {
    SetScaleAt(panel, {1, 0, 1}, shown ? 1.0f : 0.0f);
  }
  if (shown) SetTextAt(panel, {1, 0, 0, 1}, m_mLeftNumber.Fixed(2));
}

}  // namespace drills
