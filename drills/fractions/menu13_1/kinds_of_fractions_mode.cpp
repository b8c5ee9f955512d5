/*
 * Draws the kind of fraction first and then numbers that fit it, writing them to one of two
 * displays while the other is scaled to nothing. The kind is itself the index of the right choice,
 * so nothing else has to be stored for checking.
 */
#include "drills/fractions/menu13_1/kinds_of_fractions_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/fraction_texts.h"
#include "drills/common/number_forms.h"

namespace {

// The values are the choice indices, in the order of the captions on the panel.
enum Kind { kProper, kImproper, kMixed };

}  // namespace

void CMenu13_1ContentsSceneDifficultMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nAnswerNumber = drills::DrawAvoiding(random, kProper, kMixed, m_nAnswerNumber);
  const bool mixed = m_nAnswerNumber == kMixed;
  // Both displays are set each time, as the previous question may have shown the other one.
  drills::SetScaleAt(Object(), {1, 0}, mixed ? 0 : 1);
  drills::SetScaleAt(Object(), {1, 1}, mixed ? 1 : 0);
  if (m_nAnswerNumber == kImproper) {
    // The numerator starts at d + 1, so the fraction is always above one, but it can equal a whole
    // number, as 6/3 does.
    const int d = random.Inclusive(3, 5);
    drills::SetTextAt(Object(), {1, 0, 0}, drills::StackedFraction(random.Inclusive(d + 1, 9), d));
    return;
  }
  // Shared by the proper fraction and the mixed number's fraction part: the numerator stays below
  // the denominator.
  const int d = random.Inclusive(4, 9), n = random.Inclusive(1, d - 1);
  if (!mixed) {
    drills::SetTextAt(Object(), {1, 0, 0}, drills::StackedFraction(n, d));
    return;
  }
  drills::SetTextAt(Object(), {1, 1, 0}, drills::StackedFraction(n, d));
  drills::SetTextAt(Object(), {1, 1, 1}, drills::Plain(random.Inclusive(1, d - 1)));
}
