#include "drills/common/long_division_grid_panel.h"

#include <string>
#include <vector>

#include "shell/ui_kit.h"

namespace drills {
namespace {

// Sizes and places of one kind of figure. Digits and blanks are half the font size wide, so the
// ones column is centred a quarter font left of `right` and each column lies one font further.
struct Geometry {
  float font;       // of the figure's rows
  float pitch;      // from row to row
  float right;      // the right edge of the digit columns
  float dividendY;  // the dividend's row
  int noteFont;
};

// Everything stays within 320 units of the middle: on screens taller than 2:1 the canvas shows
// only about 322 on each side.
constexpr float kSheetWidth = 640, kSheetTop = 470, kSheetBottom = -195;
constexpr float kSentenceY = 398, kWordAnswersY = 282;

Geometry GeometryOf(const LongDivisionGridLevel& level) {
  if (level.dividendDigits == 2) return level.words ? Geometry{84, 84, 40, 80, 40} : Geometry{100, 98, -20, 230, 44};
  if (level.quotientDigits == 1) return Geometry{90, 90, 80, 240, 42};
  return level.words ? Geometry{64, 64, 40, 105, 34} : Geometry{84, 84, 30, 255, 40};
}

class FigureBuilder {
 public:
  FigureBuilder(engine::Engine& world, const LongDivisionGridLevel& level)
      : m_world(world), m_level(level), m_g(GeometryOf(level)) {}

  float OnesColumnX() const { return m_g.right - m_g.font / 4; }
  float RowY(int row) const { return m_g.dividendY - row * m_g.pitch; }
  float QuotientY() const { return m_g.dividendY + 1.25f * m_g.font; }
  const Geometry& Sizes() const { return m_g; }

  void Build(engine::SceneObject& panel) {
    engine::SceneObject& figure = ui::MakeNode(m_world, panel, "Figure");
    BuildBox(figure);
    engine::SceneObject& solution = ui::MakeNode(m_world, figure, "Solution");
    solution.SetLocalScale({0, 0, 0});
    if (m_level.quotientDigits == 1)
      BuildOneStep(solution);
    else
      BuildTwoSteps(solution);
    // The quotient over the figure: the word problems' answer, written by the hint.
    if (m_level.words) Row(solution, "Quotient", QuotientY());
  }

 private:
  float BracketX() const { return m_g.right - (2 * m_level.dividendDigits - 1) * m_g.font / 2 - 0.28f * m_g.font; }

  engine::SceneObject& Row(engine::SceneObject& parent, std::string name, float y) {
    const float width = m_level.dividendDigits * m_g.font + m_g.font / 2;
    return MakeFigureText(m_world, parent, std::move(name), static_cast<int>(m_g.font), {width, 1.1f * m_g.font},
                          {m_g.right - width / 2, y}, engine::TextAlign::MiddleRight);
  }
  void Note(engine::SceneObject& parent, std::string name, float y) {
    constexpr float width = 300;
    MakeFigureText(m_world, parent, std::move(name), m_g.noteFont, {width, 0.9f * m_g.font},
                   {m_g.right + 0.3f * m_g.font + width / 2, y}, engine::TextAlign::MiddleLeft);
  }
  // The rule under a row, as wide as the bar.
  void RuleUnder(engine::SceneObject& parent, float rowY) {
    const float left = BracketX(), right = m_g.right + 0.12f * m_g.font;
    MakeRule(m_world, parent, "Rule", {(left + right) / 2, rowY - 0.51f * m_g.font}, {right - left, 5});
  }

  void BuildBox(engine::SceneObject& figure) {
    engine::SceneObject& box = ui::MakeNode(m_world, figure, "DivisionBox");
    Row(box, "Dividend", m_g.dividendY);
    const float width = 2 * m_g.font + 40, divisorRight = BracketX() - 0.17f * m_g.font;
    MakeFigureText(m_world, box, "Divisor", static_cast<int>(m_g.font), {width, 1.1f * m_g.font},
                   {divisorRight - width / 2, m_g.dividendY}, engine::TextAlign::MiddleRight);
    const float left = BracketX(), right = m_g.right + 0.12f * m_g.font, top = m_g.dividendY + 0.64f * m_g.font;
    MakeRule(m_world, box, "Bar", {(left + right) / 2, top}, {right - left, 6});
    MakeRule(m_world, box, "Bracket", {left, top - 0.6f * m_g.font}, {6, 1.2f * m_g.font});
  }

