/*
 * Runs one level from its ExpressionLevel row: crate draws into m_numbers, write turns those
 * numbers into texts, and the texts go to the panel by child index. BuildLists has to run before a
 * word problem is written, because WriteQuestion takes the sentence from the built lists.
 * AnswerText reads the same m_numbers.
 */
#include "drills/numbers/menu07_1/expression_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/number_forms.h"

namespace drills::menu07_1 {

ExpressionMode::ExpressionMode(const ExpressionLevel& level)
    : KeypadMode({.cells = 1, .cap = {5}, .redAnswer = true}), m_level(&level) {}

void ExpressionMode::BuildLists() {
  if (!m_level->sentences.empty()) m_strMondaiBunList.Build(m_level->sentences);
}

void ExpressionMode::CrateQuestion() { m_level->crate(QuestionRandom(), m_numbers); }

void ExpressionMode::WriteQuestion() {
  const ExpressionTexts texts = m_level->write(m_numbers);
  const engine::SceneObject& panel = Object();
  if (!m_level->sentences.empty()) {
    const auto& [first, second, third] = texts.sentenceNumbers;
    SetTextAt(panel, {0, 0},
              Fill(m_strMondaiBunList.Question(m_numbers.m_nMondaiType), kNumTokens, first, second, third));
  }
  SetTextAt(panel, {1, 0}, texts.expression);
  for (std::size_t i = 0; i < texts.hints.size(); ++i)
    if (engine::SceneObject* group = panel.GetChildAt({1, 1})) SetTextAt(*group, {static_cast<int>(i)}, texts.hints[i]);
}

// Scale 0 hides the group but keeps its children, so WriteQuestion can fill the hint texts while
// they are hidden.
void ExpressionMode::SetHintShown(bool shown) { SetScaleAt(Object(), {1, 1}, shown ? 1 : 0); }

std::string ExpressionMode::AnswerText(int) const { return Plain(m_numbers.m_nAnswerNumber); }

}  // namespace drills::menu07_1
