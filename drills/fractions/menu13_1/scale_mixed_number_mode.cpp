/*
 * Draws a mixed number, lays out a scale one unit longer than its whole part and supplies the
 * texts of the three answer cells. CrateQuestion leaves the numbers in the members, where
 * WriteQuestion and AnswerText read them, so it has to run first. SetHintShown then scales the
 * labels that WriteQuestion filled, without working them out again.
 */
#include "drills/fractions/menu13_1/scale_mixed_number_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/fraction_texts.h"
#include "drills/common/number_forms.h"
#include "drills/common/tick_scale.h"

namespace {

// Numerator (0), denominator (1), whole number (2): the whole number first, then stepping down.
constexpr drills::CellEntry kCells[] = {{{0}, 2}, {{0}, 0}, {{0}, 1}};
constexpr int kLabel = 0, kFractionLine = 0, kWholeMark = 1;

drills::TickScale Scale(const engine::SceneObject& panel) { return drills::TickScale(*panel.GetChildAt({1, 0})); }

}  // namespace

CMenu13_1ContentsSceneNomalMode::CMenu13_1ContentsSceneNomalMode()
    : KeypadMode(
          {.cells = 3, .cap = {0}, .redAnswer = true, .frame = drills::FrameMove::LocalXY, .entry = {2, kCells}}) {}

void CMenu13_1ContentsSceneNomalMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nBunmo = drills::DrawAvoiding(random, 2, 4, m_nBunmo);
  switch (m_nBunmo) {
    case 4:
      m_nDa = random.Inclusive(1, 2);
      m_nBunsi = m_nDa == 2 ? 1 : random.Inclusive(1, 3);
      break;
    case 3:
      m_nDa = random.Inclusive(1, 2);
      m_nBunsi = random.Inclusive(1, 2);
      break;
    default: m_nDa = random.Inclusive(1, 3); m_nBunsi = 1;
  }
}

void CMenu13_1ContentsSceneNomalMode::WriteQuestion() {
  // For 2 1/4, n is 9 and parts is 12. The numerator stays below d, so the bar ends inside the
  // last unit.
  const int d = m_nBunmo, n = m_nBunsi + d * m_nDa, parts = d * (m_nDa + 1);
  drills::TickScale scale = Scale(Object());
  scale.ClearTicks();
  // The integer division keeps the steps whole: 580 / 12 gives 48, and the bar for 9/4 is 432
  // long.
  const float step = static_cast<float>(580 / parts);
  scale.SetBarWidth(step * n);
  drills::SetTextAt(Object(), {1, 0, 1, 3, 0}, drills::Plain(m_nDa));
  engine::SceneObject* first = scale.Tick(1);
  if (!first) return;
  // d is at least 2, so tick 1 is never a whole unit and takes 1/d without a whole mark.
  drills::SetTextAt(*first, {kLabel}, drills::StackedFraction(1, d));
  drills::SetScaleAt(*first, {kWholeMark}, 0);
  scale.LayTicks(step, parts - 1, [d, n](engine::SceneObject& tick, int k) {
    const bool whole = k % d == 0;
    // Ticks past the bar's end stay blank: for 2 1/4, tick 8 reads 2, tick 9 reads 9/4 and tick 10
    // nothing.
    drills::SetTextAt(tick, {kLabel}, k > n ? "" : whole ? drills::Plain(k / d) : drills::StackedFraction(k, d));
    drills::SetScaleAt(tick, {kLabel, kFractionLine}, k <= n && !whole ? 1 : 0);
    drills::SetScaleAt(tick, {kWholeMark}, k <= n && whole ? 1 : 0);
  });
  drills::SetTextAt(Object(), {2, 5}, drills::StackedFraction(n, d));
  scale.LayUnitLabels(step * d, 210.7f, 0, m_nDa);
}

void CMenu13_1ContentsSceneNomalMode::SetHintShown(bool shown) {
  const float s = shown ? 1 : 0;
  drills::SetScaleAt(Object(), {1, 0, 1, 0, 0}, s);
  drills::SetScaleAt(Object(), {1, 0, 1, 3, 0}, s);
  drills::TickScale scale = Scale(Object());
  // The fraction line is the label's child and shrinks with it, so its own scale from
  // WriteQuestion survives the hint.
  for (int k = 1; k <= scale.TickCount(); ++k) drills::SetScaleAt(*scale.Tick(k), {kLabel}, s);
}

std::string CMenu13_1ContentsSceneNomalMode::AnswerText(int cell) const {
  // Cell order, not typing order: 2 1/4 gives 1, 4, 2.
  const int parts[] = {m_nBunsi, m_nBunmo, m_nDa};
  return drills::Plain(parts[cell]);
}
