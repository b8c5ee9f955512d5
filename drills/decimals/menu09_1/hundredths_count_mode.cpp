/*
 * Draws a whole count of hundredths and shows it both as a decimal amount and as liquid in one or
 * two 0.1 L measures. CrateQuestion must run first, since WriteQuestion and the header's
 * AnswerText both read the count it stores.
 */
#include "drills/decimals/menu09_1/hundredths_count_mode.h"

#include "drills/common/chapter9_keypad.h"
#include "drills/common/child_path.h"
#include "drills/decimals/menu09_1/measures.h"
#include "engine/time/tween.h"

using drills::SetScaleAt;

namespace {

constexpr float kPairedX = -124.3f;  // the first measure's place beside the second

}  // namespace

CMenu9_1ContentsSceneNomalMode::CMenu9_1ContentsSceneNomalMode()
    : KeypadMode(drills::ChapterNineShape(drills::AnswerCheck::WholeNumber, drills::kWritingSwap)) {}

void CMenu9_1ContentsSceneNomalMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  // The count is 2 to 9 or 12 to 19: with k at least 2, neither 10 nor 11 can come up.
  const int j = random.Inclusive(0, 1), k = random.Inclusive(2, 9);
  m_nAnswerNumber = 10 * j + k;
}

void CMenu9_1ContentsSceneNomalMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const int n = m_nAnswerNumber;
  // One digit needs the extra zero: 7 reads 0.07L, 15 reads 0.15L.
  drills::SetTextAt(panel, {1, 0}, (n < 10 ? "0.0" : "0.") + std::to_string(n) + "L");
  engine::SceneObject* first = panel.GetChildAt({1, 1, 0});
  engine::SceneObject* second = panel.GetChildAt({1, 1, 1});
  if (!first || !second) return;
  first->SetLocalScale({1, 1, 1});
  engine::Tween::LocalMoveX(*first, n < 10 ? 0 : kPairedX, 0.01f);
  second->SetLocalScale(n < 10 ? engine::Vec3{0, 0, 0} : engine::Vec3{1, 1, 1});
  drills::menu09_1::SetLiquid(*first, n < 10 ? n / 10.0f : 1);
  // 15 fills the first measure and half of the second, (15 - 10) / 10 = 0.5.
  drills::menu09_1::SetLiquid(*second, n < 10 ? 0 : (n - 10) / 10.0f);
}

void CMenu9_1ContentsSceneNomalMode::SetHintShown(bool shown) { SetScaleAt(Object(), {1, 1}, shown ? 1 : 0); }
