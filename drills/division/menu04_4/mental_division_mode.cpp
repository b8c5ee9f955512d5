/*
 * Draws a division without remainder, writes it as the question and fills in the worked split that
 * the hint reveals. CrateQuestion sets the three number members and WriteQuestion reads them, so
 * the draw has to come first. SetHintShown only scales the hint, whose texts WriteQuestion has
 * already written.
 */
#include "drills/division/menu04_4/mental_division_mode.h"

#include "drills/common/child_path.h"

namespace drills {
namespace {

constexpr const char* kPartColour = "#BC3D3D";

}  // namespace

void MentalDivisionMode::CrateQuestion() {
  DrillRandom& random = QuestionRandom();
  int d = random.Inclusive(2, 7), drawn = random.Inclusive(11, 39);
  // Divisor 2 with 12 passes at both levels, so a fitting pair always exists.
  while (!m_level->Keeps(d, drawn)) {
    d = random.Inclusive(2, 7);
    drawn = random.Inclusive(11, 29);
  }
  m_nRightNumber = d;
  m_nAnswerNumber = drawn * m_level->quotientScale;
  m_nLeftNumber = m_nAnswerNumber * d;
}

void MentalDivisionMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const int d = m_nRightNumber, q = m_nAnswerNumber;
  SetTextAt(panel, {1, 0}, Plain(m_nLeftNumber) + " ÷ " + Plain(d));
  // Level 3 splits into tens and ones, level 4 into hundreds and tens.
  const int place = 10 * m_level->quotientScale;
  // For 100 ÷ 4, q is 25 and place 10: upper is 2 * 10 * 4 = 80, lower 5 * 4 = 20. Dividing by
  // place first drops the lower digit.
  const int upper = q / place * place * d, lower = q % place * d;
  engine::SceneObject* hint = panel.GetChildAt({1, 1});
  if (!hint) return;
  SetTextAt(*hint, {0, 0}, Plain(upper));
  SetTextAt(*hint, {0, 1}, Plain(lower));
  SetTextAt(*hint, {1}, Coloured(kPartColour, Plain(upper)) + " ÷ " + Plain(d) + " = " + Plain(upper / d));
  SetTextAt(*hint, {2},
            Coloured(kPartColour, Plain(lower)) + " ÷ " + Plain(d) + " = <color=#ffffff>0</color>" + Plain(lower / d));
  SetTextAt(*hint, {3}, "<size=40>合わせて</size>     " + Plain(q));
}

void MentalDivisionMode::SetHintShown(bool shown) { SetScaleAt(Object(), {1, 1}, shown ? 1 : 0); }

}  // namespace drills
