#pragma once
// The long-division figure of a panel (its child 1), for every long division of units 4_2, 4_3,
// 8_2 and 8_3: 0 the division box {dividend, divisor, bar, bracket}; 1 the worked solution, at
// scale 0 until the hint: 1/0 {product, note, rule}, 1/i for each later step {difference,
// product, subtraction note, note, rule}, then the last difference (where there is one) and the
// quotient above the dividend (where asked).
//
//   const drills::LongDivisionFigure figure({.font = 84, .pitch = 84, .right = 40, .dividendY = 255, .noteFont = 40},
//                                           {.columns = 3, .divisorDigits = 2, .steps = 2});
//   figure.Build(world, panel);
//   figure.ColumnX(0);   // the ones column: the last quotient cell stands over it
//
// A figure may set its worked rows some columns left of the dividend's ones (the division of
// 18400 by 800 worked as 184 by 8), and leave out the notes.
//
// The rows are right-aligned on the ones column's right edge in the figure's one font size; the
// app's font draws digits and blanks half a font size wide, so spaced digits ("8 0 2") stand in
// columns one font size apart. The bar, the rules and the bracket span the dividend's columns.
#include "engine/scene/engine.h"

namespace drills {

struct FigureGeometry {
  float font;       // of the division and the rows
  float pitch;      // from one row to the next
  float right;      // the right edge of the ones column
  float dividendY;  // the dividend's row
  int noteFont;
  float noteWidth = 300;
};

struct FigureShape {
  int columns;                 // the dividend's digits
  int divisorDigits;           // the characters the divisor's text holds
  int steps;                   // of the worked solution: the quotient's digits
  bool lastDifference = true;  // a row under the last product (an exact one-step division has none)
  bool quotientRow = false;    // the quotient above the dividend (word problems)
  bool notes = true;           // a note beside each product and each difference
  int solutionShift = 0;       // columns the worked rows and the quotient stand left of the dividend's ones
};

class LongDivisionFigure {
 public:
  LongDivisionFigure(const FigureGeometry& geometry, const FigureShape& shape) : m_g(geometry), m_shape(shape) {}

  // The figure as the next child of `panel`.
  engine::SceneObject& Build(engine::Engine& world, engine::SceneObject& panel) const;

  // The centre of column `column`, 0 being the ones.
  float ColumnX(int column) const { return m_g.right - m_g.font * (0.25f + column); }
  float RowY(int row) const { return m_g.dividendY - row * m_g.pitch; }
  // Where the quotient stands above the dividend (its cells, or its row).
  float QuotientY() const { return m_g.dividendY + 1.25f * m_g.font; }
  // The right edge of the divisor's text.
  float DivisorRight() const { return BracketX() - 0.17f * m_g.font; }
  const FigureGeometry& Geometry() const { return m_g; }

 private:
  // A row right-aligned on `right`.
  engine::SceneObject& Row(engine::Engine& world, engine::SceneObject& parent, const char* name, float y,
                           float right) const;
  void Note(engine::Engine& world, engine::SceneObject& parent, const char* name, float y) const;
  void RuleUnder(engine::Engine& world, engine::SceneObject& parent, float rowY) const;
  float BracketX() const;
  float SolutionRight() const;

  FigureGeometry m_g;
  FigureShape m_shape;
};

}  // namespace drills
