// The panels of unit 7_2, laid out for the 720 x 1280 portrait reference. The text before a blank
// is right-aligned to end at the blank's left edge and the text after it left-aligned from its
// right edge, so the equation reads as one line whatever its numbers; unnamed spacers stand before
// a blank where its child index needs them.
#include "drills/common/drill_panel.h"
#include "drills/common/question_sheet.h"
#include "drills/numbers/menu07_2/menu07_2_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu07_2 {
namespace {

constexpr float kLineY = 250, kAnswerY = -100;
// Level 1's one text before the blank takes up to 16 half-width and 3 full-width characters; the
// laws of levels 2 and 3 have up to 5 full-width ones on one side: a smaller font keeps every
// equation within the sheet.
constexpr int kOneSidedFont = 42, kTwoSidedFont = 42;
constexpr engine::Vec2 kBlankSize{100, 100};
constexpr float kGap = 8;  // between a text and the blank

// The sheet (child 0) with its caption, and the question area (child 1), empty.
engine::SceneObject& BuildSheet(engine::Engine& world, PanelParts& parts, const char* caption) {
  MakeQuestionSheet(world, *parts.panel, numbers::kSheet, numbers::kCaption, caption);
  return ui::MakeNode(world, *parts.panel, "Question");
}

// A text that ends `gap` left of x (before a blank) or starts `gap` right of it (after one).
engine::SceneObject& TextBeside(engine::Engine& world, engine::SceneObject& parent, const char* name, float x,
                                bool before, int fontSize, float width) {
  const float centre = before ? x - kGap - width / 2 : x + kGap + width / 2;
  const engine::TextAlign align = before ? engine::TextAlign::MiddleRight : engine::TextAlign::MiddleLeft;
  return MakeLabel(world, parent, {name, fontSize, {width, 100}, align}, "", {centre, kLineY});
}

// A blank at x with a text on each side.
void Around(engine::Engine& world, engine::SceneObject& parent, float x) {
  TextBeside(world, parent, "Before", x - kBlankSize.x / 2, true, kTwoSidedFont, 320);
  TextBeside(world, parent, "After", x + kBlankSize.x / 2, false, kTwoSidedFont, 220);
}

void Blank(engine::Engine& world, engine::SceneObject& parent, float x) {
  MakeAnswerCell(world, parent, "Blank", {x, kLineY}, kBlankSize)
      .GetComponent<engine::Image>()
      ->SetRaycastTarget(false);
}

void Spacers(engine::Engine& world, engine::SceneObject& parent, int count) {
  for (int i = 0; i < count; ++i) ui::MakeNode(world, parent, "Spacer");
}

void FinishPanel(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec) {
  engine::SceneObject& answers = ui::MakeNode(world, *parts.panel, "Answers");
  MakeAnswerCell(world, answers, "AnswerCell", {20, kAnswerY}, {260, 110});
  MakeLabel(world, answers, {"Caption", 44, {160, 80}, engine::TextAlign::MiddleRight}, "こたえ", {-220, kAnswerY});
  BuildControls(world, parts, spec,
                {.keysHideWithHint = true, .eraser = "EraserButton", .backSpace = "BackSpaceButton"});
}

constexpr const char* kFillCaption = "□にあてはまる数を書きましょう。";

}  // namespace

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kEasyButtons);
  engine::SceneObject& question = BuildSheet(world, parts, kFillCaption);
  // 7 × 25 ＝ 25 × □ and 34 ＋ 63 ＝ 63 ＋ □: about 370 and 390 units before the blank's left edge.
  constexpr float blankX = 190;
  TextBeside(world, question, "Equation", blankX - kBlankSize.x / 2, true, kOneSidedFont, 520);
  Spacers(world, question, 2);
  Blank(world, question, blankX);
  FinishPanel(world, parts, kEasyButtons);
  EquipPanel<CMenu7_2ContentsSceneEasyMode, kEasyButtons>(parts);
}

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kNomalButtons);
  engine::SceneObject& question = BuildSheet(world, parts, kFillCaption);
  // 24＋5＋55＝ □ ＋(5＋55): about 240 units before the blank and 200 after it.
  constexpr float blankX = 20;
  Around(world, question, blankX);
  Spacers(world, question, 2);
  Blank(world, question, blankX);
  FinishPanel(world, parts, kNomalButtons);
  EquipPanel<CMenu7_2ContentsSceneNomalMode, kNomalButtons>(parts);
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficultButtons);
  engine::SceneObject& question = BuildSheet(world, parts, kFillCaption);
  // 8×(3＋6)＝ □ ×3＋8×6 balances about the middle; 8×3＋8×6＝ □ ×(3＋6) has more before the blank.
  struct Form {
    const char* name;
    float blankX;
  };
  for (const Form& form : {Form{"Type1Form", 20}, Form{"Form", 60}}) {
    engine::SceneObject& group = ui::MakeNode(world, question, form.name);
    Around(world, group, form.blankX);
    Blank(world, group, form.blankX);
  }
  FinishPanel(world, parts, kDifficultButtons);
  EquipPanel<CMenu7_2ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficult1Buttons);
  engine::SceneObject& question = BuildSheet(world, parts, "くふうして計算しましょう。");
  MakeLabel(world, question, {"Question", 64, {kSheetTextWidth, 100}}, "", {0, kLineY});
  constexpr TextStyle kHint{.name = "Hint", .fontSize = 44, .size = {kSheetTextWidth, 150}, .lineSpacing = 1.3f};
  Hidden(MakeLabel(world, question, kHint, "", {0, 110}));
  FinishPanel(world, parts, kDifficult1Buttons);
  EquipPanel<CMenu7_2ContentsSceneDifficult1Mode, kDifficult1Buttons>(parts);
}

}  // namespace drills::menu07_2
