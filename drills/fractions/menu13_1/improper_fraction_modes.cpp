/*
 * Draws a whole number, a denominator and, for mixed numbers, a fraction part, then derives from
 * them the question text, the expected cell answers and the hint scale. The level's task is the
 * one switch: it picks the cells in ShapeOf, the ranges in CrateQuestion and the branch taken in
 * WriteQuestion and AnswerText. CrateQuestion has to run before WriteQuestion, which also redraws
 * the still hidden figure, so that SetHintShown only needs to scale it in or out. The drawn fields
 * stay in place after a question, because the next draw avoids their values.
 */
#include "drills/fractions/menu13_1/improper_fraction_modes.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"
#include "drills/common/tick_scale.h"

namespace drills {
namespace {

// Whole number (0), denominator (1), numerator (2), round and round.
constexpr CellEntry kMixedCells[] = {{{0}, 1}, {{0}, 2}, {{0}, 0}};
// Denominator (0), then a numerator of one or two digits (1) that hands back after its second.
constexpr CellEntry kImproperCells[] = {{{0}, 1}, {{2, true}, 0}};
// Child index of the mark inside a copied tick.
constexpr int kMark = 0;

// The whole-number task keeps the single cell and sets no entry table; the other two replace both,
// and the cell count has to match the length of the table.
KeypadShape ShapeOf(const ImproperFractionLevel& level) {
  KeypadShape shape{.cells = 1, .cap = {0}, .redAnswer = true};
  shape.frame = FrameMove::LocalXY;
  if (level.task == ImproperTask::ToMixedNumber) {
    shape.cells = 3;
    shape.entry = {0, kMixedCells};
  } else if (level.task == ImproperTask::ToImproperFraction) {
    shape.cells = 2;
    shape.entry = {0, kImproperCells};
  }
  return shape;
}

}  // namespace

ImproperFractionMode::ImproperFractionMode(const ImproperFractionLevel& level)
    : KeypadMode(ShapeOf(level)), m_level(&level) {}

// The whole number reaches 5 only in the whole-number task. The others stop at 4 because their
// scale has one unit more, so no figure holds more than 5 units. Both fields start at 0, outside
// the ranges, so the first draw excludes nothing.
void ImproperFractionMode::CrateQuestion() {
  DrillRandom& random = QuestionRandom();
  const bool whole = m_level->task == ImproperTask::WholeNumber;
  m_nDa = DrawAvoiding(random, 2, whole ? 5 : 4, m_nDa);
  m_nBunmo = DrawAvoiding(random, 2, 9, m_nBunmo);
  if (whole) {
    m_nBunsi = m_nBunmo * m_nDa;
    return;
  }
  // Between 1 and m_nBunmo - 1, so the fraction part is neither zero nor a whole. It is not
  // reduced: 2/4 can come up. With 4 and 8/9 the improper numerator is 8 + 9 x 4 = 44, the largest
  // possible, so two digits are enough in its cell.
  m_nBunsi = random.Inclusive(1, m_nBunmo - 1);
  m_nKabunsi = m_nBunsi + m_nBunmo * m_nDa;
}

void ImproperFractionMode::WriteQuestion() {
  switch (m_level->task) {
    case ImproperTask::WholeNumber: SetTextAt(Object(), {1, 1}, StackedFraction(m_nBunsi, m_nBunmo)); break;
    case ImproperTask::ToMixedNumber: SetTextAt(Object(), {1, 1}, StackedFraction(m_nKabunsi, m_nBunmo)); break;
    case ImproperTask::ToImproperFraction:
      SetTextAt(Object(), {1, 1}, StackedFraction(m_nBunsi, m_nBunmo));
      SetTextAt(Object(), {1, 1, 0}, Plain(m_nDa));
      break;
  }
  DrawFigure();
}

// A mixed number needs one unit beyond its whole part. For 44/9 that is 5 units of 580 / 5 = 116,
// and the bar is 116 x 44 / 9, about 567.
void ImproperFractionMode::DrawFigure() {
  engine::SceneObject* figure = Object().GetChildAt({1, 0});
  if (!figure) return;
  TickScale scale(*figure);
  const bool whole = m_level->task == ImproperTask::WholeNumber;
  const int units = whole ? m_nDa : m_nDa + 1, d = m_nBunmo;
  // Integer division on purpose of the cast's position: 3 units give a step of 193, not 193.33.
  const float step = static_cast<float>(580 / units);
  // Ticks of the previous question go first, as their number changes with the whole number.
  scale.ClearTicks();
  scale.LayTicks(step, m_nDa, [](engine::SceneObject& tick, int) { SetScaleAt(tick, {kMark}, 1); });
  SetScaleAt(*figure, {1, 0, 0}, 1);
  SetScaleAt(*figure, {1, 3, 0}, 1);
  SetTextAt(*figure, {1, 3, 0}, Plain(units));
  if (!whole) scale.SetBarWidth(step * static_cast<float>(m_nKabunsi) / static_cast<float>(d));
  const int last = units - 1, n = m_nBunsi;
  // Full units are labelled d/d and the last one of a mixed number n/d: for 44/9, 9/9 up to the
  // last unit, which reads 8/9.
  scale.LayUnitLabels(step, 238, 1, last,
                      [whole, last, n, d](int j) { return StackedFraction(!whole && j == last ? n : d, d); });
}

void ImproperFractionMode::SetHintShown(bool shown) { SetScaleAt(Object(), {1, 0}, shown ? 1 : 0); }

// The order follows the cells, denominator before numerator: 4 and 8/9 gives 4, 9, 8 in level 5
// and 9, 44 in level 6.
std::string ImproperFractionMode::AnswerText(int cell) const {
  switch (m_level->task) {
    case ImproperTask::WholeNumber: return Plain(m_nDa);
    case ImproperTask::ToMixedNumber: {
      const int parts[] = {m_nDa, m_nBunmo, m_nBunsi};
      return Plain(parts[cell]);
    }
    case ImproperTask::ToImproperFraction: break;
  }
  return Plain(cell == 0 ? m_nBunmo : m_nKabunsi);
}

void ImproperFractionMode::DestoryObject() {
  if (m_level->task != ImproperTask::WholeNumber) return;
  engine::SceneObject* figure = Object().GetChildAt({1, 0});
  if (!figure) return;
  TickScale(*figure).ClearTicks();
  // Children 0 to 4 are the fixed labels and the unit-label template; the copies start at 5.
  if (engine::SceneObject* labels = figure->GetChildAt({1})) RemoveChildrenFrom(*labels, 5);
}

}  // namespace drills
