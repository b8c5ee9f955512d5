/*
 * Draws a count of hundredths, shows it as a decimal in shortest form and expects the count back.
 * The answer line is written with each question and only its scale changes for the hint.
 */
#include "drills/decimals/menu09_2/hundredths_amount_mode.h"

#include "drills/common/chapter9_keypad.h"
#include "drills/common/child_path.h"
#include "drills/common/decimal.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"

CMenu9_2ContentsSceneNomalMode::CMenu9_2ContentsSceneNomalMode()
    : KeypadMode(drills::ChapterNineShape(drills::AnswerCheck::WholeNumber, drills::kWritingSwap)) {}

void CMenu9_2ContentsSceneNomalMode::CrateQuestion() {
  // The old count is the value to avoid; the initial 0 lies outside 1 to 299, so it excludes
  // nothing.
  m_nAnswerNumber = drills::DrawAvoiding(QuestionRandom(), 1, 299, m_nAnswerNumber);
}

void CMenu9_2ContentsSceneNomalMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  drills::SetTextAt(panel, {1, 0}, drills::Decimal::Ratio(m_nAnswerNumber, 2).Shortest());
  drills::SetTextAt(panel, {1, 1}, "こたえは" + drills::Coloured("#ff0000", std::to_string(m_nAnswerNumber)));
}

void CMenu9_2ContentsSceneNomalMode::SetHintShown(bool shown) { drills::SetScaleAt(Object(), {1, 1}, shown ? 1 : 0); }
