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

// Shared by the entry, its label and its unit, so that the three stay on one row.
constexpr float kAnswerY = -100;

// hintCaptions[i] is placed at the height of hint text i, so the order here must follow the order
// of the hints the level writes.
struct PanelWords {
  const char* hintCaptions[2];  // word problems: beside the hint's two texts
  const char* answerUnit;       // word problems: after the entry
};

// Makes a text whose words stay fixed. MakeFigureText is given no words, so they are set on its
// Text component afterwards. The parent decides when a caption hides: one under the hint group
// goes with that group's scale.
engine::SceneObject& Caption(engine::Engine& world, engine::SceneObject& parent, const char* text, int fontSize,
                             engine::Vec2 size, engine::Vec2 at, engine::TextAlign align) {
  engine::SceneObject& t = MakeFigureText(world, parent, "Caption", fontSize, size, at, align);
  t.GetComponent<engine::Text>()->SetText(text);
  return t;
}

// Children 0 to 2 of a word problem's panel.
void BuildWordProblem(engine::Engine& world, PanelParts& parts, const PanelWords& words) {
  engine::SceneObject& panel = *parts.panel;
  engine::SceneObject& sheet = MakeQuestionSheet(world, panel, numbers::kSheet);
  // ExpressionMode writes the sentence at 0/0, so this has to stay the sheet's first child.
  MakeFigureText(world, sheet, "Sentence", 36, {kSheetTextWidth, 230}, {0, 215}, engine::TextAlign::UpperLeft,
                 true);
  // The order of creation gives the child indexes: the figure comes after the sheet to be child 1,
  // with the expression at 1/0 and the hint group at 1/1.
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  MakeFigureText(world, figure, "Expression", 42, {kSheetTextWidth, 80}, {0, 205});
  engine::SceneObject& hint = ui::MakeNode(world, figure, "Hint");
  // Both texts are made before the captions, so they take 1/1/0 and 1/1/1, where hints[0] and
  // hints[1] are written. Mixing the two loops would send the second hint into a caption.
  for (int i = 0; i < 2; ++i)
    MakeFigureText(world, hint, "HintText", 44, {300, 64}, {110, 120 - 70.0f * i}, engine::TextAlign::MiddleLeft);
  // The x of -60 - 120 is a right edge at -60 less half the width of 240. The hint texts start at
  // 110 - 150 = -40, which leaves a gap of 20.
  for (int i = 0; i < 2; ++i)
    Caption(world, hint, words.hintCaptions[i], 36, {240, 64}, {-60 - 120, 120 - 70.0f * i},
            engine::TextAlign::MiddleRight);  // six characters keep clear of the sheet's edge
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  // Made before the captions so that it is 2/0 and its text 2/0/0.
  MakeAnswerCell(world, answers, "AnswerCell", {20, kAnswerY}, {260, 110});
  Caption(world, answers, "こたえ", 44, {160, 80}, {-220, kAnswerY}, engine::TextAlign::MiddleRight);
  Caption(world, answers, words.answerUnit, 48, {140, 80}, {230, kAnswerY}, engine::TextAlign::MiddleLeft);
}

// Children 0 to 2 of an expression's panel; the hint takes two lines.
void BuildExpression(engine::Engine& world, PanelParts& parts) {
  engine::SceneObject& panel = *parts.panel;
  // The caption stands where a word problem has its sentence. These levels have no sentence list,
  // so ExpressionMode leaves 0/0 alone and the fixed words stay.
  MakeQuestionSheet(world, panel, numbers::kSheet, numbers::kCaption, "つぎの計算をしましょう。");
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  MakeFigureText(world, figure, "Expression", 48, {kSheetTextWidth, 100}, {0, 300});
  engine::SceneObject& hint = ui::MakeNode(world, figure, "Hint");
  // The hint group has this one text, so both lines must come in hints[0], separated by a line
  // break; a second element would find no child at 1/1/1.
  engine::SceneObject& text = MakeFigureText(world, hint, "HintText", 46, {kSheetTextWidth, 150}, {0, 140});
  text.GetComponent<engine::Text>()->SetLineSpacing(1.3f);
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  MakeAnswerCell(world, answers, "AnswerCell", {20, kAnswerY}, {260, 110});
  Caption(world, answers, "こたえ", 44, {160, 80}, {-220, kAnswerY}, engine::TextAlign::MiddleRight);
}

// Call this after children 0 to 2 are built: the hint must exist at 1/1 to be hidden, and the
// controls must come after them to be children 3 and 4.
void FinishPanel(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec) {
  SetScaleAt(*parts.panel, {1, 1}, 0);
  BuildControls(world, parts, spec,
                {.keysHideWithHint = true, .eraser = "EraserButton", .backSpace = "BackSpaceButton"});
}

}  // namespace

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kEasyButtons);
  // For 700 － (150 ＋ 120) the two captions name the sum 270 and the change 430.
  BuildWordProblem(world, parts, {{"合わせた代金", "おつり"}, "円"});
  FinishPanel(world, parts, kEasyButtons);
  EquipPanel<CMenu7_1ContentsSceneEasyMode, kEasyButtons>(parts);
}

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kNomalButtons);
  // For 1000 ÷ (150 ＋ 100) the captions name the price for one person, 250, and the number of
  // people, 4.
  BuildWordProblem(world, parts, {{"１人分の代金", "買える数"}, "人分"});
  FinishPanel(world, parts, kNomalButtons);
  EquipPanel<CMenu7_1ContentsSceneNomalMode, kNomalButtons>(parts);
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficultButtons);
  BuildExpression(world, parts);
  FinishPanel(world, parts, kDifficultButtons);
  EquipPanel<CMenu7_1ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

// Differs from level 3 in the button spec and the mode type alone. Both must name the same level
// at each use.
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficult1Buttons);
  BuildExpression(world, parts);
  FinishPanel(world, parts, kDifficult1Buttons);
  EquipPanel<CMenu7_1ContentsSceneDifficult1Mode, kDifficult1Buttons>(parts);
}

void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficult2Buttons);
  BuildExpression(world, parts);
  FinishPanel(world, parts, kDifficult2Buttons);
  EquipPanel<CMenu7_1ContentsSceneDifficult2Mode, kDifficult2Buttons>(parts);
}

}  // namespace drills::menu07_1
