/*
 * Alternates between a count of tenths alone and counts of tenths and hundredths together.
 * CrateQuestion flips the kind and stores the digits after the point; WriteQuestion takes them
 * apart again for the sentence and the measures.
 */
#include "drills/decimals/menu09_1/litre_counts_mode.h"

#include "drills/common/chapter9_keypad.h"
#include "drills/common/child_path.h"
#include "drills/decimals/menu09_1/measures.h"

using drills::SetScaleAt;

CMenu9_1ContentsSceneEasyMode::CMenu9_1ContentsSceneEasyMode()
    : KeypadMode(drills::ChapterNineShape(drills::AnswerCheck::Text, drills::kWritingSwap)) {}

void CMenu9_1ContentsSceneEasyMode::OnStart() {
  KeypadMode::OnStart();
  // From 0 the next CrateQuestion flips to 1, so two counts come first.
  m_nQuesetionType = 0;
}

void CMenu9_1ContentsSceneEasyMode::CrateQuestion() {
  m_nQuesetionType = m_nQuesetionType == 1 ? 0 : 1;
  drills::DrillRandom& random = QuestionRandom();
  const int a = random.Inclusive(2, 9);
  // One count stays a single digit, 7 for 0.7; two counts make 35 for 0.35, and neither ends in
  // zero.
  m_nAnswerNumber = m_nQuesetionType == 0 ? a : 10 * a + random.Inclusive(2, 9);
}

void CMenu9_1ContentsSceneEasyMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const bool two = m_nQuesetionType == 1;
  const int a = two ? m_nAnswerNumber / 10 : m_nAnswerNumber, b = m_nAnswerNumber % 10;
  drills::SetTextAt(
      panel, {1, 0},
      two ? "0.1Lの" + std::to_string(a) + "こ分と0.01Lの" + std::to_string(b) + "こ分をあわせると□Lです。"
          : "0.1Lの" + std::to_string(a) + "こ分は□Lです。");
  SetScaleAt(panel, {1, 1, 0}, two ? 0 : 1);
  SetScaleAt(panel, {1, 1, 1}, two ? 1 : 0);
  if (!two) {
    if (engine::SceneObject* single = panel.GetChildAt({1, 1, 0})) drills::menu09_1::SetLiquid(*single, a / 10.0f);
    return;
  }
  // For 35 the 1 L measure stands at 0.3 and the 0.1 L measure at 0.5.
  if (engine::SceneObject* litre = panel.GetChildAt({1, 1, 1, 0})) drills::menu09_1::SetLiquid(*litre, a / 10.0f);
  if (engine::SceneObject* tenth = panel.GetChildAt({1, 1, 1, 1})) drills::menu09_1::SetLiquid(*tenth, b / 10.0f);
}

void CMenu9_1ContentsSceneEasyMode::SetHintShown(bool shown) { SetScaleAt(Object(), {1, 1}, shown ? 1 : 0); }
