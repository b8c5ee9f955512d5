/*
 * Draws one index per question and uses it for both the visible question object and the answer, so
 * the answer table and the panel's questions must stay in the same order.
 */
#include "drills/decimals/menu09_2/place_value_questions_mode.h"

#include <iterator>

#include "drills/common/chapter9_keypad.h"
#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"

CMenu9_2ContentsSceneEasyMode::CMenu9_2ContentsSceneEasyMode()
    : KeypadMode(drills::ChapterNineShape(drills::AnswerCheck::Text, drills::kWritingSwap)) {}

void CMenu9_2ContentsSceneEasyMode::OnStart() {
  KeypadMode::OnStart();
  m_nQuesetionType = 0;
}

void CMenu9_2ContentsSceneEasyMode::CrateQuestion() {
  const int last = static_cast<int>(std::size(m_fKotaeList)) - 1;
  // The range comes from the answer table, 0 to 8 for nine answers, and leaves out the current
  // index.
  m_nQuesetionType = drills::DrawAvoiding(QuestionRandom(), 0, last, m_nQuesetionType);
}

void CMenu9_2ContentsSceneEasyMode::WriteQuestion() {
  engine::SceneObject* questions = Object().GetChildAt({1, 0});
  if (!questions) return;
  for (int k = 0; k < questions->ChildCount(); ++k) drills::SetScaleAt(*questions, {k}, k == m_nQuesetionType ? 1 : 0);
}

void CMenu9_2ContentsSceneEasyMode::SetHintShown(bool shown) { drills::SetScaleAt(Object(), {1, 1}, shown ? 1 : 0); }