  void BuildOneStep(engine::SceneObject& solution) {
    engine::SceneObject& step = ui::MakeNode(m_world, solution, "FirstStep");
    Row(step, "Product", RowY(1));
    Note(step, "Note", RowY(1));
    if (!RemainderCells(m_level)) return;
    RuleUnder(step, RowY(1));
    Row(solution, "Remainder", RowY(2));
  }

  void BuildTwoSteps(engine::SceneObject& solution) {
    engine::SceneObject& first = ui::MakeNode(m_world, solution, "FirstStep");
    Row(first, "Product", RowY(1));
    Note(first, "Note", RowY(1));
    RuleUnder(first, RowY(1));
    engine::SceneObject& second = ui::MakeNode(m_world, solution, "SecondStep");
    Row(second, "Difference", RowY(2));
    Row(second, "Product", RowY(3));
    Note(second, "SubtractionNote", RowY(2));
    Note(second, "Note", RowY(3));
    RuleUnder(second, RowY(3));
    Row(solution, "Remainder", RowY(4));
  }

  engine::Engine& m_world;
  const LongDivisionGridLevel& m_level;
  Geometry m_g;
};

// The cells in their row, the frame over cell 0, and "あまり" before the remainder cells.
void BuildAnswers(engine::Engine& world, engine::SceneObject& panel, const LongDivisionGridLevel& level,
                  const DrillButtonSpec& spec, const FigureBuilder& figure, PanelParts& parts) {
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  const float font = level.words ? 84 : figure.Sizes().font;
  const engine::Vec2 size{0.88f * font, 1.04f * font};
  constexpr int kLabelFont = 30;
  constexpr float kGap = 6, kLabelWidth = 3 * kLabelFont + 16;
  const int cells = static_cast<int>(level.cells.size()), remainderCells = RemainderCells(level);
  const int quotientCells = cells - remainderCells;
  // Over the figure each quotient cell stands over its column, the last over the ones; in a word
  // problem's row the cells and the label are centred.
  const float pitch = level.words ? size.x + kGap : figure.Sizes().font;
  const float toRemainder = size.x + 2 * kGap + kLabelWidth;
  float first = figure.OnesColumnX() - (quotientCells - 1) * pitch;
  float y = figure.QuotientY();
  if (level.words) {
    const float width = (quotientCells - 1) * pitch + size.x +
                        (remainderCells ? toRemainder + remainderCells * (size.x + kGap) - kGap : 0);
    first = (size.x - width) / 2;
    y = kWordAnswersY;
  }
  const float lastQuotient = first + (quotientCells - 1) * pitch;
  for (int i = 0; i < cells; ++i) {
    const float x =
        i < quotientCells ? first + i * pitch : lastQuotient + toRemainder + (i - quotientCells) * (size.x + kGap);
    // A cell without a selector only shows its digit.
    const CellSelector* selector = SelectorOf(spec, i);
    engine::SceneObject& cell = MakeAnswerCell(world, answers, selector ? selector->name : "Answer", {x, y}, size);
    if (selector) parts.buttons.push_back(&cell);
  }
  if (level.frame != FrameMove::None) MakeFrame(world, answers, answers.Child(0)->AnchoredPosition(), size);
  if (remainderCells) {
    engine::SceneObject& label = ui::MakeText(world, answers, "AmariLabel", "あまり", kLabelFont, {kLabelWidth, 60});
    ui::Place(label, {lastQuotient + size.x / 2 + kGap + kLabelWidth / 2, y});
  }
}

}  // namespace

PanelParts BuildLongDivisionGridObjects(engine::Engine& world, engine::SceneObject& canvas,
                                        const LongDivisionGridLevel& level, const DrillButtonSpec& spec) {
  PanelParts parts = MakeModePanel(world, canvas, spec.modeObject);
  engine::SceneObject& panel = *parts.panel;
  // 0: the sheet, with the sentence of a word problem at its top.
  const float sheetY = (kSheetTop + kSheetBottom) / 2;
  engine::SceneObject& sheet = MakeSheet(world, panel, "Sheet", {kSheetWidth, kSheetTop - kSheetBottom}, {0, sheetY});
  if (level.words)
    MakeFigureText(world, sheet, "MondaiText", 32, {kSheetWidth - 30, 136}, {0, kSentenceY - sheetY}, engine::TextAlign::MiddleLeft,
                   true);
  // 1: the division and its worked solution; 2: the answer cells.
  FigureBuilder figure(world, level);
  figure.Build(panel);
  BuildAnswers(world, panel, level, spec, figure, parts);
  // 3: the answering controls; 4: the next button; 5: the keys where they stay under the hint.
  BuildControls(world, parts, spec, {.keysHideWithHint = level.keysHideWithHint});
  return parts;
}

}  // namespace drills
