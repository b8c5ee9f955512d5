// The panels of unit 5_1: the question head and the lines to choose from or the quadrilaterals with
// their names (levels 1 and 3), the figures and the keypad (levels 2 and 4).
#include <string>

#include "drills/common/answer_mark.h"
#include "drills/common/drill_panel.h"
#include "drills/common/geometry_keypad.h"
#include "drills/common/question_sheet.h"
#include "drills/geometry/menu05_1/line_figures.h"
#include "drills/geometry/menu05_1/menu05_1_levels.h"
#include "engine/ui/image.h"
#include "shell/ui_kit.h"

namespace drills::menu05_1 {

// Levels 1 and 3.

namespace {

constexpr float kChoicesY = -150, kLatticeY = 170;
const engine::Color kChoiceColour = engine::Color::Bytes(232, 241, 255);

// The choices' row (child 2) ends with the frame and the mark.
void EndChoices(engine::Engine& world, engine::SceneObject& choices, engine::Vec2 firstAt, engine::Vec2 size) {
  MakeFrame(world, choices, firstAt, size);
  engine::SceneObject& mark = ui::MakePicture(world, choices, "Mark", {180, 180}, {1, 1, 1, 0}, kMaruPicture);
  ui::Place(mark, {0, 100});
}

}  // namespace

// Children are made in the order the mode's paths expect: the question head, the lines, the
// choices, then the check button. Each bar sits in a node of its own, and the mode turns the bar
// rather than the node, so a reference line's name stays level beside it.
void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kEasyButtons);
  engine::SceneObject& panel = *parts.panel;
  geometry::MakeQuestionHead(world, panel, 34, 90, 460);

  engine::SceneObject& lattice = ui::MakeNode(world, panel, "Lattice");
  ui::Place(lattice, {0, kLatticeY});
  engine::SceneObject& candidates = ui::MakeNode(world, lattice, "Tate");
  for (int i = 0; i < 5; ++i) {
    engine::SceneObject& line = ui::MakeNode(world, candidates, "Line" + std::to_string(i));
    // The choices below use the same x formula, which puts each button under its candidate line:
    // -200, -100, 0, 100, 200.
    ui::Place(line, {-200.0f + 100 * i, 0});
    MakeRule(world, line, "Bar", {0, 0}, {5, 460}, kGrey);
  }
  engine::SceneObject& references = ui::MakeNode(world, lattice, "Yoko");
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject& line = ui::MakeNode(world, references, "Line" + std::to_string(i));
    // The references stand at 150, 50, -50 and -150, and the candidates, 460 high, extend past the
    // outer two.
    ui::Place(line, {0, 150.0f - 100 * i});
    MakeRule(world, line, "Bar", {0, 0}, {520, 7}, kGrey);
    MakeLabel(world, line, {"Name", 30, {44, 44}}, kKakikuke[i], {-288, 0});
  }

  engine::SceneObject& choices = ui::MakeNode(world, panel, "Choices");
  ui::Place(choices, {0, kChoicesY});
  const char* captions[] = {"ア", "イ", "ウ", "エ", "オ"};
  for (int i = 0; i < 5; ++i)
    parts.buttons.push_back(
        &MakeChoice(world, choices, kEasyButtons.selectors[i].name, captions[i], 44, {-200.0f + 100 * i, 0}, {90, 90}));
  EndChoices(world, choices, {-200, 0}, {90, 90});
  BuildCheckButton(world, parts, kEasyButtons);
  EquipPanel<CMenu5_1ContentsSceneEasyMode, kEasyButtons>(parts);
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  RegisterLinePictures();
  PanelParts parts = MakeModePanel(world, canvas, kDifficultButtons);
  engine::SceneObject& panel = *parts.panel;
  // An empty node takes index 0, so the figure is child 1 and the choices child 2, as in the other
  // level.
  ui::MakeNode(world, panel, "Free");

  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  MakeLabel(world, figure, Sentence("Definition", 34, {620, 100}), "", {0, 440});
  // The five shapes lie on the same spot. CrateQuestion scales one to 1 and the others to 0, so
  // one shows at a time.
  for (int k = 0; k < 5; ++k) ui::Place(MakeQuadrilateral(world, figure, k), {0, 230});
  // This empty node fills index 6 and puts the answer's name at 1/7.
  ui::MakeNode(world, figure, "Free");
  MakeLabel(world, figure, {"Name", 40, {400, 60}}, "", {0, 70}, engine::Color::Bytes(230, 60, 50));

  engine::SceneObject& choices = ui::MakeNode(world, panel, "Choices");
  ui::Place(choices, {0, kChoicesY});
  // The labels follow the order of kDefinitions, and the mode copies the hint's text from them.
  const char* labels[] = {"正方形", "長方形", "ひし形", "平行四辺形", "台形"};
  const engine::Vec2 at[] = {{-200, 60}, {0, 60}, {200, 60}, {-100, -60}, {100, -60}};
  for (int k = 0; k < 5; ++k) {
    engine::SceneObject& choice = ui::MakeImage(world, choices, kDifficultButtons.selectors[k].name, {190, 100},
                                                kChoiceColour, "Object/rounded_rect");
    ui::Place(choice, at[k]);
    // Keeps the label at child 1 of the choice, where CrateQuestion reads the answer's name.
    ui::MakeNode(world, choice, "Free");
    // The fourth label is the longest, with five characters, and gets a smaller font.
    ui::MakeLabel(world, choice, "Text", labels[k], k == 3 ? 34 : 40, ui::kTextColour);
    parts.buttons.push_back(&choice);
  }
  EndChoices(world, choices, at[0], {190, 100});
  BuildCheckButton(world, parts, kDifficultButtons);
  EquipPanel<CMenu5_1ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

// Levels 2 and 4.

namespace {

// Builds either keypad level; the mode class and its button table are fixed at compile time, while
// the figures come from the function passed in. Level 1 of the choice modes needs no registered
// pictures, but these figures do, so registration comes first.
template <class Mode, const DrillButtonSpec& kButtons>
void BuildKeypadPanel(engine::Engine& world, engine::SceneObject& canvas, int figureCount,
                      engine::SceneObject& (*makeFigure)(engine::Engine&, engine::SceneObject&, int), float figureY) {
  RegisterLinePictures();
  PanelParts parts = MakeModePanel(world, canvas, kButtons);
  geometry::MakeQuestionHead(world, *parts.panel, 32, 150, 420);
  engine::SceneObject& figures = ui::MakeNode(world, *parts.panel, "Figures");
  ui::Place(figures, {0, figureY});
  // The figures become children 0 to figureCount - 1 of one node. The count has to agree with the
  // one the mode gives ShowOnlyChild, which is 3 for level 2 and 7 for level 4.
  for (int k = 0; k < figureCount; ++k) makeFigure(world, figures, k);
  // The unit "cm" is just the starting text, since WriteQuestion replaces it with "cm" or "度" for
  // each question.
  BuildEntryAnswering(world, parts, kButtons, {.keysHideWithHint = true, .eraser = "EraserButton"},
                      {.boxWidth = 260, .unit = "cm"});
  // Equipping comes last, when parts already holds the figures' panel and the entry's buttons.
  EquipPanel<Mode, kButtons>(parts);
}

}  // namespace

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  BuildKeypadPanel<CMenu5_1ContentsSceneNomalMode, kNomalButtons>(world, canvas, 3, &MakeParallelFigure, 160);
}

void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  BuildKeypadPanel<CMenu5_1ContentsSceneDifficult1Mode, kDifficult1Buttons>(world, canvas, 7, &MakeParallelogram, 160);
}

}  // namespace drills::menu05_1
