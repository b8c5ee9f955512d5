// The panels of unit 15_1: the question head, the spinning box, the nets, the cuboid or the grid,
// and the choices, the edge buttons or the keypad.
#include <string>

#include "drills/common/drill_panel.h"
#include "drills/common/geometry_keypad.h"
#include "drills/common/question_sheet.h"
#include "drills/geometry/menu15_1/menu15_1_levels.h"
#include "drills/geometry/menu15_1/solid_figures.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/ui_kit.h"

namespace drills::menu15_1 {

// Levels 1 to 4.

namespace {

// Shared by the choices of levels 1 and 3; level 3 adds 40 and so sits at -130.
constexpr float kChoicesY = -170;

// Gives levels 1 to 4 the same question head. Only level 3 has a fixed sentence; the others leave
// the text null.
void MakeQuestion(engine::Engine& world, PanelParts& parts, const char* text = nullptr) {
  geometry::MakeQuestionHead(world, *parts.panel, 32, 130, 430, text);
}

// The box of levels 1 and 2. Only the Figure node is moved, and the box is built inside it.
engine::SceneObject& MakeBoxFigure(engine::Engine& world, PanelParts& parts, float y) {
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  ui::Place(figure, {0, y});
  MakeSpinningBox(world, figure);
  return figure;
}

}  // namespace

// Makes head, Figure, Choices and check button in that order, with the frame after the six
// choices. EquipPanel comes last, when parts already holds the buttons.
void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kEasyButtons);
  MakeQuestion(world, parts);
  MakeBoxFigure(world, parts, 170);
  engine::SceneObject& choices = ui::MakeNode(world, *parts.panel, "Choices");
  ui::Place(choices, {0, kChoicesY});
  for (int k = 0; k < 6; ++k) {
    // Two rows of three: k % 3 - 1 gives x = -200, 0 or 200, and the first three go in the upper
    // row. Choice 4 is at (0, -55).
    const engine::Vec2 at{(k % 3 - 1) * 200.0f, k < 3 ? 55.0f : -55.0f};
    parts.buttons.push_back(
        &MakeChoice(world, choices, kEasyButtons.selectors[k].name, kNamingChoices[k], 40, at, {180, 90}));
  }
  // Starts on choice 0, so its place and size repeat that button's and must change with them.
  MakeFrame(world, choices, {-200, 55}, {180, 90});
  BuildCheckButton(world, parts, kEasyButtons);
  EquipPanel<CMenu15_1ContentsSceneEasyMode, kEasyButtons>(parts);
}

// Shows the same box as level 1, but the answer is typed into an entry box instead of chosen.
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kNomalButtons);
  MakeQuestion(world, parts);
  MakeBoxFigure(world, parts, 170);
  BuildEntryAnswering(world, parts, kNomalButtons, {.keysHideWithHint = true, .eraser = "Eraser_Button"},
                      {.boxWidth = 200});
  EquipPanel<CMenu15_1ContentsSceneNomalMode, kNomalButtons>(parts);
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  // Comes before the nets are made, since they are pictures. Levels 1 and 2 show only the spinning
  // box and skip this step.
  RegisterSolidPictures();
  PanelParts parts = MakeModePanel(world, canvas, kDifficultButtons);
  MakeQuestion(world, parts, "この展開図を組み立てると、\n立方体ができますか。");
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  engine::SceneObject& nets = ui::MakeNode(world, figure, "Nets");
  ui::Place(nets, {0, 190});
  // The five nets, 0 to 4, are all made now under one node, which places them together.
  for (int n = 0; n < 5; ++n) MakeNetPicture(world, nets, n);
  engine::SceneObject& choices = ui::MakeNode(world, *parts.panel, "Choices");
  ui::Place(choices, {0, kChoicesY + 40});
  // These two names are written out rather than read from the table, so they must stay equal to
  // those in kTwoChoices: "できる" is choice 0 and "できない" choice 1.
  parts.buttons.push_back(&MakeChoice(world, choices, "AnswerText1", "できる", 44, {-140, 0}, {240, 110}));
  parts.buttons.push_back(&MakeChoice(world, choices, "AnswerText2", "できない", 44, {140, 0}, {240, 110}));
  MakeFrame(world, choices, {-140, 0}, {240, 110});
  BuildCheckButton(world, parts, kDifficultButtons);
  EquipPanel<CMenu15_1ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

