// The panels of unit 10_1: the question head, the level's figure and the keypad with its backspace
// (levels 1 to 3) or the five units to choose from (level 4).
#include "drills/common/drill_panel.h"
#include "drills/common/geometry_keypad.h"
#include "drills/common/question_sheet.h"
#include "drills/geometry/menu10_1/menu10_1_levels.h"
#include "engine/ui/image.h"
#include "shell/ui_kit.h"

namespace drills::menu10_1 {

// Levels 1 to 3.

namespace {

// One set of keys for levels 1 to 3, whose three button tables all come from the same backspace
// keypad.
constexpr ControlKeys kKeys = {.keysHideWithHint = true, .eraser = "Eraser_Button", .backSpace = "BackSpace_Button"};

// Opens a panel of levels 1 to 3. The pictures are registered before a builder asks for one, as
// level 1 does with MensekiPicture. Level 2 passes null for the question because it has no fixed
// sentence.
PanelParts StartPanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec,
                      const char* question) {
  RegisterAreaPictures();
  PanelParts parts = MakeModePanel(world, canvas, spec);
  geometry::MakeQuestionHead(world, *parts.panel, 32, 130, 430, question);
  return parts;
}

}  // namespace

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts =
      StartPanel(world, canvas, kEasyButtons, "1目もりが1cmの方眼です。色をぬった形の面積は何cm²ですか。");
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  engine::SceneObject& frame = ui::MakeNode(world, figure, "Picture");
  ui::Place(frame, {0, 170});
  // Both sides scale by the same 80 per grid square, so the squares stay square if the column or
  // row count changes.
  ui::MakePicture(world, frame, "Image", {kGridColumns * 80.0f, kGridRows * 80.0f}, {1, 1, 1, 1}, MensekiPicture(1));
  BuildEntryAnswering(world, parts, kEasyButtons, kKeys, {.boxWidth = 260, .unit = "cm²"});
  EquipPanel<CMenu10_1ContentsSceneEasyMode, kEasyButtons>(parts);
}

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = StartPanel(world, canvas, kNomalButtons, nullptr);
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  engine::SceneObject& shapes = ui::MakeNode(world, figure, "Shapes");
  ui::Place(shapes, {40, 190});
  // Figures 0 to 3 are all built at once under the one Shapes node, whose offset therefore places
  // them together.
  for (int t = 0; t < 4; ++t) MakeRectangleFigure(world, shapes, t);
  engine::SceneObject& formula = ui::MakeNode(world, figure, "Formula");
  MakeLabel(world, formula, {"Text", 28, {620, 50}}, "", {0, -25});
  BuildEntryAnswering(world, parts, kNomalButtons, kKeys, {.boxWidth = 260, .unit = "cm²", .unitChild = 1});
  EquipPanel<CMenu10_1ContentsSceneNomalMode, kNomalButtons>(parts);
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = StartPanel(world, canvas, kDifficultButtons, "下の図形の面積は何cm²ですか。");
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  engine::SceneObject& shapes = ui::MakeNode(world, figure, "Shapes");
  ui::Place(shapes, {0, 245});
  // Level 3 has six figures, 0 to 5, again under one Shapes node.
  for (int t = 0; t < 6; ++t) MakeCompositeFigure(world, shapes, t);
  engine::SceneObject& hint = MakeSheet(world, figure, "Hint", {628, 116}, {0, 14});
  MakeLabel(world, hint, Sentence("Text", 22, {610, 110}), "", {0, 0});
  BuildEntryAnswering(world, parts, kDifficultButtons, kKeys, {.boxWidth = 260, .unit = "cm²"});
  EquipPanel<CMenu10_1ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

// Level 4.

namespace {

// A pitch of 122 with buttons 110 wide leaves gaps of 12; the five span 4 * 122 + 110 = 598, just
// inside the 620 of the statement sheet.
constexpr float kChoicesY = -120, kChoicePitch = 122;
constexpr engine::Vec2 kChoiceSize{110, 100};

}  // namespace

// The order of creation is part of the design: head, Figure, Choices and check button become
// children 0 to 3, and the mode's paths count on that. A node added between them would shift the
// later paths.
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficult1Buttons);
  engine::SceneObject& panel = *parts.panel;
  geometry::MakeQuestionHead(world, panel, 34, 90, 430, "□にあてはまる面積のたんいを\nえらびましょう。");

  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  engine::SceneObject& statement = MakeSheet(world, figure, "Statement", {620, 200}, {0, 220});
  MakeLabel(world, statement, {"Text", 34, {590, 180}, engine::TextAlign::MiddleCenter, true}, "", {0, 0});
  // Made after the statement so that it is child 1 of Figure, and hidden because it belongs to the
  // answer, not to the question.
  engine::SceneObject& mark = Hidden(ui::MakeNode(world, figure, "AnswerMark"));
  ui::Place(mark, {0, 60});
  MakeLabel(world, mark, {"Text", 32, {620, 60}}, "<color=#ff0000>わくでかこんだ たんいが こたえです。</color>",
            {0, 0});

  engine::SceneObject& choices = ui::MakeNode(world, panel, "Choices");
  ui::Place(choices, {0, kChoicesY});
  // Choice 2 sits in the middle: k = 0 to 4 gives x = -244, -122, 0, 122, 244. The buttons are the
  // first five children of Choices, so a choice's number is also its child index.
  for (int k = 0; k < 5; ++k)
    parts.buttons.push_back(&MakeChoice(world, choices, kDifficult1Buttons.selectors[k].name, kAreaUnits[k], 44,
                                        {(k - 2) * kChoicePitch, 0}, kChoiceSize));
  // The frame follows the five choices to become child 5, and starts at x = -244, on choice 0,
  // where a question starts.
  MakeFrame(world, choices, {-2 * kChoicePitch, 0}, kChoiceSize);
  BuildCheckButton(world, parts, kDifficult1Buttons);
  EquipPanel<CMenu10_1ContentsSceneDifficult1Mode, kDifficult1Buttons>(parts);
}

}  // namespace drills::menu10_1
