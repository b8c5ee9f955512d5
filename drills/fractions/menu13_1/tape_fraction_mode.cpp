/*
 * Draws a proper fraction, colours that share of a tape and numbers the cuts between its parts.
 * The two members carry the question from CrateQuestion to WriteQuestion and AnswerText, so the
 * draw comes first. The number labels are written with the question, and SetHintShown changes
 * nothing but their scale.
 */
#include "drills/fractions/menu13_1/tape_fraction_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/fraction_texts.h"
#include "drills/common/number_forms.h"
#include "drills/common/tick_scale.h"

namespace {

// Numerator (0) and denominator (1): the denominator first, then back and forth.
constexpr drills::CellEntry kCells[] = {{{0}, 1}, {{0}, 0}};

drills::TickScale Tape(const engine::SceneObject& panel) { return drills::TickScale(*panel.GetChildAt({1, 0})); }

}  // namespace

CMenu13_1ContentsSceneEasyMode::CMenu13_1ContentsSceneEasyMode()
    : KeypadMode(
          {.cells = 2, .cap = {0}, .redAnswer = true, .frame = drills::FrameMove::LocalXY, .entry = {1, kCells}}) {}

void CMenu13_1ContentsSceneEasyMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  // The old denominator is passed in as the value to avoid; the initial 0 lies outside 5 to 9 and
  // so excludes nothing.
  m_nBunmo = drills::DrawAvoiding(random, 5, 9, m_nBunmo);
  // Stopping at one below the denominator leaves at least one part uncoloured.
  m_nBunsi = random.Inclusive(1, m_nBunmo - 1);
}

void CMenu13_1ContentsSceneEasyMode::WriteQuestion() {
  drills::TickScale tape = Tape(Object());
  tape.ClearTicks();
  // Whole-numbered steps of the 580-long tape, so the parts of 6 to 9 leave a sliver at its right end.
  const float step = static_cast<float>(580 / m_nBunmo);
  // For 4/7 the step is 580 / 7 = 82 and the bar is 328 long.
  tape.SetBarWidth(step * m_nBunsi);
  drills::SetTextAt(Object(), {1, 0, 1, 3, 0}, drills::Plain(m_nBunmo));
  // The last part needs no tick, as the tape's right end closes it and has its own label.
  tape.LayTicks(step, m_nBunmo - 1,
                [](engine::SceneObject& tick, int k) { drills::SetTextAt(tick, {0}, drills::Plain(k)); });
}

void CMenu13_1ContentsSceneEasyMode::SetHintShown(bool shown) {
  const float s = shown ? 1 : 0;
  drills::SetScaleAt(Object(), {1, 0, 1, 0, 0}, s);
  drills::SetScaleAt(Object(), {1, 0, 1, 3, 0}, s);
  drills::TickScale tape = Tape(Object());
  for (int k = 1; k <= tape.TickCount(); ++k) drills::SetScaleAt(*tape.Tick(k), {0}, s);
}

std::string CMenu13_1ContentsSceneEasyMode::AnswerText(int cell) const {
  return drills::Plain(cell == 0 ? m_nBunsi : m_nBunmo);
}
