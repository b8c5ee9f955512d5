/*
 * Draws four pairs of unequal numbers into one flat array, shows them, and keeps one left-or-right
 * flag per pair as the child's choice. StartEntry and SetSelectNumber both go through Choose,
 * which updates the flag together with the sign and the marker. CheckAnswer and the hint marks
 * both judge by PairIsRight, so they apply the same rule.
 */
#include "drills/decimals/menu09_2/larger_number_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/decimal.h"
#include "engine/time/tween.h"
#include "engine/ui/image.h"

namespace {

constexpr int kLeftText = 0, kRightText = 1, kSign = 2, kMarker = 3, kMark = 4;

std::string Shortest(int thousandths) { return drills::Decimal::Ratio(thousandths, 3).Shortest(); }

}  // namespace

void CMenu9_2ContentsSceneDifficultMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  const int a = random.Inclusive(1, 5), b = random.Inclusive(3, 7);
  const int B = 1000 * a + 100 * b;
  m_fBaseNumber = B;
  // Pair 1: B against B + 0.01 or B - 0.01.
  m_fNumber[0] = B;
  m_fNumber[1] = random.Inclusive(0, 1) == 0 ? B + 10 : B - 10;
  // Pair 2: B + 0.01 and B + r thousandths, in either order.
  const int r = random.Inclusive(2, 9);
  // r stays below 10, so the hundredth is the larger number on either side: with B 1300 and r 9,
  // 1.31 beats 1.309.
  const bool hundredthLeft = random.Inclusive(0, 1) == 0;
  m_fNumber[2] = hundredthLeft ? B + 10 : B + r;
  m_fNumber[3] = hundredthLeft ? B + r : B + 10;
  // Pair 3: B + 0.1 and B + 0.1 + s thousandths, in either order.
  const int s = random.Inclusive(30, 99);
  const bool tenthLeft = random.Inclusive(0, 1) == 0;
  m_fNumber[4] = tenthLeft ? B + 100 : B + 100 + s;
  m_fNumber[5] = tenthLeft ? B + 100 + s : B + 100;
  // Pair 4: B against B - t or B + 0.1 - t thousandths.
  const bool addTenth = random.Inclusive(0, 1) == 0;
  const int t = random.Inclusive(1, 4);
  m_fNumber[6] = B;
  m_fNumber[7] = addTenth ? B + 100 - t : B - t;
}

void CMenu9_2ContentsSceneDifficultMode::WriteQuestion() {
  for (int pair = 0; pair < 4; ++pair)
    if (engine::SceneObject* group = Object().GetChildAt({1, pair})) {
      drills::SetTextAt(*group, {kLeftText}, Shortest(m_fNumber[2 * pair]));
      drills::SetTextAt(*group, {kRightText}, Shortest(m_fNumber[2 * pair + 1]));
    }
}

void CMenu9_2ContentsSceneDifficultMode::StartEntry() {
  for (int pair = 0; pair < 4; ++pair) Choose(pair, true);
}

void CMenu9_2ContentsSceneDifficultMode::ShowControls(bool answering) {
  drills::SetTextAt(Object(), {2, 0}, answering ? "かくにん" : "つぎへ");
}

void CMenu9_2ContentsSceneDifficultMode::SetSelectNumber(int nNumber) {
  if (nNumber < 0 || nNumber >= 8) return;
  // Choice 5 gives pair 2 with remainder 1, its right number.
  Choose(nNumber / 2, nNumber % 2 == 0);
}

void CMenu9_2ContentsSceneDifficultMode::Choose(int pair, bool left) {
  // The flag is stored before the lookups, so the choice counts even if the scene objects are
  // absent.
  m_bLeftSelect[pair] = left;
  engine::SceneObject* group = Object().GetChildAt({1, pair});
  if (!group) return;
  drills::SetTextAt(*group, {kSign}, left ? ">" : "<");
  engine::SceneObject* marker = group->GetChildAt({kMarker});
  engine::SceneObject* chosen = group->GetChildAt({left ? kLeftText : kRightText});
  if (!marker || !chosen) return;
  // Stops a slide still running from an earlier tap, which would otherwise compete for the
  // marker's position.
  engine::Tween::KillTarget(*marker);
  engine::Tween::MoveX(*marker, chosen->Position().x, 0.2f);
}

// No pair holds equal numbers, so a false comparison means the right one is larger: 1300 against
// 1310 gives false and matches only a right choice.
bool CMenu9_2ContentsSceneDifficultMode::PairIsRight(int pair) const {
  return (m_fNumber[2 * pair] > m_fNumber[2 * pair + 1]) == m_bLeftSelect[pair];
}

bool CMenu9_2ContentsSceneDifficultMode::CheckAnswer() const {
  for (int pair = 0; pair < 4; ++pair)
    if (!PairIsRight(pair)) return false;
  return true;
}

void CMenu9_2ContentsSceneDifficultMode::SetHintShown(bool shown) {
  for (int pair = 0; pair < 4; ++pair) {
    engine::SceneObject* mark = Object().GetChildAt({1, pair, kMark});
    if (!mark) continue;
    auto* image = mark->GetComponent<engine::Image>();
    if (!shown) {
      // Zero scale hides the mark and is the size it grows from when the hint appears.
      mark->SetLocalScale({0, 0, 0});
      if (image) image->SetSprite(m_spriteMaru);
      continue;
    }
    if (image) image->SetSprite(PairIsRight(pair) ? m_spriteMaru : m_spriteBatu);
    engine::Tween::Scale(*mark, {1, 1, 1}, 0.1f);
  }
}