// Level 4 pairs the cuboid's net with the same eraser keys and 200 wide entry box as level 2.
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  RegisterSolidPictures();
  PanelParts parts = MakeModePanel(world, canvas, kDifficult1Buttons);
  MakeQuestion(world, parts);
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  ui::Place(MakeCuboidNet(world, figure), {0, 175});
  BuildEntryAnswering(world, parts, kDifficult1Buttons, {.keysHideWithHint = true, .eraser = "Eraser_Button"},
                      {.boxWidth = 200});
  EquipPanel<CMenu15_1ContentsSceneDifficult1Mode, kDifficult1Buttons>(parts);
}

// Levels 5 and 6.

void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  // Registered before MakeCuboidPicture needs it.
  RegisterSolidPictures();
  PanelParts parts = MakeModePanel(world, canvas, kDifficult2Buttons);
  geometry::MakeQuestionHead(world, *parts.panel, 34, 80, 450);
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  ui::Place(MakeCuboidPicture(world, figure), {0, 270});
  // The third node made under the panel, after head and Figure, because the mode reaches an edge
  // button at 2/i.
  engine::SceneObject& edges = ui::MakeNode(world, *parts.panel, "Edges");
  ui::Place(edges, {0, -90});
  for (int i = 0; i < 12; ++i) {
    // Columns are 150 apart and rows 100, which leaves gaps of 14 and 16 around buttons of 136 by
    // 84. Edge 6 is in column 2 of row 1, at (75, 0).
    const engine::Vec2 at{(i % 4 - 1.5f) * 150, 100.0f - (i / 4) * 100};
    parts.buttons.push_back(
        &MakeChoice(world, edges, kDifficult2Buttons.selectors[i].name, "辺" + kEdgeButtons[i], 36, at, {136, 84}));
  }
  // Becomes child 3, whose caption the mode switches between "かくにん" and "つぎへ".
  BuildCheckButton(world, parts, kDifficult2Buttons);
  EquipPanel<CMenu15_1ContentsSceneDifficult2Mode, kDifficult2Buttons>(parts);
}

void BuildDifficult3ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  RegisterSolidPictures();
  PanelParts parts = MakeModePanel(world, canvas, kDifficult3Buttons);
  geometry::MakeQuestionHead(world, *parts.panel, 32, 90, 450, "●の位置を、\n横とたての数で表しましょう。");
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  // The grid has to be the first child of Figure, as the marker is looked up at 1/0/12.
  ui::Place(MakePositionGrid(world, figure), {0, 235});
  engine::SceneObject& fields = ui::MakeNode(world, *parts.panel, "Answers");
  const engine::Vec2 yoko{-110, -120}, tate{190, -120};
  // 横 is made and pushed before たて, matching cells 0 and 1 in the mode and in kFieldSelectors.
  engine::SceneObject& yokoField = MakeAnswerCell(world, fields, "YokoText", yoko, {110, 104});
  engine::SceneObject& tateField = MakeAnswerCell(world, fields, "TateText", tate, {110, 104});
  parts.buttons.push_back(&yokoField);
  parts.buttons.push_back(&tateField);
  // Placed before the labels to keep its path 2/2; the labels then take the places after it, where
  // they disturb no path.
  MakeFrame(world, fields, yoko, {110, 104});
  // Each label is centred to the left of its field, 100 away for 横 and 105 for the wider たて, and
  // moves along when yoko or tate changes.
  MakeFigureText(world, fields, "YokoLabel", 36, {80, 60}, {yoko.x - 100, yoko.y})
      .GetComponent<engine::Text>()
      ->SetText("横");
  MakeFigureText(world, fields, "TateLabel", 36, {90, 60}, {tate.x - 105, tate.y})
      .GetComponent<engine::Text>()
      ->SetText("たて");
  // Adds the keys and the next button after Answers, as children 3 and 4.
  BuildControls(world, parts, kDifficult3Buttons, {.keysHideWithHint = true});
  EquipPanel<CMenu15_1ContentsSceneDifficult3Mode, kDifficult3Buttons>(parts);
}

}  // namespace drills::menu15_1
