#include "drills/division/menu04_2/two_digit_division_panel.h"

#include <string>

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
constexpr engine::Vec2 kRowSize{300, 110}, kNoteSize{270, 80};

engine::SceneObject& Row(engine::Engine& world, engine::SceneObject& parent, std::string name, float y) {
  return FigureText(world, parent, std::move(name), kFigureFont, kRowSize, {kColumnsRight - 150, y});
}

engine::SceneObject& Note(engine::Engine& world, engine::SceneObject& parent, std::string name, float y) {
  return NoteText(world, parent, std::move(name), kNoteFont, kNoteSize, {kColumnsRight + 30 + 135, y});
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
  Row(world, box, "Dividend", kDividendY);
  FigureText(world, box, "Divisor", kFigureFont, {140, 110}, {kColumnsRight - 195 - 70, kDividendY});
  DivisionBracket(world, box);

  engine::SceneObject& solution = ui::MakeNode(world, figure, "Solution");
  solution.SetLocalScale({0, 0, 0});
  engine::SceneObject& first = ui::MakeNode(world, solution, "FirstStep");
  Row(world, first, "Product", kDividendY - 96);
  Note(world, first, "Note", kDividendY - 96);
  Rule(world, first, "Rule", {kColumnsRight - 83, kDividendY - 147}, {190, 5});
  engine::SceneObject& second = ui::MakeNode(world, solution, "SecondStep");
  Row(world, second, "Difference", kDividendY - 198);
  Row(world, second, "Product", kDividendY - 294);
  Note(world, second, "SubtractionNote", kDividendY - 198);
  Note(world, second, "Note", kDividendY - 294);
  Rule(world, second, "Rule", {kColumnsRight - 83, kDividendY - 343}, {190, 5});
  Row(world, solution, "Remainder", kDividendY - 392);
}

}  // namespace

PanelParts BuildTwoDigitDivisionObjects(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec,
                                        bool hasRemainder) {
  PanelParts parts;
  engine::SceneObject& panel = ui::MakeNode(world, canvas, spec.modeObject);
  panel.Stretch();
  parts.panel = &panel;

  // 0: the sheet behind the figure.
  engine::SceneObject& sheet =
      ui::MakeImage(world, panel, "Sheet", {680, 645}, ui::kPanelColour, "Object/rounded_rect");
  sheet.GetComponent<engine::Image>()->SetRaycastTarget(false);
  ui::Place(sheet, {0, 138});
  // 1: the division and its worked solution.
  BuildFigure(world, panel);
  // 2: the answer cells, then the frame over cell 0.
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  parts.buttons.push_back(&AnswerCell(world, answers, "10KetaAnswer", {kTensX, kCellsY}, kCellSize, 90));
  parts.buttons.push_back(&AnswerCell(world, answers, "1KetaAnswer", {kOnesX, kCellsY}, kCellSize, 90));
  constexpr float kRemainderX = 282;
  if (hasRemainder)
    parts.buttons.push_back(&AnswerCell(world, answers, "AmariAnswer", {kRemainderX, kCellsY}, kCellSize, 90));
  CellFrame(world, answers, *answers.Child(0));
  if (hasRemainder) {
    engine::SceneObject& label = ui::MakeText(world, answers, "AmariLabel", "あまり", 40, {130, 60});
    ui::Place(label, {kRemainderX - 115, kCellsY});
  }
  // 3 and 4: confirm, and the next button in its place once the hint shows.
  parts.buttons.push_back(&WideButton(world, panel, spec.confirmButton, "こたえあわせ", -484));
  engine::SceneObject& next = WideButton(world, panel, spec.nextButton, "つぎのもんだい", -484);
  next.SetLocalScale({0, 0, 0});
  parts.buttons.push_back(&next);
  // 5: the digit keys, two rows of five.
  engine::SceneObject& keypad = ui::MakeNode(world, panel, "Keypad");
  DigitKeys(world, keypad, -252, parts.buttons);
  return parts;
}

}  // namespace drills
