#include "drills/decimals/menu09_2/powers_of_ten_mode.h"

#include "drills/common/chapter9_keypad.h"
#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"

using drills::Decimal;

const std::array<Decimal, 6> CMenu9_2ContentsSceneDifficult1Mode::m_fMondaiTypeList = {
    Decimal(1000), Decimal(100), Decimal(10), Decimal::Ratio(1, 1), Decimal::Ratio(1, 2), Decimal::Ratio(1, 3)};

namespace {

// The confirm button comes back at once; the hint swaps as in the rest of units 9_1 and 9_2.
constexpr drills::ControlSwap kSwap{0, 0.2f, 0.3f};

}  // namespace

CMenu9_2ContentsSceneDifficult1Mode::CMenu9_2ContentsSceneDifficult1Mode()
    : KeypadMode(drills::ChapterNineShape(drills::AnswerCheck::Value, kSwap)) {}

void CMenu9_2ContentsSceneDifficult1Mode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  const int last = static_cast<int>(m_fMondaiTypeList.size()) - 1;
  m_nMondaiTypeNumber = drills::DrawAvoiding(random, 0, last, m_nMondaiTypeNumber);
  const int p = random.Inclusive(1, 9), q = random.Inclusive(1, 9), r = random.Inclusive(1, 9);
  m_fMondaiNumber = Decimal::Ratio(100 * p + 10 * q + r, 1);
}

std::string CMenu9_2ContentsSceneDifficult1Mode::Product(int i) const {
  const Decimal product = m_fMondaiNumber * m_fMondaiTypeList[i];
  return product.Fixed(i < 3 ? 0 : i - 1);
}

void CMenu9_2ContentsSceneDifficult1Mode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  drills::SetTextAt(panel, {0, 0}, m_fMondaiNumber.Fixed(1) + "の");
  // The captions are counted by their own group, so a caption more or less than the table's rows
  // can never leave one showing.
  if (engine::SceneObject* captions = panel.GetChildAt({0, 1}))
    for (int i = 0; i < captions->ChildCount(); ++i)
      drills::SetScaleAt(*captions, {i}, i == m_nMondaiTypeNumber ? 1 : 0);
  for (int i = 0; i < static_cast<int>(m_fMondaiTypeList.size()); ++i)
    drills::SetTextAt(panel, {1, 0, i, 1}, Product(i));
}

void CMenu9_2ContentsSceneDifficult1Mode::SetHintShown(bool shown) {
  drills::SetScaleAt(Object(), {1, 0}, shown ? 1 : 0);
}
