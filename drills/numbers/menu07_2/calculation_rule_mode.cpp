/*
 * Shows an equation or a product in one of four layouts and copies the typed entry into the
 * equation's blank. The level's layout selects the child paths when a question is written and
 * again when the entry changes, so the two switches must agree with each other and with the panel.
 * In level 3 the flag m_bType1 also selects the group.
 */
#include "drills/numbers/menu07_2/calculation_rule_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/number_forms.h"

namespace drills::menu07_2 {
namespace {

// The shown form's group in level 3: child 1's child 0 for the form of m_bType1, else child 1.
int FormGroup(const RuleNumbers& n) { return n.m_bType1 ? 0 : 1; }

}  // namespace

CalculationRuleMode::CalculationRuleMode(const CalculationRuleLevel& level)
    : KeypadMode({.cells = 1, .cap = {level.cap}, .redAnswer = false}), m_level(&level) {}

void CalculationRuleMode::StartMode() {
  // Set before the base call, so that a question drawn from there on sees it: true is inverted to
  // false, and FormGroup gives group 1.
  if (m_level->layout == RuleLayout::TwoForms) m_numbers.m_bType1 = true;
  KeypadMode::StartMode();
}

void CalculationRuleMode::WriteQuestion() {
  const RuleTexts texts = m_level->write(m_numbers);
  const engine::SceneObject& panel = Object();
  switch (m_level->layout) {
    case RuleLayout::OneText: SetTextAt(panel, {1, 0}, texts.before); break;
    case RuleLayout::TwoTexts:
      SetTextAt(panel, {1, 0}, texts.before);
      SetTextAt(panel, {1, 1}, texts.after);
      break;
    case RuleLayout::TwoForms: {
      const int shown = FormGroup(m_numbers);
      // Both scales are written each time, since the previous question may have left the other
      // group showing.
      SetScaleAt(panel, {1, shown}, 1);
      SetScaleAt(panel, {1, 1 - shown}, 0);
      SetTextAt(panel, {1, shown, 0}, texts.before);
      SetTextAt(panel, {1, shown, 1}, texts.after);
      break;
    }
    case RuleLayout::NearHundred:
      SetTextAt(panel, {1, 0}, texts.before);
      SetTextAt(panel, {1, 1}, texts.hint);
      break;
  }
}

void CalculationRuleMode::SetHintShown(bool shown) {
  // In levels 2 and 3 the child 1/1 is part of the equation, so scaling it there would hide the
  // question.
  if (m_level->layout == RuleLayout::NearHundred) SetScaleAt(Object(), {1, 1}, shown ? 1 : 0);
}

std::string CalculationRuleMode::AnswerText(int) const {
  // In 24 ＋ 51 ＝ 51 ＋ □ the blank is L, here 24.
  return Plain(m_level->layout == RuleLayout::NearHundred ? m_numbers.m_nAnswerNumber : m_numbers.m_nLeftNumber);
}

void CalculationRuleMode::EntryChanged() {
  const engine::SceneObject& panel = Object();
  const std::string entry = TextAt(panel, {2, 0, 0});
  switch (m_level->layout) {
    case RuleLayout::OneText: SetTextAt(panel, {1, 3, 0}, entry); break;
    case RuleLayout::TwoTexts: SetTextAt(panel, {1, 4, 0}, entry); break;
    case RuleLayout::TwoForms: SetTextAt(panel, {1, FormGroup(m_numbers), 2, 0}, entry); break;
    case RuleLayout::NearHundred: break;
  }
}

}  // namespace drills::menu07_2
