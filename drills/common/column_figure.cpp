/*
 * Lays out worked column arithmetic as texts and thin rules on a ColumnGrid. Heights come from
 * RowY and widths from Width, so digits, rules and brackets line up as long as one figure uses one
 * grid. The row and rule makers serve both the piece lists and the division frame; most texts
 * start empty for the level to fill.
 */
#include "drills/common/column_figure.h"

#include "shell/ui_kit.h"

namespace drills {
namespace {

const engine::Color kRuleColour = engine::Color::Bytes(60, 50, 40);
constexpr int kRowColumns = 12;  // room for the widest row; texts are right-aligned in it
constexpr float kRuleThickness = 5;

engine::SceneObject& MakeLine(engine::Engine& world, engine::SceneObject& parent, std::string name, engine::Vec2 at,
                              engine::Vec2 size) {
  engine::SceneObject& line = ui::MakePicture(world, parent, std::move(name), size, kRuleColour, {});
  ui::Place(line, at);
  return line;
}

// The object is placed by its centre, half a width left of `right`: with right 120 and width 336
// the centre is at x = -48. Wrapping is off, so a long text stays on its one row.
engine::SceneObject& MakeRightText(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                   float right, float y, float width, const ColumnGrid& grid) {
  engine::SceneObject& t =
      ui::MakeText(world, parent, std::move(name), "", grid.fontSize, {width, grid.pitch}, engine::TextAlign::MiddleRight);
  t.GetComponent<engine::Text>()->SetWrap(false);
  ui::Place(t, {right - width / 2, y});
  return t;
}

// The bracket stands a little left of the dividend's `columns` characters.
float BracketX(const ColumnGrid& grid, int columns) { return grid.right - grid.Width(columns) - grid.fontSize * 0.3f; }

}  // namespace

engine::SceneObject& MakeColumnRow(engine::Engine& world, engine::SceneObject& parent, std::string name,
                                   const ColumnGrid& grid, int row) {
  return MakeRightText(world, parent, std::move(name), grid.right, grid.RowY(row), grid.Width(kRowColumns), grid);
}

engine::SceneObject& MakeColumnRule(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid,
                                    int row, int columns) {
  // At font size 56 and 5 columns the margin is 8.4 and the width 140 + 16.8 = 156.8. The rule
  // lies half a pitch below the row's centre, midway to the next row.
  const float margin = grid.fontSize * 0.15f, width = grid.Width(columns) + 2 * margin;
  return MakeLine(world, parent, "Rule", {grid.right + margin - width / 2, grid.RowY(row) - grid.pitch / 2},
                  {width, kRuleThickness});
}

void MakeFigurePieces(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid,
                      std::span<const FigurePiece> pieces, int ruleColumns) {
  // Each piece adds one child, so in a parent that starts empty a piece's place in the list is its
  // child index. Inserting or removing a piece shifts the paths of those after it.
  for (const FigurePiece& piece : pieces) switch (piece.kind) {
      case Piece::Row: MakeColumnRow(world, parent, "Text", grid, piece.row); break;
      case Piece::Rule: MakeColumnRule(world, parent, grid, piece.row, ruleColumns); break;
      case Piece::FinalZero:
        MakeColumnRow(world, parent, "Zero", grid, piece.row).GetComponent<engine::Text>()->SetText("0");
        break;
      case Piece::Blank: ui::MakeNode(world, parent, "Blank"); break;
    }
}

engine::SceneObject& MakeTimesSign(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid,
                                   int row, int columns) {
  // With right 120, font size 56 and 5 columns, the sign's right edge is at 120 - 140 - 16.8 =
  // -36.8.
  engine::SceneObject& sign = MakeRightText(world, parent, "Times", grid.right - grid.Width(columns) - grid.fontSize * 0.3f,
                                            grid.RowY(row), grid.fontSize, grid);
  sign.GetComponent<engine::Text>()->SetText("×");
  return sign;
}

engine::SceneObject& MakeDivisorRow(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid,
                                    int columns) {
  const float margin = grid.fontSize * 0.15f;
  // Row 1 is the dividend's row, since row 0 above the bar is for the quotient.
  return MakeRightText(world, parent, "Divisor", BracketX(grid, columns) - margin, grid.RowY(1), grid.Width(4), grid);
}

void MakeDivisionBracket(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid, int columns) {
  const float margin = grid.fontSize * 0.15f, bracketX = BracketX(grid, columns);
  // With top 400 and pitch 62, row 1 is centred at 338 and the bar lies at 369, between rows 0 and
  // 1. The upright is centred half a pitch lower, back at 338, and so spans just row 1.
  const float top = grid.RowY(1) + grid.pitch / 2, barWidth = grid.right + margin - bracketX;
  MakeLine(world, parent, "Bar", {bracketX + barWidth / 2, top}, {barWidth, kRuleThickness});
  MakeLine(world, parent, "Bracket", {bracketX, top - grid.pitch / 2}, {kRuleThickness, grid.pitch});
}

engine::SceneObject& MakeDivisionFrame(engine::Engine& world, engine::SceneObject& parent, const ColumnGrid& grid,
                                       int columns) {
  engine::SceneObject& frame = ui::MakeNode(world, parent, "Frame");
  // The two texts are made before the lines, so their child indices do not depend on how many
  // lines the bracket needs.
  MakeDivisorRow(world, frame, grid, columns);
  MakeColumnRow(world, frame, "Dividend", grid, 1);
  MakeDivisionBracket(world, frame, grid, columns);
  return frame;
}

}  // namespace drills
