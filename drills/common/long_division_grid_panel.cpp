/*
 * Turns a grid level's data into the shape the shared long-division panel builder works from.
 * PanelShapeOf splits the level's cells into quotient and remainder cells, and GeometryOf picks
 * one of five fixed layouts by digit counts and by whether there is a sentence.
 */
#include "drills/common/long_division_grid_panel.h"

namespace drills {
namespace {

// Sizes and places of the figures: two- or three-digit dividends, one or two steps, a word
// problem's figure under its sentence and its row of cells.
constexpr FigureGeometry kTwoDigits{90, 90, 0, 230, 42};
constexpr FigureGeometry kTwoDigitProblem{84, 84, 40, 80, 40};
constexpr FigureGeometry kThreeDigitsOneStep{90, 90, 80, 240, 42};
constexpr FigureGeometry kThreeDigitsTwoSteps{76, 76, 20, 255, 36};
constexpr FigureGeometry kThreeDigitProblem{64, 62, 40, 110, 34};

const FigureGeometry& GeometryOf(const LongDivisionGridLevel& level) {
  if (level.dividendDigits == 2) return level.words ? kTwoDigitProblem : kTwoDigits;
  // A one-step level ends here before its sentence is considered, so with or without words it gets
  // the same geometry.
  if (level.quotientDigits == 1) return kThreeDigitsOneStep;
  return level.words ? kThreeDigitProblem : kThreeDigitsTwoSteps;
}

}  // namespace

LongDivisionPanelShape PanelShapeOf(const LongDivisionGridLevel& level) {
  // Cells that don't take the remainder count as quotient cells: four cells with two for the
  // remainder leave two.
  const int remainderCells = RemainderCells(level);
  const bool words = level.words != nullptr;
  return {.geometry = GeometryOf(level),
          .figure = {.columns = level.dividendDigits,
                     .divisorDigits = 2,
                     .steps = level.quotientDigits,
                     .lastDifference = level.quotientDigits > 1 || remainderCells > 0,
                     .quotientRow = words},
          .quotientCells = static_cast<int>(level.cells.size()) - remainderCells,
          .remainderCells = remainderCells,
          .words = words,
          .unitWords = false,
          .frame = level.frame != FrameMove::None,
          .keysHideWithHint = level.keysHideWithHint};
}

}  // namespace drills
