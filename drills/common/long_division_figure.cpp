/*
 * Lays out a long division as scene nodes whose texts start empty and are filled later by child
 * index, so the order of the Make calls in Build must hold. Horizontal positions derive from the
 * right edge of the ones column and the font size, vertical ones from the dividend's row. Optional
 * rows and notes are left out rather than left blank, which moves up the index of whatever follows
 * them.
 */
#include "drills/common/long_division_figure.h"

#include <algorithm>

#include "drills/common/panel_pieces.h"

namespace drills {
namespace {

// One name per worked step, so a shape may ask for at most three steps.
constexpr const char* kStepNames[] = {"FirstStep", "SecondStep", "ThirdStep"};

}  // namespace

float LongDivisionFigure::SolutionRight() const { return m_g.right - m_shape.solutionShift * m_g.font; }

// Spaced digits take columns - 0.5 font sizes, so the bracket clears the first digit by 0.28 of
// one. With font 84, right 40 and three columns the digits start at -170 and the bracket stands at
// -193.52.
float LongDivisionFigure::BracketX() const { return m_g.right - (m_shape.columns - 0.22f) * m_g.font; }

engine::SceneObject& LongDivisionFigure::Row(engine::Engine& world, engine::SceneObject& parent, const char* name,
                                             float y, float right) const {
  const float width = (m_shape.columns + 0.5f) * m_g.font;
  const TextStyle row{name, static_cast<int>(m_g.font), {width, 1.1f * m_g.font}, engine::TextAlign::MiddleRight};
  return MakeLabel(world, parent, row, "", {right - width / 2, y});
}

void LongDivisionFigure::Note(engine::Engine& world, engine::SceneObject& parent, const char* name, float y) const {
  if (!m_shape.notes) return;
  const float left = SolutionRight() + 0.3f * m_g.font;
  MakeLabel(world, parent, {name, m_g.noteFont, {m_g.noteWidth, 0.9f * m_g.font}, engine::TextAlign::MiddleLeft}, "",
            {left + m_g.noteWidth / 2, y});
}

// The line under a product, from the bracket across the worked rows' columns.
void LongDivisionFigure::RuleUnder(engine::Engine& world, engine::SceneObject& parent, float rowY) const {
  const float left = BracketX(), right = SolutionRight() + 0.12f * m_g.font;
  // Digits sit a little below their row's middle, so the rule lies a little below half a pitch.
  MakeRule(world, parent, "Rule", {(left + right) / 2, rowY - m_g.pitch / 2 - 0.06f * m_g.font},
           {right - left, std::max(3.0f, 0.05f * m_g.font)});
}

engine::SceneObject& LongDivisionFigure::Build(engine::Engine& world, engine::SceneObject& panel) const {
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  // 0: the dividend under its bar, and the divisor left of the bracket.
  engine::SceneObject& box = ui::MakeNode(world, figure, "DivisionBox");
  Row(world, box, "Dividend", m_g.dividendY, m_g.right);
  const float divisorWidth = (0.5f * m_shape.divisorDigits + 0.9f) * m_g.font, divisorRight = DivisorRight();
  const TextStyle divisor{
      "Divisor", static_cast<int>(m_g.font), {divisorWidth, 1.1f * m_g.font}, engine::TextAlign::MiddleRight};
  MakeLabel(world, box, divisor, "", {divisorRight - divisorWidth / 2, m_g.dividendY});
  const float left = BracketX(), right = m_g.right + 0.12f * m_g.font;
  const float top = m_g.dividendY + 0.64f * m_g.font, thickness = std::max(3.0f, 0.06f * m_g.font);
  MakeRule(world, box, "Bar", {(left + right) / 2, top}, {right - left, thickness});
  // The centre lies half the bracket's height below the bar, so its upper end meets the bar.
  MakeRule(world, box, "Bracket", {left, top - 0.6f * m_g.font}, {thickness, 1.2f * m_g.font});

  // 1: the worked solution. Step i's product stands in row 2i + 1, the difference before it in row 2i.
  engine::SceneObject& solution = ui::MakeNode(world, figure, "Solution");
  Hidden(solution);
  for (int i = 0; i < m_shape.steps; ++i) {
    engine::SceneObject& step = ui::MakeNode(world, solution, kStepNames[i]);
    // Row 0 is the dividend itself, so the first step has no difference row: with two steps the
    // products take rows 1 and 3, the second difference row 2 and the remainder row 4.
    const float differenceY = RowY(2 * i), productY = RowY(2 * i + 1);
    if (i > 0) Row(world, step, "Difference", differenceY, SolutionRight());
    Row(world, step, "Product", productY, SolutionRight());
    if (i > 0) Note(world, step, "SubtractionNote", differenceY);
    Note(world, step, "Note", productY);
    // The last product is ruled off only when a difference follows it.
    if (i + 1 < m_shape.steps || m_shape.lastDifference) RuleUnder(world, step, productY);
  }
  if (m_shape.lastDifference) Row(world, solution, "Remainder", RowY(2 * m_shape.steps), SolutionRight());
  if (m_shape.quotientRow) Row(world, solution, "Quotient", QuotientY(), SolutionRight());
  return figure;
}

}  // namespace drills
