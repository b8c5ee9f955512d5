/*
 * Turns row and column counts into positioned texts and rules. Texts go through MakeRightText and
 * lines through MakeRule, with coordinates from the ColumnGrid passed in, so figures built on the
 * same grid line up. No state is kept here. The order of the calls is the order of the children,
 * which callers rely on to reach a text by its index.
 */
#include "drills/common/column_figure.h"

#include "drills/common/panel_pieces.h"

namespace drills {
namespace {

constexpr int kRowColumns = 12;  // room for the widest row; texts are right-aligned in it
constexpr float kRuleThickness = 5;

engine::SceneObject& MakeRightText(engine::Engine& world, engine::SceneObject& parent, std::string name, float right,
                                   float y, float width, const ColumnGrid& grid, std::string text = {}) {
  // The label is placed by its centre, so half the width comes off the right edge. With right 120
  // and font size 56, a 12-column box is 336 wide and centred at -48, which keeps its edge at 120.
  return MakeLabel(world, parent, {name, grid.fontSize, {width, grid.pitch}, engine::TextAlign::MiddleRight},
                   std::move(text), {right - width / 2, y});
}

// The fixed final "0" of a division that comes out even, in the row's place.
void MakeFinalZero(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid, int row) {
  MakeRightText(world, parent, "Zero", grid.right, grid.RowY(row), grid.Width(kRowColumns), grid, "0");
}

// The bracket stands a little left of the dividend's `columns` characters.
float BracketX(const ColumnGrid& grid, int columns) { return grid.right - grid.Width(columns) - grid.fontSize * 0.3f; }

}  // namespace

engine::SceneObject& MakeColumnRow(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                   const ColumnGrid& grid, int row) {
  return MakeRightText(world, parent, std::move(name), grid.right, grid.RowY(row), grid.Width(kRowColumns), grid);
}

engine::SceneObject& MakeColumnRule(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid, int row,
                                    int columns) {
  const float margin = grid.fontSize * 0.15f, width = grid.Width(columns) + 2 * margin;
  // The centre is set so that the margin shows at both ends: 5 columns at font size 56 and right
  // 120 run from -28.4 to 128.4. Half a pitch down is midway to the next row.
  return MakeRule(world, parent, "Rule", {grid.right + margin - width / 2, grid.RowY(row) - grid.pitch / 2},
                  {width, kRuleThickness});
}

void MakeFigurePieces(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid,
                      std::span<const FigurePiece> pieces, int ruleColumns) {
  // Each piece adds one child, so in a parent that starts empty a piece's index is its child
  // index. All rules of one figure share `ruleColumns`.
  for (const FigurePiece& piece : pieces) switch (piece.kind) {
      case Piece::Row: MakeColumnRow(world, parent, "Text", grid, piece.row); break;
      case Piece::Rule: MakeColumnRule(world, parent, grid, piece.row, ruleColumns); break;
      case Piece::FinalZero: MakeFinalZero(world, parent, grid, piece.row); break;
      case Piece::Blank: ui::MakeNode(world, parent, "Blank"); break;
    }
}

engine::SceneObject& MakeTimesSign(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid, int row,
                                   int columns) {
  // The box is one font size wide and ends where BracketX would put a bracket for the same
  // columns.
  return MakeRightText(world, parent, "Times", grid.right - grid.Width(columns) - grid.fontSize * 0.3f, grid.RowY(row),
                       grid.fontSize, grid, "×");
}

engine::SceneObject& MakeDivisorRow(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid,
                                    int columns) {
  const float margin = grid.fontSize * 0.15f;
  // Ends one margin left of the bracket, with a box four characters wide.
  return MakeRightText(world, parent, "Divisor", BracketX(grid, columns) - margin, grid.RowY(1), grid.Width(4), grid);
}

void MakeDivisionBracket(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid, int columns) {
  const float margin = grid.fontSize * 0.15f, bracketX = BracketX(grid, columns);
  // The bar lies half a pitch above row 1: with top 400 and pitch 62 the row is at 338 and the bar
  // at 369. The bracket hangs from it for one full pitch, down to 307.
  const float top = grid.RowY(1) + grid.pitch / 2, barWidth = grid.right + margin - bracketX;
  MakeRule(world, parent, "Bar", {bracketX + barWidth / 2, top}, {barWidth, kRuleThickness});
  MakeRule(world, parent, "Bracket", {bracketX, top - grid.pitch / 2}, {kRuleThickness, grid.pitch});
}

engine::SceneObject& MakeDivisionFrame(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid,
                                       int columns) {
  engine::SceneObject& frame = ui::MakeNode(world, parent, "Frame");
  // The divisor has to be made first and the dividend second: ShowKindDivision writes them at
  // children 0 and 1 of the frame.
  MakeDivisorRow(world, frame, grid, columns);
  MakeColumnRow(world, frame, "Dividend", grid, 1);
  MakeDivisionBracket(world, frame, grid, columns);
  return frame;
}

}  // namespace drills
