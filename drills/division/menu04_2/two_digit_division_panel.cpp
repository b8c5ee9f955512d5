#include "drills/division/menu04_2/two_digit_division_panel.h"

#include <string>

#include "drills/common/drill_panel.h"
#include "shell/ui_kit.h"

namespace drills {
namespace {

// The right edge of the figure's digit columns: the ones column is centred 25 units left of it
// and the tens column 125 (digits and blanks are half the 100-unit font size wide).
constexpr float kColumnsRight = 60;
constexpr int kFigureFont = 100;
constexpr int kNoteFont = 44;
constexpr float kTensX = kColumnsRight - 125, kOnesX = kColumnsRight - 25;
constexpr float kCellsY = 390, kDividendY = 260;
constexpr engine::Vec2 kCellSize{96, 112};
const engine::Color kRuleColour = engine::Color::Bytes(60, 50, 40);

engine::SceneObject& FigureText(engine::Engine& world, engine::SceneObject& parent, std::string name, float y) {
  engine::SceneObject& t =
      ui::MakeText(world, parent, std::move(name), "", kFigureFont, {300, 110}, engine::TextAlign::MiddleRight);
  t.GetComponent<engine::Text>()->SetWrap(false);
  ui::Place(t, {kColumnsRight - 150, y});
  return t;
}

engine::SceneObject& NoteText(engine::Engine& world, engine::SceneObject& parent, std::string name, float y) {
  engine::SceneObject& t =
      ui::MakeText(world, parent, std::move(name), "", kNoteFont, {270, 80}, engine::TextAlign::MiddleLeft);
  t.GetComponent<engine::Text>()->SetWrap(false);
  ui::Place(t, {kColumnsRight + 30 + 135, y});
  return t;
}

void Rule(engine::Engine& world, engine::SceneObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size) {
  engine::SceneObject& line = ui::MakeImage(world, parent, std::move(name), size, kRuleColour);
  line.GetComponent<engine::Image>()->SetRaycastTarget(false);
  ui::Place(line, at);
}

// The line above the dividend and the bracket left of it.
void DivisionBracket(engine::Engine& world, engine::SceneObject& box) {
  constexpr float left = kColumnsRight - 178, right = kColumnsRight + 12, top = kDividendY + 64;
  Rule(world, box, "Bar", {(left + right) / 2, top}, {right - left, 6});
  Rule(world, box, "Bracket", {left, top - 60}, {6, 120});
}

void BuildFigure(engine::Engine& world, engine::SceneObject& panel) {
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  engine::SceneObject& box = ui::MakeNode(world, figure, "DivisionBox");
  FigureText(world, box, "Dividend", kDividendY);
  engine::SceneObject& divisor =
      ui::MakeText(world, box, "Divisor", "", kFigureFont, {140, 110}, engine::TextAlign::MiddleRight);
  ui::Place(divisor, {kColumnsRight - 195 - 70, kDividendY});
  DivisionBracket(world, box);

  engine::SceneObject& solution = ui::MakeNode(world, figure, "Solution");
  solution.SetLocalScale({0, 0, 0});
  engine::SceneObject& first = ui::MakeNode(world, solution, "FirstStep");
  FigureText(world, first, "Product", kDividendY - 96);
  NoteText(world, first, "Note", kDividendY - 96);
  Rule(world, first, "Rule", {kColumnsRight - 83, kDividendY - 147}, {190, 5});
  engine::SceneObject& second = ui::MakeNode(world, solution, "SecondStep");
  FigureText(world, second, "Difference", kDividendY - 198);
  FigureText(world, second, "Product", kDividendY - 294);
  NoteText(world, second, "SubtractionNote", kDividendY - 198);
  NoteText(world, second, "Note", kDividendY - 294);
  Rule(world, second, "Rule", {kColumnsRight - 83, kDividendY - 343}, {190, 5});
  FigureText(world, solution, "Remainder", kDividendY - 392);
}

}  // namespace

PanelParts BuildTwoDigitDivisionObjects(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec,
                                        bool hasRemainder) {
  PanelParts parts = MakeModePanel(world, canvas, spec.modeObject);
  engine::SceneObject& panel = *parts.panel;
  // 0: the sheet behind the figure.
  MakeSheet(world, panel, "Sheet", {680, 645}, {0, 138});
  // 1: the division and its worked solution.
  BuildFigure(world, panel);
  // 2: the answer cells, then the frame over cell 0.
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  parts.buttons.push_back(&MakeAnswerCell(world, answers, "10KetaAnswer", {kTensX, kCellsY}, kCellSize));
  parts.buttons.push_back(&MakeAnswerCell(world, answers, "1KetaAnswer", {kOnesX, kCellsY}, kCellSize));
  constexpr float kRemainderX = 282;
  if (hasRemainder) parts.buttons.push_back(&MakeAnswerCell(world, answers, "AmariAnswer", {kRemainderX, kCellsY}, kCellSize));
  MakeFrame(world, answers, {kTensX, kCellsY}, kCellSize);
  if (hasRemainder) {
    engine::SceneObject& label = ui::MakeText(world, answers, "AmariLabel", "あまり", 40, {130, 60});
    ui::Place(label, {kRemainderX - 115, kCellsY});
  }
  // 3 and 4: confirm, and the next button in its place once the hint shows; 5: the digit keys.
  BuildControls(world, parts, spec, {.keysHideWithHint = false});
  return parts;
}

}  // namespace drills
