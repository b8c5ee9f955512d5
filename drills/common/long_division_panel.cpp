#include "drills/common/long_division_panel.h"

#include <string>
#include <vector>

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

// Geometries of units 4_2 and 4_3 (a one-digit divisor), by the quotient's digits; a word
// problem's figure is smaller, under its sentence and its row of cells.
constexpr FigureGeometry kTwoColumns{100, 94, 40, 260, 44, 270};
constexpr FigureGeometry kThreeColumns{72, 74, 40, 312, 38, 240};
constexpr FigureGeometry kTwoColumnProblem{66, 64, 0, 124, 36, 250};
constexpr FigureGeometry kThreeColumnProblem{48, 50, 0, 150, 30, 230};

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
                   const LongDivisionPanelShape& shape, const LongDivisionFigure& figure) {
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
                 const LongDivisionPanelShape& shape) {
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

PanelParts BuildLongDivisionPanelObjects(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec,
                                         const LongDivisionPanelShape& shape) {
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

LongDivisionPanelShape PanelShapeOf(const LongDivisionLevel& level) {
  const bool words = !level.problems.empty();
  const int k = level.quotientDigits;
  const FigureGeometry& geometry =
      k == 3 ? (words ? kThreeColumnProblem : kThreeColumns) : (words ? kTwoColumnProblem : kTwoColumns);
  return {.geometry = geometry,
          .figure = {.columns = k, .divisorDigits = 1, .steps = k, .quotientRow = words},
          .quotientCells = k,
          .remainderCells = level.hasRemainder ? 1 : 0,
          .words = words,
          .unitWords = words,
          .frame = true,
          .keysHideWithHint = false};
}

}  // namespace drills
