#pragma once
// Worked figures in columns on the white sheet: rows of texts right-aligned on one edge in one
// font size, so that characters stand in columns counted from the right (the app's font draws
// digits, points and blanks half an em wide, and white pieces keep their width), with rules under
// rows, the multiplication sign and the long-division frame. Nothing here takes presses.
//
//   const drills::ColumnGrid grid{.right = 120, .top = 400, .pitch = 62, .fontSize = 56};
//   constexpr drills::FigurePiece kSteps[] = {{drills::Piece::Row, 2}, {drills::Piece::Rule, 2}};
//   drills::MakeFigurePieces(world, hint, grid, kSteps, 5);   // child 0 a text in row 2, child 1 its rule
//   drills::MakeDivisionFrame(world, group, grid, 5);        // child 0 the divisor, child 1 the dividend
//
// Row 0 is the top row (a quotient above its division); rules lie between a row and the next.
#include <span>
#include <string>

#include "engine/scene/engine.h"

namespace drills {

struct ColumnGrid {
  float right;  // the right edge of every row
  float top;    // the centre of row 0
  float pitch;  // from one row's centre to the next
  int fontSize;

  float RowY(int row) const { return top - row * pitch; }
  float Width(int columns) const { return columns * fontSize * 0.5f; }
};

// Pieces of a figure group, made in child order: a text (written by the level), a rule under a
// row, the fixed final "0" of a division that comes out even, and an empty place holder that
// keeps the child indices of the pieces after it.
enum class Piece { Row, Rule, FinalZero, Blank };

struct FigurePiece {
  Piece kind;
  int row = 0;
};

// A row's text, empty.
engine::SceneObject& MakeColumnRow(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                   const ColumnGrid& grid, int row);
// A rule under `row`, `columns` characters wide from the right edge (and a little beyond both ends).
engine::SceneObject& MakeColumnRule(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid, int row,
                                    int columns);
void MakeFigurePieces(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid,
                      std::span<const FigurePiece> pieces, int ruleColumns);
// "×" in `row`, left of `columns` characters.
engine::SceneObject& MakeTimesSign(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid, int row,
                                   int columns);
// A "Frame" node under `parent`: child 0 the divisor text (left of the bracket), child 1 the
// dividend text (row 1), then the bar over the dividend and the bracket, `columns` characters wide.
engine::SceneObject& MakeDivisionFrame(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid,
                                       int columns);
// The frame's parts on their own: the divisor's text, and the bar with the bracket.
engine::SceneObject& MakeDivisorRow(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid,
                                    int columns);
void MakeDivisionBracket(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid, int columns);

// The worked hints of the long divisions in tenths and hundredths, by child index: the products
// and differences in rows 2 on, the quotient in row 0, rules and the final zero fixed.
// One step: 0 the product, 3 the quotient.
inline constexpr FigurePiece kOneStepDivision[] = {
    {Piece::Row, 2}, {Piece::Rule, 2}, {Piece::FinalZero, 3}, {Piece::Row, 0}};
// Two steps: 0 the first product, 2 the difference, 3 the second product, 6 the quotient.
inline constexpr FigurePiece kTwoStepDivision[] = {{Piece::Row, 2}, {Piece::Rule, 2}, {Piece::Row, 3},
                                                   {Piece::Row, 4}, {Piece::Rule, 4}, {Piece::FinalZero, 5},
                                                   {Piece::Row, 0}};
// Three steps: 0, 2, 3, 5, 6 the products and differences, 9 the quotient.
inline constexpr FigurePiece kThreeStepDivision[] = {
    {Piece::Row, 2}, {Piece::Rule, 2}, {Piece::Row, 3},  {Piece::Row, 4},       {Piece::Rule, 4},
    {Piece::Row, 5}, {Piece::Row, 6},  {Piece::Rule, 6}, {Piece::FinalZero, 7}, {Piece::Row, 0}};

}  // namespace drills
