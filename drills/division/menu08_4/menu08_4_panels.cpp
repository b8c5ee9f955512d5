// The panels of unit 8_4. Every level keeps its keypad, eraser, backspace and confirm button
// together (child 3), hidden with the hint.
#include "drills/common/drill_panel.h"
#include "drills/common/long_division_figure.h"
#include "drills/division/menu08_4/menu08_4_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu08_4 {
namespace {

const engine::Color kStrikeColour = engine::Color::Bytes(230, 60, 60);

// A red stroke through a zero of the division, shown with the hint.
void Strike(engine::Engine& world, engine::SceneObject& hint, engine::Vec2 at) {
  MakeRule(world, hint, "Strike", at, {6, 70}, kStrikeColour).SetLocalEulerAngles({0, 0, -30});
}

// The scaled division over the reduced one, an arrow with its "÷ c" from each scaled number down
// to its reduced one: children 0-2 and 5-7 the numbers, 3, 4, 8, 9 the signs, 10 and 11 the arrows.
void BuildReduction(engine::Engine& world, engine::SceneObject& parent, const char* name, float y,
                    const char* fixedBy) {
  engine::SceneObject& hint = ui::MakeNode(world, parent, name);
  ui::Place(hint, {0, y});
  constexpr float kTop = 90, kBottom = -90;
  const float xs[] = {-210, 10, 230};
  for (float x : xs) MakeLabel(world, hint, {"Number", 56, {200, 80}}, "", {x, kTop});
  MakeLabel(world, hint, {"Sign", 56, {80, 80}}, "÷", {-100, kTop});
  MakeLabel(world, hint, {"Sign", 56, {80, 80}}, "＝", {120, kTop});
  for (float x : xs) MakeLabel(world, hint, {"Number", 56, {200, 80}}, "", {x, kBottom});
  MakeLabel(world, hint, {"Sign", 56, {80, 80}}, "÷", {-100, kBottom});
  MakeLabel(world, hint, {"Sign", 56, {80, 80}}, "＝", {120, kBottom});
  for (float x : {xs[0], xs[1]}) {
    engine::SceneObject& arrow = ui::MakeNode(world, hint, "Arrow");
    ui::Place(arrow, {x, 0});
    MakeLabel(world, arrow, {"By", 36, {110, 60}, engine::TextAlign::MiddleLeft}, fixedBy ? fixedBy : "", {85, 0},
              kStrikeColour);
    MakeLabel(world, arrow, {"Down", 52, {60, 80}}, "↓", {0, 0});
  }
  Hidden(hint);
}

void BuildCell(engine::Engine& world, engine::SceneObject& panel, float y) {
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  MakeAnswerCell(world, answers, "AnswerCell", {0, y}, {240, 110});
}

void BuildReductionPanel(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec, const char* fixedBy) {
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, kDrillSheet);
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  MakeLabel(world, figure, {"Question", 72, {kSheetTextWidth, 110}}, "", {0, 390});
  BuildReduction(world, figure, "Hint", 30, fixedBy);
  BuildCell(world, panel, 265);
  BuildControls(world, parts, spec,
                {.keysHideWithHint = true, .eraser = "EraserButton", .backSpace = "BackSpaceButton"});
}

// Level 3: the division of d00 into a five-digit number, and the long division of the numbers
// without their two zeros (struck through with the hint) right-aligned under the dividend's
// hundreds column; its last row is always 0.
void BuildLongDivisionFigure(engine::Engine& world, engine::SceneObject& panel) {
  const LongDivisionFigure figure(
      {.font = 72, .pitch = 84, .right = 260, .dividendY = 320, .noteFont = 0},
      {.columns = 5, .divisorDigits = 5, .steps = 2, .quotientRow = true, .notes = false, .solutionShift = 2});
  engine::SceneObject& hint = *figure.Build(world, panel).Child(1);
  hint.Child(2)->GetComponent<engine::Text>()->SetText("0");
  // The two zeros of the dividend and of the divisor, struck through.
  const float divisorOnes = figure.DivisorRight() - 18;
  for (float x : {figure.ColumnX(0), figure.ColumnX(1), divisorOnes, divisorOnes - 72}) Strike(world, hint, {x, 320});
}

}  // namespace

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kEasyButtons);
  BuildReductionPanel(world, parts, kEasyButtons, nullptr);
  EquipPanel<CMenu8_4ContentsSceneEasyMode, kEasyButtons>(parts);
}

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kNomalButtons);
  BuildReductionPanel(world, parts, kNomalButtons, "÷ 100");
  EquipPanel<CMenu8_4ContentsSceneNomalMode, kNomalButtons>(parts);
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficultButtons);
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, kDrillSheet);
  BuildLongDivisionFigure(world, panel);
  BuildCell(world, panel, -115);
  BuildControls(world, parts, kDifficultButtons,
                {.keysHideWithHint = true, .eraser = "EraserButton", .backSpace = "BackSpaceButton"});
  EquipPanel<CMenu8_4ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficult1Buttons);
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, kDrillSheet, {Sentence("Question", 40, {kSheetTextWidth, 200}), {0, 210}});
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  BuildReduction(world, figure, "Hint", -10, nullptr);
  BuildCell(world, panel, 175);
  BuildControls(world, parts, kDifficult1Buttons,
                {.keysHideWithHint = true, .eraser = "EraserButton", .backSpace = "BackSpaceButton"});
  EquipPanel<CMenu8_4ContentsSceneDifficult1Mode, kDifficult1Buttons>(parts);
}

}  // namespace drills::menu08_4
