#include "drills/common/long_division_panel.h"

#include <string>
#include <vector>

#include "drills/common/drill_panel.h"
#include "shell/ui_kit.h"

namespace drills {
namespace {

// Where a figure stands and how large its digits are; a column is one font size wide.
struct FigureGeometry {
  int font;
  float pitch;         // from one row to the next
  float columnsRight;  // the right edge of the ones column
  float dividendY;
  int noteFont;
  float noteWidth;
  float remainderX;  // figure levels: the remainder cell, right of the quotient cells
};

constexpr FigureGeometry kTwoColumns{100, 98, 60, 260, 44, 270, 282};
constexpr FigureGeometry kThreeColumns{72, 74, 40, 312, 38, 240, 266};
constexpr FigureGeometry kTwoColumnProblem{66, 66, 0, 118, 36, 250, 0};
constexpr FigureGeometry kThreeColumnProblem{52, 51, 0, 146, 32, 230, 0};

constexpr float kProblemCellsY = 275;
constexpr engine::Vec2 kProblemCell{68, 88};
constexpr int kUnitFont = 36;

const FigureGeometry& GeometryOf(const LongDivisionLevel& level) {
  const bool problem = !level.problems.empty();
  if (level.quotientDigits == 3) return problem ? kThreeColumnProblem : kThreeColumns;
  return problem ? kTwoColumnProblem : kTwoColumns;
}

class FigureBuilder {
 public:
  FigureBuilder(engine::Engine& world, const FigureGeometry& g, int columns) : m_world(world), m_g(g), m_k(columns) {}

  float RowY(int row) const { return m_g.dividendY - row * m_g.pitch; }
  float ColumnX(int column) const { return m_g.columnsRight - m_g.font * (0.25f + column); }

  // A row of digits right-aligned on the ones column.
  void Row(engine::SceneObject& parent, const char* name, float y) const {
    const float width = (m_k + 1.0f) * m_g.font;
    MakeFigureText(m_world, parent, name, m_g.font, {width, 1.1f * m_g.font}, {m_g.columnsRight - width / 2, y},
                   engine::TextAlign::MiddleRight);
  }
  void Note(engine::SceneObject& parent, const char* name, float y) const {
    const float left = m_g.columnsRight + 0.3f * m_g.font;
    MakeFigureText(m_world, parent, name, m_g.noteFont, {m_g.noteWidth, 0.8f * m_g.font}, {left + m_g.noteWidth / 2, y},
                   engine::TextAlign::MiddleLeft);
  }
  // The line under a product, across the figure's columns.
  void Rule(engine::SceneObject& parent, float productY) const {
    const float width = (m_k - 0.1f) * m_g.font, right = m_g.columnsRight + 0.12f * m_g.font;
    MakeRule(m_world, parent, "Rule", {right - width / 2, productY - m_g.pitch / 2}, {width, 0.05f * m_g.font});
  }

  // The dividend under its bar, and the divisor left of the bracket.
  void DivisionBox(engine::SceneObject& figure) const {
    engine::SceneObject& box = ui::MakeNode(m_world, figure, "DivisionBox");
    Row(box, "Dividend", m_g.dividendY);
    const float divisorRight = m_g.columnsRight - (m_k - 0.05f) * m_g.font, divisorWidth = 1.4f * m_g.font;
    MakeFigureText(m_world, box, "Divisor", m_g.font, {divisorWidth, 1.1f * m_g.font},
                   {divisorRight - divisorWidth / 2, m_g.dividendY}, engine::TextAlign::MiddleRight);
    const float left = m_g.columnsRight - (m_k - 0.22f) * m_g.font, right = m_g.columnsRight + 0.12f * m_g.font;
    const float top = m_g.dividendY + 0.64f * m_g.font, thickness = 0.06f * m_g.font;
    MakeRule(m_world, box, "Bar", {(left + right) / 2, top}, {right - left, thickness});
    MakeRule(m_world, box, "Bracket", {left, top - 0.6f * m_g.font}, {thickness, 1.2f * m_g.font});
  }

  // Step 0: product and note; steps 1..k-1: the difference before the step, the step's product,
  // the subtraction note, the product note; then the last difference and, in a word problem, the
  // quotient above the dividend.
  void Solution(engine::SceneObject& figure, bool withQuotient) const {
    engine::SceneObject& solution = ui::MakeNode(m_world, figure, "Solution");
    solution.SetLocalScale({0, 0, 0});
    static const char* const kSteps[] = {"FirstStep", "SecondStep", "ThirdStep"};
    engine::SceneObject& first = ui::MakeNode(m_world, solution, kSteps[0]);
    Row(first, "Product", RowY(1));
    Note(first, "Note", RowY(1));
    Rule(first, RowY(1));
    for (int i = 1; i < m_k; ++i) {
      engine::SceneObject& step = ui::MakeNode(m_world, solution, kSteps[i]);
      const float differenceY = RowY(2 * i), productY = RowY(2 * i + 1);
      Row(step, "Difference", differenceY);
      Row(step, "Product", productY);
      Note(step, "SubtractionNote", differenceY);
      Note(step, "Note", productY);
      Rule(step, productY);
    }
    Row(solution, "Remainder", RowY(2 * m_k));
    if (withQuotient) Row(solution, "Quotient", m_g.dividendY + 1.2f * m_g.font);
  }

