// The panels of unit 7_1, laid out for the 720 x 1280 portrait reference: the sentence or a caption
// on a sheet, the expression under it, the hidden hint, the entry with its label, and the keypad
// with its editing keys in the answering group, so the keys hide with the hint.
#include "drills/common/child_path.h"
#include "drills/common/drill_panel.h"
#include "drills/common/question_sheet.h"
#include "drills/numbers/menu07_1/menu07_1_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu07_1 {
namespace {

constexpr float kAnswerY = -100;

struct PanelWords {
  const char* hintCaptions[2];  // word problems: beside the hint's two texts
  const char* answerUnit;       // word problems: after the entry
};

constexpr TextStyle kAnswerCaption{"Caption", 44, {160, 80}, engine::TextAlign::MiddleRight};

// Children 0 to 2 of a word problem's panel.
void BuildWordProblem(engine::Engine& world, PanelParts& parts, const PanelWords& words) {
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, numbers::kSheet,
                    {{"Sentence", 36, {kSheetTextWidth, 230}, engine::TextAlign::UpperLeft, true}, {0, 215}});
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  MakeLabel(world, figure, {"Expression", 42, {kSheetTextWidth, 80}}, "", {0, 205});
  engine::SceneObject& hint = ui::MakeNode(world, figure, "Hint");
  for (int i = 0; i < 2; ++i)
    MakeLabel(world, hint, {"HintText", 44, {300, 64}, engine::TextAlign::MiddleLeft}, "", {110, 120 - 70.0f * i});
  // Six characters keep clear of the sheet's edge.
  for (int i = 0; i < 2; ++i)
    MakeLabel(world, hint, {"Caption", 36, {240, 64}, engine::TextAlign::MiddleRight}, words.hintCaptions[i],
              {-60 - 120, 120 - 70.0f * i});
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  MakeAnswerCell(world, answers, "AnswerCell", {20, kAnswerY}, {260, 110});
  MakeLabel(world, answers, kAnswerCaption, "こたえ", {-220, kAnswerY});
  MakeLabel(world, answers, {"Caption", 48, {140, 80}, engine::TextAlign::MiddleLeft}, words.answerUnit,
            {230, kAnswerY});
}

void FinishPanel(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec) {
  SetScaleAt(*parts.panel, {1, 1}, 0);
  BuildControls(world, parts, spec,
                {.keysHideWithHint = true, .eraser = "EraserButton", .backSpace = "BackSpaceButton"});
}

// Levels 3 to 5: children 0 to 2 of an expression's panel; the hint takes two lines.
template <class Mode, const DrillButtonSpec& kButtons>
void BuildExpressionPanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kButtons);
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, numbers::kSheet, numbers::kCaption, "つぎの計算をしましょう。");
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  MakeLabel(world, figure, {"Expression", 48, {kSheetTextWidth, 100}}, "", {0, 300});
  engine::SceneObject& hint = ui::MakeNode(world, figure, "Hint");
  MakeLabel(world, hint, {.name = "HintText", .fontSize = 46, .size = {kSheetTextWidth, 150}, .lineSpacing = 1.3f}, "",
            {0, 140});
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  MakeAnswerCell(world, answers, "AnswerCell", {20, kAnswerY}, {260, 110});
  MakeLabel(world, answers, kAnswerCaption, "こたえ", {-220, kAnswerY});
  FinishPanel(world, parts, kButtons);
  EquipPanel<Mode, kButtons>(parts);
}

}  // namespace

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kEasyButtons);
  BuildWordProblem(world, parts, {{"合わせた代金", "おつり"}, "円"});
  FinishPanel(world, parts, kEasyButtons);
  EquipPanel<CMenu7_1ContentsSceneEasyMode, kEasyButtons>(parts);
}

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kNomalButtons);
  BuildWordProblem(world, parts, {{"１人分の代金", "買える数"}, "人分"});
  FinishPanel(world, parts, kNomalButtons);
  EquipPanel<CMenu7_1ContentsSceneNomalMode, kNomalButtons>(parts);
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  BuildExpressionPanel<CMenu7_1ContentsSceneDifficultMode, kDifficultButtons>(world, canvas);
}

void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  BuildExpressionPanel<CMenu7_1ContentsSceneDifficult1Mode, kDifficult1Buttons>(world, canvas);
}

void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  BuildExpressionPanel<CMenu7_1ContentsSceneDifficult2Mode, kDifficult2Buttons>(world, canvas);
}

}  // namespace drills::menu07_1
