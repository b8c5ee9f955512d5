/*
 * Runs questions that add or subtract two fractions over one shared denominator. A question is
 * held as three integers, and both the displayed texts and the expected answers are worked out
 * from them when needed, so no stored result has to be kept in step. CrateQuestion must set them
 * before WriteQuestion or a mixed AnswerText runs, since those may divide by the denominator,
 * which starts at 0.
 */
#include "drills/common/fraction_sum_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"

namespace drills {
namespace {

// Numerator (0) and denominator (1): the denominator first, then back and forth.
constexpr CellEntry kFractionCells[] = {{{0}, 1}, {{0}, 0}};
// Whole number (0), denominator (1), numerator (2), round and round.
constexpr CellEntry kMixedCells[] = {{{0}, 1}, {{0}, 2}, {{0}, 0}};

KeypadShape ShapeOf(const FractionSumLevel& level) {
  KeypadShape shape{.cells = level.mixedAnswer ? 3 : 2, .cap = {0}, .redAnswer = true};
  shape.frame = FrameMove::LocalXY;
  shape.entry = level.mixedAnswer ? EntryCycle{0, kMixedCells} : EntryCycle{1, kFractionCells};
  return shape;
}

}  // namespace

FractionSumMode::FractionSumMode(const FractionSumLevel& level) : KeypadMode(ShapeOf(level)), m_level(&level) {}

int FractionSumMode::Result() const {
  return m_level->operation == FractionOperation::Add ? m_nBunsi1 + m_nBunsi2 : m_nBunsi1 - m_nBunsi2;
}

void FractionSumMode::CrateQuestion() {
  DrillRandom& random = QuestionRandom();
  // The previous denominator is passed in as the value to avoid, and the new one must be set
  // before the numerators are drawn, since the level's draw takes it as d.
  m_nBunmo = DrawAvoiding(random, m_level->denominatorMin, m_level->denominatorMax, m_nBunmo);
  const FractionOperands operands = m_level->draw(random, m_nBunmo);
  m_nBunsi1 = operands.bunsi1;
  m_nBunsi2 = operands.bunsi2;
}

void FractionSumMode::WriteOperand(int index, OperandForm form, int bunsi) {
  const int d = m_nBunmo;
  if (form == OperandForm::Fraction) {
    SetTextAt(Object(), {1, 0, index}, StackedFraction(bunsi, d));
    return;
  }
  // Splits the folded numerator: 7 over 5 shows 2/5 with whole part 1, while the improper 7/5 goes
  // to the hint text.
  SetTextAt(Object(), {1, 0, index}, StackedFraction(bunsi % d, d));
  SetTextAt(Object(), {1, 0, index, 0}, Plain(bunsi / d));
  SetTextAt(Object(), {1, 1 + index}, StackedFraction(bunsi, d));
}

void FractionSumMode::WriteQuestion() {
  WriteOperand(0, m_level->first, m_nBunsi1);
  WriteOperand(1, m_level->second, m_nBunsi2);
  if (m_level->mixedAnswer) SetTextAt(Object(), {1, 0, 4}, StackedFraction(Result(), m_nBunmo));
}

void FractionSumMode::SetHintShown(bool shown) {
  const float s = shown ? 1 : 0;
  if (m_level->first == OperandForm::Mixed) SetScaleAt(Object(), {1, 1}, s);
  if (m_level->second == OperandForm::Mixed) SetScaleAt(Object(), {1, 2}, s);
  if (m_level->mixedAnswer) SetScaleAt(Object(), {1, 0, 4}, s);
}

std::string FractionSumMode::AnswerText(int cell) const {
  const int r = Result(), d = m_nBunmo;
  if (!m_level->mixedAnswer) return Plain(cell == 0 ? r : d);
  // Listed in cell order, so 8 over 6 gives 1, 6 and 2. Nothing is reduced: the fraction part
  // stays 2/6 and doesn't become 1/3.
  const int parts[] = {r / d, d, r % d};
  return Plain(parts[cell]);
}

}  // namespace drills
