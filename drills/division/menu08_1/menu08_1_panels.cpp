// The panels of unit 8_1. Every level keeps its keypad, editing keys and confirm button together
// (child 3), so all of them hide with the hint.
#include "drills/common/drill_panel.h"
#include "drills/division/menu08_1/menu08_1_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu08_1 {
namespace {

// These follow kEasyLevel: its largest quotient gives the groups and its largest tens digit the
// tiles. WriteQuestion only shows or hides existing children, so a larger question would be drawn
// incomplete.
constexpr int kMaxGroups = 6, kMaxTilesPerGroup = 6;
// Groups are 100 - 12 = 88 wide, which leaves a gap of 12, and tiles 76 wide leave 6 on either
// side. Six tiles at steps of 56 run from y 140 to -140 and, at 46 high, stay within the group's
// 350.
constexpr engine::Vec2 kGroupSize{kTensGroupPitch - 12, 350}, kTileSize{kTensGroupPitch - 24, 46};
constexpr float kCellsY = 90;
const engine::Color kGroupColour = engine::Color::Bytes(255, 244, 214);
const engine::Color kTileColour = engine::Color::Bytes(120, 190, 240);

// Room for the largest question (6 groups of 6 tens); the mode shows and centres the groups and
// tiles it needs.
void BuildTensPicture(engine::Engine& world, engine::SceneObject& hint) {
  engine::SceneObject& groups = ui::MakeNode(world, hint, "Groups");
  for (int g = 0; g < kMaxGroups; ++g) {
    // The x given here is provisional: WriteQuestion places the groups again for each quotient.
    engine::SceneObject& group = MakeBox(world, groups, "Group", kGroupSize, {kTensGroupPitch * g, 0}, kGroupColour);
    for (int t = 0; t < kMaxTilesPerGroup; ++t) {
      engine::SceneObject& tile = MakeBox(world, group, "Tile", kTileSize, {0, 140 - 56.0f * t}, kTileColour);
      ui::MakeLabel(world, tile, "Text", "10", 30);
    }
  }
}

void BuildRemainderCells(engine::Engine& world, engine::SceneObject& panel, PanelParts& parts) {
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  // The quotient cell goes in before the remainder cell, matching cells 0 and 1 of kCells, and the
  // frame starts over the quotient.
  parts.buttons.push_back(&MakeAnswerCell(world, answers, "AnswerNumber", {-150, kCellsY}, {150, 120}));
  parts.buttons.push_back(&MakeAnswerCell(world, answers, "AmariNumber", {170, kCellsY}, {150, 120}));
  MakeFrame(world, answers, {-150, kCellsY}, {150, 120});
  MakeLabel(world, answers, {"AmariLabel", 44, {130, 80}}, "あまり", {15, kCellsY});
}

}  // namespace

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kEasyButtons);
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, kDrillSheet);
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  MakeLabel(world, figure, {"Question", 64, {400, 120}, engine::TextAlign::MiddleRight}, "", {-198, 360});
  // Must be Figure's second child with Groups as its own first child, since the mode reaches the
  // picture at 1/1/0. That is why the equals sign is added only afterwards.
  engine::SceneObject& hint = ui::MakeNode(world, figure, "Hint");
  ui::Place(hint, {0, 60});
  BuildTensPicture(world, hint);
  MakeLabel(world, figure, {"Equals", 64, {60, 120}}, "=", {42, 360});
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  // Not added to parts.buttons, unlike the cells of levels 2 and 3: with a single cell there is
  // nothing to select, and the level's table has no selectors.
  MakeAnswerCell(world, answers, "AnswerCell", {182, 360}, {180, 120});
  BuildControls(world, parts, kEasyButtons,
                {.keysHideWithHint = true, .eraser = "EraserButton", .backSpace = "BackSpaceButton"});
  EquipPanel<CMenu8_1ContentsSceneEasyMode, kEasyButtons>(parts);
}

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kNomalButtons);
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, kDrillSheet);
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  // Figure holds nothing but the question here. SetHintShown changes nothing at this level, so the
  // red answers and the hidden keys make up the whole hint.
  MakeLabel(world, figure, {"Question", 90, {600, 130}}, "", {0, 330});
  BuildRemainderCells(world, panel, parts);
  BuildControls(world, parts, kNomalButtons, {.keysHideWithHint = true, .eraser = "EraserButton"});
  EquipPanel<CMenu8_1ContentsSceneNomalMode, kNomalButtons>(parts);
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficultButtons);
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, kDrillSheet, {Sentence("Question", 44, {kSheetTextWidth, 260}), {0, 170}});
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  // The bare division at 1/0, which in this level is the hint itself: WriteQuestion fills it with
  // every question and SetHintShown scales it.
  MakeLabel(world, figure, {"Formula", 72, {600, 100}}, "", {0, -70});
  BuildRemainderCells(world, panel, parts);
  BuildControls(world, parts, kDifficultButtons, {.keysHideWithHint = true, .eraser = "EraserButton"});
  EquipPanel<CMenu8_1ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

}  // namespace drills::menu08_1
