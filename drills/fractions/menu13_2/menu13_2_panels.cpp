// The panels of unit 13_2: the fraction panel with the question's figure, the number lines of the
// hint, and the choices (levels 1 and 2) or the cell of the missing numerator (level 3).
#include "drills/common/drill_panel.h"
#include "drills/common/fraction_panel.h"
#include "drills/common/fraction_texts.h"
#include "drills/fractions/menu13_2/menu13_2_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu13_2 {

// Creation order matters: the mode reaches the pieces by child index, with the figure at 1 and the
// choices at 2, and inside the figure the question text comes before the two lines.
void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  constexpr float kChoicesY = -290, kChoicePitch = 196;
  constexpr engine::Vec2 kChoiceSize{170, 150};
  PanelParts parts = MakeFractionPanel(world, canvas, kEasyButtons, "同じ大きさの分数はどれですか。");
  engine::SceneObject& question = ui::MakeNode(world, *parts.panel, "Figure");
  MakeFractionText(world, question, "Question", 60, {0, 290});
  BuildNumberLine(world, question, "Line1", {0, 110});
  BuildNumberLine(world, question, "Line2", {0, -40});

  engine::SceneObject& choices = ui::MakeNode(world, *parts.panel, "Choices");
  // Numerator and denominator stand on separate lines of one caption, leaving room for the bar
  // added below. The order 2, 3, 4 has to match the mode's answer index, b - 2.
  const char* captions[] = {"1\r\n2", "1\r\n3", "1\r\n4"};
  for (int i = 0; i < 3; ++i) {
    // The centres fall at x = -196, 0 and 196.
    engine::SceneObject& choice = MakeChoice(world, choices, kEasyButtons.selectors[i].name, captions[i], 52,
                                             {(i - 1) * kChoicePitch, kChoicesY}, kChoiceSize);
    MakeFractionBar(world, *choice.Child(0), 50, {0, 0});
    parts.buttons.push_back(&choice);
  }
  // Made after the choices, so that they keep child indices 0 to 2; it starts around the first
  // one.
  MakeFrame(world, choices, {-kChoicePitch, kChoicesY}, kChoiceSize);

  BuildCheckButton(world, parts, kEasyButtons);
  // Comes last, when parts already holds the choice buttons and the check button.
  EquipPanel<CMenu13_2ContentsSceneEasyMode, kEasyButtons>(parts);
}

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  constexpr float kFractionsY = 270;
  constexpr engine::Vec2 kChoiceSize{150, 150};
  PanelParts parts = MakeFractionPanel(world, canvas, kNomalButtons, "大きいほうの分数をえらびましょう。");
  engine::SceneObject& question = ui::MakeNode(world, *parts.panel, "Figure");
  BuildNumberLine(world, question, "Line1", {0, 75});
  BuildNumberLine(world, question, "Line2", {0, -75});
  // An empty node that takes child index 2, so that the sign lands at 3, where SetSelectNumber
  // writes it.
  ui::MakeNode(world, question, "Free");
  MakeLabel(world, question, {"Sign", 72, {100, 120}}, "", {0, kFractionsY});

  engine::SceneObject& choices = ui::MakeNode(world, *parts.panel, "Choices");
  for (int i = 0; i < 2; ++i) {
    // i * 2 - 1 is -1 and then 1, which puts the fractions at x = -130 and 130 with the sign
    // between them. Their captions start empty, since CrateQuestion writes them.
    engine::SceneObject& choice = MakeChoice(world, choices, kNomalButtons.selectors[i].name, "", 60,
                                             {(i * 2 - 1) * 130.0f, kFractionsY}, kChoiceSize);
    MakeFractionBar(world, *choice.Child(0), 60, {0, 0});
    parts.buttons.push_back(&choice);
  }
  MakeFrame(world, choices, {-130, kFractionsY}, kChoiceSize);

  BuildCheckButton(world, parts, kNomalButtons);
  EquipPanel<CMenu13_2ContentsSceneNomalMode, kNomalButtons>(parts);
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  // The cell over the bar keeps clear of the sentence above it.
  constexpr float kRowY = 255, kCellX = 70, kRise = 54;
  constexpr engine::Vec2 kCell{100, 88};
  PanelParts parts = MakeFractionPanel(world, canvas, kDifficultButtons, "□にあてはまる数を書きましょう。");
  engine::SceneObject& question = ui::MakeNode(world, *parts.panel, "Figure");
  BuildNumberLine(world, question, "Line1", {0, 55});
  BuildNumberLine(world, question, "Line2", {0, -80});
  // After the two lines, this fraction is child 2 and the denominator label child 3, the places
  // WriteQuestion fills.
  MakeFractionText(world, question, "Left", 60, {-110, kRowY});
  MakeLabel(world, question, {"Bunmo", 56, {110, 100}}, "", {kCellX, kRowY - kRise});
  // x = -20 is midway between the left fraction at -110 and the cell at 70.
  MakeUnitText(world, question, "＝", {-20, kRowY});

  engine::SceneObject& answers = ui::MakeNode(world, *parts.panel, "Answers");
  // The cell sits 54 above the row and the denominator 54 below it, with the bar on the row
  // itself. It is made first so that it is child 0 of the answers.
  MakeAnswerCell(world, answers, "AnswerCell", {kCellX, kRowY + kRise}, kCell);
  MakeFractionBar(world, answers, kCell.x + 10, {kCellX, kRowY});

  BuildFractionControls(world, parts, kDifficultButtons);
  EquipPanel<CMenu13_2ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

}  // namespace drills::menu13_2
