/*
 * Draws divisions by a multiple of ten, writes them as a bare division or a money problem, and
 * lays out the picture of tens for the exact level. The level row decides the path: templates
 * select the sentence, and hasRemainder leaves out the picture. CrateQuestion avoids the previous
 * values still held in the members, then WriteQuestion and AnswerText read the new ones.
 */
#include "drills/division/menu08_1/tens_divisor_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"

namespace drills {

void TensDivisorMode::CrateQuestion() {
  DrillRandom& random = QuestionRandom();
  // The old divisor is read here, so m_nRightNumber may only be overwritten after this draw.
  const int tens = DrawAvoiding(random, m_level->tensMin, m_level->tensMax, m_nRightNumber / 10);
  m_nAnswerNumber = DrawAvoiding(random, m_level->quotientMin, m_level->quotientMax, m_nAnswerNumber);
  // Stays above zero and below the divisor: 6 tens allow 10 to 50, and with quotient 4 and
  // remainder 30 the dividend is 270.
  m_nAmariNumber = m_level->hasRemainder ? 10 * random.Inclusive(1, tens - 1) : 0;
  m_nRightNumber = 10 * tens;
  m_nLeftNumber = m_nRightNumber * m_nAnswerNumber + m_nAmariNumber;
  if (IsWordProblem()) m_nMondaiType = DrawAvoiding(random, 0, m_lists.Count() - 1, m_nMondaiType);
}

void TensDivisorMode::WriteQuestion() {
  const std::string division = Plain(m_nLeftNumber) + " ÷ " + Plain(m_nRightNumber);
  const engine::SceneObject& panel = Object();
  if (IsWordProblem()) {
    SetTextAt(panel, {0, 0}, Fill(m_lists.Question(m_nMondaiType), kNumTokens, m_nLeftNumber, m_nRightNumber));
    SetTextAt(panel, {1, 0}, division);
    return;
  }
  SetTextAt(panel, {1, 0}, division);
  if (m_level->hasRemainder) return;
  // The picture: the dividend's tens as tiles, in groups of the divisor's tens.
  engine::SceneObject* groups = panel.GetChildAt({1, 1, 0});
  if (!groups) return;
  const int tens = m_nRightNumber / 10;
  // Centres the shown groups on x 0: a quotient of 4 puts them at -150, -50, 50 and 150.
  const float firstX = -kTensGroupPitch * (m_nAnswerNumber - 1) / 2;
  for (int g = 0; g < groups->ChildCount(); ++g) {
    engine::SceneObject* group = groups->Child(g);
    group->SetAnchoredPosition({firstX + kTensGroupPitch * g, 0});
    group->SetLocalScale(g < m_nAnswerNumber ? engine::Vec3{1, 1, 1} : engine::Vec3{0, 0, 0});
    for (int t = 0; t < group->ChildCount(); ++t) SetScaleAt(*group, {t}, t < tens ? 1 : 0);
  }
}

void TensDivisorMode::SetHintShown(bool shown) {
  if (IsWordProblem())
    SetScaleAt(Object(), {1, 0}, shown ? 1 : 0);
  else if (!m_level->hasRemainder)
    SetScaleAt(Object(), {1, 1}, shown ? 1 : 0);
}

std::string TensDivisorMode::AnswerText(int cell) const { return Plain(cell == 0 ? m_nAnswerNumber : m_nAmariNumber); }

}  // namespace drills