 private:
  engine::Engine& m_world;
  const FigureGeometry& m_g;
  int m_k;
};

// Every cell of these levels has its selector, which names it.
const char* CellName(const DrillButtonSpec& spec, int cell) {
  const CellSelector* selector = SelectorOf(spec, cell);
  return selector ? selector->name : "AnswerCell";
}

engine::SceneObject& UnitText(engine::Engine& world, engine::SceneObject& group, const char* name, float width, float x,
                              const char* text = "") {
  engine::SceneObject& t =
      MakeFigureText(world, group, name, kUnitFont, {width, 80}, {x, kProblemCellsY}, engine::TextAlign::MiddleLeft);
  t.GetComponent<engine::Text>()->SetText(text);
  return t;
}

// Figure levels: the quotient cells over the dividend's columns, the remainder cell to the right.
void FigureCells(engine::Engine& world, engine::SceneObject& answers, PanelParts& parts, const DrillButtonSpec& spec,
                 const LongDivisionLevel& level, const FigureGeometry& g, const FigureBuilder& figure) {
  const int k = level.quotientDigits;
  const float y = g.dividendY + 1.3f * g.font;
  const engine::Vec2 size{0.96f * g.font, 1.12f * g.font};
  const int font = static_cast<int>(0.8f * g.font);
  for (int i = 0; i < k; ++i)
    parts.buttons.push_back(
        &MakeAnswerCell(world, answers, CellName(spec, i), {figure.ColumnX(k - 1 - i), y}, size, font));
  if (level.hasRemainder)
    parts.buttons.push_back(&MakeAnswerCell(world, answers, CellName(spec, k), {g.remainderX, y}, size, font));
  MakeFrame(world, answers, {figure.ColumnX(k - 1), y}, size);
  if (level.hasRemainder) {
    engine::SceneObject& label = ui::MakeText(world, answers, "AmariLabel", "あまり", 40, {130, 60});
    ui::Place(label, {g.remainderX - 0.4f * g.font - 75, y});
  }
}

// Word problems: one row under the sentence, centred: the quotient cells and the unit word, then
// "あまり", the remainder cell and the unit word again.
void ProblemCells(engine::Engine& world, engine::SceneObject& answers, PanelParts& parts, const DrillButtonSpec& spec,
                  const LongDivisionLevel& level) {
  const int k = level.quotientDigits;
  constexpr float kGap = 6, kUnitWidth = 76, kWideUnitWidth = 120, kAmariWidth = 112;
  const float unitWidth = level.hasRemainder ? kUnitWidth : kWideUnitWidth;
  const float quotientWidth = k * kProblemCell.x + (k - 1) * kGap;
  float width = quotientWidth + 2 * kGap + unitWidth;
  if (level.hasRemainder) width += kAmariWidth + kProblemCell.x + unitWidth + 4 * kGap;
  float x = -width / 2;
  std::vector<float> cellX;
  for (int i = 0; i < k; ++i, x += kProblemCell.x + kGap) cellX.push_back(x + kProblemCell.x / 2);
  const float unitX = x + kGap + unitWidth / 2;
  x += 2 * kGap + unitWidth;
  const float amariX = x + kAmariWidth / 2, remainderX = amariX + kAmariWidth / 2 + kGap + kProblemCell.x / 2;
  const float secondUnitX = remainderX + kProblemCell.x / 2 + 2 * kGap + unitWidth / 2;
  for (int i = 0; i < k; ++i)
    parts.buttons.push_back(
        &MakeAnswerCell(world, answers, CellName(spec, i), {cellX[i], kProblemCellsY}, kProblemCell, 64));
  if (level.hasRemainder)
    parts.buttons.push_back(
        &MakeAnswerCell(world, answers, CellName(spec, k), {remainderX, kProblemCellsY}, kProblemCell, 64));
  MakeFrame(world, answers, {cellX[0], kProblemCellsY}, kProblemCell);
  if (!level.hasRemainder) {
    UnitText(world, answers, "Tani", unitWidth, unitX);
    return;
  }
  UnitText(world, answers, "AmariLabel", kAmariWidth, amariX, "あまり");
  UnitText(world, answers, "Tani", unitWidth, unitX);
  UnitText(world, answers, "AmariTani", unitWidth, secondUnitX);
}

}  // namespace

PanelParts BuildLongDivisionObjects(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec,
                                    const LongDivisionLevel& level) {
  const bool problem = !level.problems.empty();
  const FigureGeometry& g = GeometryOf(level);
  const FigureBuilder figure(world, g, level.quotientDigits);
  PanelParts parts = MakeModePanel(world, canvas, spec.modeObject);
  engine::SceneObject& panel = *parts.panel;
  // 0: the sheet behind the figure; a word problem's sentence is its child 0.
  engine::SceneObject& sheet = MakeSheet(world, panel, "Sheet", {680, 645}, {0, 138});
  if (problem) MakeFigureText(world, sheet, "Question", 36, {590, 136}, {0, 254}, engine::TextAlign::MiddleLeft, true);
  // 1: the division and its worked solution.
  engine::SceneObject& figureGroup = ui::MakeNode(world, panel, "Figure");
  figure.DivisionBox(figureGroup);
  if (problem) figureGroup.Child(0)->SetLocalScale({0, 0, 0});
  figure.Solution(figureGroup, problem);
  // 2: the answer cells, then the frame over cell 0, then their labels.
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  if (problem)
    ProblemCells(world, answers, parts, spec, level);
  else
    FigureCells(world, answers, parts, spec, level, g, figure);
  // 3 and 4: confirm, and the next button in its place once the hint shows; 5: the digit keys.
  BuildControls(world, parts, spec, {.keysHideWithHint = false});
  return parts;
}

}  // namespace drills
