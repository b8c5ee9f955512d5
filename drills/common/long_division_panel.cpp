#include "drills/common/long_division_panel.h"

#include <string>
#include <vector>

#include "drills/common/long_division_figure.h"
#include "shell/ui_kit.h"

namespace drills {
namespace {

constexpr float kGap = 6;
// "あまり" between the quotient cells and the remainder cells.
constexpr int kFigureLabelFont = 30;
constexpr float kFigureLabelWidth = 3 * kFigureLabelFont + 12;
// A word problem: the sentence from the sheet's top, the cells in a row under it.
constexpr int kSentenceFont = 32;
constexpr float kSentenceHeight = 150, kWordCellsY = 283;
constexpr engine::Vec2 kWordCell{68, 88};
constexpr int kWordCellFont = 64, kWordLabelFont = 36;
constexpr float kAmariWidth = 112, kUnitWidth = 76, kWideUnitWidth = 120;

// Geometries of a one-digit divisor (units 4_2 and 4_3), by the quotient's digits; a word
// problem's figure is smaller, under its sentence and its row of cells.
constexpr FigureGeometry kTwoColumns{100, 94, 40, 260, 44, 270};
constexpr FigureGeometry kThreeColumns{72, 74, 40, 312, 38, 240};
constexpr FigureGeometry kTwoColumnProblem{66, 64, 0, 124, 36, 250};
constexpr FigureGeometry kThreeColumnProblem{48, 50, 0, 150, 30, 230};
// Geometries of a two-digit divisor (units 8_2 and 8_3): two- or three-digit dividends, one or two
// steps, a word problem's figure under its sentence and its row of cells.
constexpr FigureGeometry kTwoDigits{90, 90, 0, 230, 42};
constexpr FigureGeometry kTwoDigitProblem{84, 84, 40, 80, 40};
constexpr FigureGeometry kThreeDigitsOneStep{90, 90, 80, 240, 42};
constexpr FigureGeometry kThreeDigitsTwoSteps{76, 76, 20, 255, 36};
constexpr FigureGeometry kThreeDigitProblem{64, 62, 40, 110, 34};

struct PanelShape {
  FigureGeometry geometry;
  FigureShape figure;
  int quotientCells, remainderCells;
  bool words;      // a sentence, and the cells in a row under it
  bool unitWords;  // the row names the unit after the quotient (and after the remainder)
  bool frame;      // a selection frame after the cells
  bool keysHideWithHint;
};

const FigureGeometry& GeometryOf(const LongDivisionLevel& level) {
  const bool words = level.words != nullptr;
  if (level.divisorDigits == 1)
    return level.quotientDigits == 3 ? (words ? kThreeColumnProblem : kThreeColumns)
                                     : (words ? kTwoColumnProblem : kTwoColumns);
  if (level.dividendDigits == 2) return words ? kTwoDigitProblem : kTwoDigits;
  if (level.quotientDigits == 1) return kThreeDigitsOneStep;
  return words ? kThreeDigitProblem : kThreeDigitsTwoSteps;
}

PanelShape ShapeOf(const LongDivisionLevel& level) {
  const int remainderCells = RemainderCells(level);
  const bool words = level.words != nullptr;
  return {.geometry = GeometryOf(level),
          .figure = {.columns = level.dividendDigits,
                     .divisorDigits = level.divisorDigits,
                     .steps = level.quotientDigits,
                     .lastDifference = level.quotientDigits > 1 || remainderCells > 0,
                     .quotientRow = words},
          .quotientCells = static_cast<int>(level.cells.size()) - remainderCells,
          .remainderCells = remainderCells,
          .words = words,
          .unitWords = words && level.words->unitWords,
          .frame = level.frame != FrameMove::None,
          .keysHideWithHint = level.keysHideWithHint};
}

// A cell named after its selector is also a button; one without a selector only shows its digit.
void Cell(engine::Engine& world, engine::SceneObject& answers, PanelParts& parts, const DrillButtonSpec& spec, int cell,
          engine::Vec2 at, engine::Vec2 size, int font) {
  const CellSelector* selector = SelectorOf(spec, cell);
  engine::SceneObject& made = MakeAnswerCell(world, answers, selector ? selector->name : "Answer", at, size, font);
  if (selector) parts.buttons.push_back(&made);
}

void Label(engine::Engine& world, engine::SceneObject& answers, const char* name, int font, float width, float x,
           float y, const char* text = "") {
  MakeFigureText(world, answers, name, font, {width, 80}, {x, y}, engine::TextAlign::MiddleLeft)
      .GetComponent<engine::Text>()
      ->SetText(text);
}

// Over the figure: the quotient cells over the quotient's columns, the last over the ones, then
// "あまり" and the remainder cells.
void FigureAnswers(engine::Engine& world, engine::SceneObject& answers, PanelParts& parts, const DrillButtonSpec& spec,
                   const PanelShape& shape, const LongDivisionFigure& figure) {
  const float font = figure.Geometry().font, y = figure.QuotientY();
  const engine::Vec2 size{0.84f * font, 1.04f * font};
  const int k = shape.quotientCells, cellFont = static_cast<int>(0.8f * font);
  const float labelLeft = figure.ColumnX(0) + size.x / 2 + kGap;
  const float firstRemainder = labelLeft + kFigureLabelWidth + kGap + size.x / 2;
  for (int i = 0; i < k; ++i) Cell(world, answers, parts, spec, i, {figure.ColumnX(k - 1 - i), y}, size, cellFont);
  for (int i = 0; i < shape.remainderCells; ++i)
    Cell(world, answers, parts, spec, k + i, {firstRemainder + i * (size.x + kGap), y}, size, cellFont);
  if (shape.frame) MakeFrame(world, answers, {figure.ColumnX(k - 1), y}, size);
  if (shape.remainderCells)
    Label(world, answers, "AmariLabel", kFigureLabelFont, kFigureLabelWidth, labelLeft + kFigureLabelWidth / 2, y,
          "あまり");
}

// A word problem's row, centred: the quotient cells and the unit word, then "あまり", the
// remainder cells and the unit word again.
void WordAnswers(engine::Engine& world, engine::SceneObject& answers, PanelParts& parts, const DrillButtonSpec& spec,
                 const PanelShape& shape) {
  const int k = shape.quotientCells, r = shape.remainderCells;
  const float unitWidth = !shape.unitWords ? 0 : r ? kUnitWidth : kWideUnitWidth;
  // Left to right: what stands in the row and how wide it is.
  std::vector<float> widths(k, kWordCell.x);
  if (shape.unitWords) widths.push_back(unitWidth);
  if (r) {
    widths.push_back(kAmariWidth);
    widths.insert(widths.end(), r, kWordCell.x);
    if (shape.unitWords) widths.push_back(unitWidth);
  }
  float total = -kGap;
  for (float w : widths) total += w + kGap;
  std::vector<float> centres;
  for (float x = -total / 2; float w : widths) {
    centres.push_back(x + w / 2);
    x += w + kGap;
  }
  const auto at = [&](size_t item) { return engine::Vec2{centres[item], kWordCellsY}; };
  const size_t unit = k, amari = k + (shape.unitWords ? 1 : 0);
  for (int i = 0; i < k; ++i) Cell(world, answers, parts, spec, i, at(i), kWordCell, kWordCellFont);
  for (int i = 0; i < r; ++i) Cell(world, answers, parts, spec, k + i, at(amari + 1 + i), kWordCell, kWordCellFont);
  if (shape.frame) MakeFrame(world, answers, at(0), kWordCell);
  const auto label = [&](const char* name, size_t item, float width, const char* text = "") {
    Label(world, answers, name, kWordLabelFont, width, centres[item], kWordCellsY, text);
  };
  if (r) label("AmariLabel", amari, kAmariWidth, "あまり");
  if (shape.unitWords) label("Tani", unit, unitWidth);
  if (shape.unitWords && r) label("AmariTani", amari + 1 + r, unitWidth);
}

}  // namespace

PanelParts BuildLongDivisionPanelObjects(engine::Engine& world, engine::SceneObject& canvas,
                                         const DrillButtonSpec& spec, const LongDivisionLevel& level) {
  const PanelShape shape = ShapeOf(level);
  PanelParts parts = MakeModePanel(world, canvas, spec);
  engine::SceneObject& panel = *parts.panel;
  // 0: the sheet, with a word problem's sentence at its top.
  engine::SceneObject& sheet = MakeDrillSheet(world, panel);
  if (shape.words) {
    const float top = kDrillSheetTop - 20 - sheet.AnchoredPosition().y;
    MakeFigureText(world, sheet, "MondaiText", kSentenceFont, {kDrillSheetWidth - 40, kSentenceHeight},
                   {0, top - kSentenceHeight / 2}, engine::TextAlign::UpperLeft, true);
  }
  // 1: the division and its worked solution; a word problem shows the division with the hint only.
  const LongDivisionFigure figure(shape.geometry, shape.figure);
  engine::SceneObject& figureGroup = figure.Build(world, panel);
  if (shape.words) figureGroup.Child(0)->SetLocalScale({0, 0, 0});
  // 2: the answer cells, then the frame over cell 0, then their labels.
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  if (shape.words)
    WordAnswers(world, answers, parts, spec, shape);
  else
    FigureAnswers(world, answers, parts, spec, shape, figure);
  // 3 and 4: confirm (with the keys, where they hide with the hint), and the next button in its
  // place once the hint shows; 5: the keys that type under the hint.
  BuildControls(world, parts, spec, {.keysHideWithHint = shape.keysHideWithHint});
  return parts;
}

}  // namespace drills
