// The panels of unit 4_1. Levels 1 and 3 keep the keypad and the eraser with the confirm button,
// so they hide with the hint; level 2 keeps them apart, and its digits still type under the hint.
#include <algorithm>
#include <string>

#include "drills/common/drill_panel.h"
#include "drills/division/menu04_1/menu04_1_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu04_1 {
namespace {

constexpr float kQuestionY = 360;
const engine::Color kGroupColour = engine::Color::Bytes(255, 244, 214);
const engine::Color kTileColour = engine::Color::Bytes(120, 190, 240);

// The picture of one question: the dividend's tens (or hundreds) as tiles, shared into `divisor`
// boxes, so one box shows the answer.
void BuildSharingPicture(engine::Engine& world, engine::SceneObject& hint, const FixedQuestion& q, int place) {
  engine::SceneObject& picture = ui::MakeNode(world, hint, "Picture");
  const int tilesPerGroup = q.answer / place;
  // Within the narrowest canvas (9:21 screens), so no group is cut at the screen's edge.
  constexpr float kPictureWidth = 600;
  const float pitch = kPictureWidth / q.divisor;
  const float boxWidth = pitch - 12, boxHeight = 30 + 56.0f * tilesPerGroup;
  for (int g = 0; g < q.divisor; ++g) {
    const float x = -kPictureWidth / 2 + pitch * (g + 0.5f);
    engine::SceneObject& box = MakeBox(world, picture, "Group", {boxWidth, boxHeight}, {x, 0}, kGroupColour);
    for (int t = 0; t < tilesPerGroup; ++t) {
      engine::SceneObject& tile = MakeBox(world, box, "Tile", {std::min(boxWidth - 16, 120.0f), 46},
                                          {0, (tilesPerGroup - 1) * 28.0f - 56.0f * t}, kTileColour);
      ui::MakeLabel(world, tile, "Text", std::to_string(place), 32);
    }
  }
  Hidden(picture);
}

void BuildFixedQuestionPanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec,
                             const FixedQuestionLevel& level, int place, bool keysHideWithHint, PanelParts& parts) {
  parts = MakeModePanel(world, canvas, spec);
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, kDrillSheet);
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  // "800 ÷ 2 = [   ]" stays within the narrowest canvas.
  MakeLabel(world, figure, {"Question", 72, {400, 120}, engine::TextAlign::MiddleRight}, "", {-180, kQuestionY});
  engine::SceneObject& hint = ui::MakeNode(world, figure, "Hint");
  ui::Place(hint, {0, 80});
  for (const FixedQuestion& q : level.questions) BuildSharingPicture(world, hint, q, place);
  MakeLabel(world, figure, {"Equals", 80, {60, 120}}, "=", {60, kQuestionY});
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  MakeAnswerCell(world, answers, "AnswerCell", {196, kQuestionY}, {180, 120});
  BuildControls(world, parts, spec, {.keysHideWithHint = keysHideWithHint, .eraser = "Eraser_Button"});
}

}  // namespace

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts;
  BuildFixedQuestionPanel(world, canvas, kEasyButtons, kEasyLevel, 10, true, parts);
  EquipPanel<CMenu4_1ContentsSceneEasyMode, kEasyButtons>(parts);
}

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts;
  BuildFixedQuestionPanel(world, canvas, kNomalButtons, kNomalLevel, 100, false, parts);
  EquipPanel<CMenu4_1ContentsSceneNomalMode, kNomalButtons>(parts);
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficultButtons);
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, kDrillSheet, {Sentence("Question", 44, {kSheetTextWidth, 300}), {0, 150}});
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  engine::SceneObject& hint = ui::MakeNode(world, figure, "Hint");
  MakeLabel(world, hint, {"Formula", 72, {600, 100}}, "", {0, -70});
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  MakeAnswerCell(world, answers, "AnswerCell", {20, 90}, {200, 120});
  MakeLabel(world, answers, {"Tani", 56, {140, 100}, engine::TextAlign::MiddleLeft}, "", {200, 90});
  BuildControls(world, parts, kDifficultButtons, {.keysHideWithHint = true, .eraser = "Eraser_Button"});
  EquipPanel<CMenu4_1ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

}  // namespace drills::menu04_1
