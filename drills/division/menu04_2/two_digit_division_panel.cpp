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

engine::SceneObject& FigureText(engine::Engine& world, engine::SceneObject& parent, std::string name, float y) {
  return MakeFigureText(world, parent, std::move(name), kFigureFont, {300, 110}, {kColumnsRight - 150, y},
                        engine::TextAlign::MiddleRight);
}

engine::SceneObject& NoteText(engine::Engine& world, engine::SceneObject& parent, std::string name, float y) {
  return MakeFigureText(world, parent, std::move(name), kNoteFont, {270, 80}, {kColumnsRight + 30 + 135, y},
                        engine::TextAlign::MiddleLeft);
}

// The line above the dividend and the bracket left of it.
void DivisionBracket(engine::Engine& world, engine::SceneObject& box) {
  constexpr float left = kColumnsRight - 178, right = kColumnsRight + 12, top = kDividendY + 64;
  MakeRule(world, box, "Bar", {(left + right) / 2, top}, {right - left, 6});
  MakeRule(world, box, "Bracket", {left, top - 60}, {6, 120});
}

void BuildFigure(engine::Engine& world, engine::SceneObject& panel) {
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  engine::SceneObject& box = ui::MakeNode(world, figure, "DivisionBox");
  FigureText(world, box, "Dividend", kDividendY);
  MakeFigureText(world, box, "Divisor", kFigureFont, {140, 110}, {kColumnsRight - 195 - 70, kDividendY},
                 engine::TextAlign::MiddleRight);
  DivisionBracket(world, box);

  engine::SceneObject& solution = ui::MakeNode(world, figure, "Solution");
  solution.SetLocalScale({0, 0, 0});
  engine::SceneObject& first = ui::MakeNode(world, solution, "FirstStep");
  FigureText(world, first, "Product", kDividendY - 96);
  NoteText(world, first, "Note", kDividendY - 96);
  MakeRule(world, first, "Rule", {kColumnsRight - 83, kDividendY - 147}, {190, 5});
  engine::SceneObject& second = ui::MakeNode(world, solution, "SecondStep");
  FigureText(world, second, "Difference", kDividendY - 198);
  FigureText(world, second, "Product", kDividendY - 294);
  NoteText(world, second, "SubtractionNote", kDividendY - 198);
  NoteText(world, second, "Note", kDividendY - 294);
  MakeRule(world, second, "Rule", {kColumnsRight - 83, kDividendY - 343}, {190, 5});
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
