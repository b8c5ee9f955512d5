// The panels of unit 1_1 levels 4 to 6, laid out for the 720 x 1280 portrait reference: the two
// factors in digit columns under each other with the multiplication sign and a rule, the hidden
// hint table in the same columns (three partial products, a rule, the product), the entry, and
// the keys with their backspace and eraser in the answering group.
#include <string>

#include "drills/common/drill_panel.h"
#include "drills/common/question_sheet.h"
#include "drills/numbers/menu01_1/menu01_1_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu01_1 {
namespace {

constexpr float kPitch = 64, kOnesX = 150;  // the column of cell 5 (and of the factors' ones)
constexpr int kDigitFont = 58;
constexpr float kTopY = 385, kBottomY = 318, kFirstRowY = 228, kRowPitch = 62;
constexpr TextStyle kDigit{"Digit", kDigitFont, {kPitch, 70}};

float CellX(int cell) { return kOnesX - (kHintCells - 1 - cell) * kPitch; }

// The rule across the columns at height y.
void ColumnRule(engine::Engine& world, engine::SceneObject& parent, float y) {
  MakeRule(world, parent, "Rule", {(CellX(0) + CellX(kHintCells - 1)) / 2, y}, {kHintCells * kPitch + 20, 5});
}

void BuildColumnPanel(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec) {
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, numbers::kSheet, numbers::kCaption, "ひっ算で計算しましょう。");
  engine::SceneObject& question = ui::MakeNode(world, panel, "Question");
  // 1/0: the sign and the rule under the factors.
  engine::SceneObject& signs = ui::MakeNode(world, question, "Signs");
  MakeLabel(world, signs, kDigit, "×", {CellX(2), kBottomY});
  ColumnRule(world, signs, (kBottomY + kFirstRowY) / 2);
  // 1/1: the factor rows, hundreds to ones in the last three columns.
  engine::SceneObject& factors = ui::MakeNode(world, question, "Factors");
  for (float y : {kTopY, kBottomY}) {
    engine::SceneObject& factorRow = ui::MakeNode(world, factors, "Row");
    for (int column = 0; column < 3; ++column)
      MakeLabel(world, factorRow, kDigit, "", {CellX(kHintCells - 3 + column), y});
  }
  // 1/2: the hint table, the product's row under a rule that is the table's last child.
  engine::SceneObject& table = ui::MakeNode(world, question, "Hint");
  for (int r = 0; r < 4; ++r) {
    engine::SceneObject& hintRow = ui::MakeNode(world, table, "Row");
    const float y = kFirstRowY - r * kRowPitch - (r == 3 ? 16 : 0);
    for (int cell = 0; cell < kHintCells; ++cell) MakeLabel(world, hintRow, kDigit, "", {CellX(cell), y});
  }
  ColumnRule(world, table, kFirstRowY - 2.5f * kRowPitch - 8);
  Hidden(table);
  // 2: the entry.
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  MakeAnswerCell(world, answers, "AnswerCell", {40, -90}, {340, 110});
  MakeLabel(world, answers, {"Caption", 44, {160, 80}, engine::TextAlign::MiddleRight}, "こたえ", {-220, -90});
  BuildControls(world, parts, spec,
                {.keysHideWithHint = true, .eraser = "Eraser_button", .backSpace = "BackSpace_Button"});
}

}  // namespace

void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficult1Buttons);
  BuildColumnPanel(world, parts, kDifficult1Buttons);
  EquipPanel<CMenu1_1ContentsSceneDifficult1Mode, kDifficult1Buttons>(parts);
}

void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficult2Buttons);
  BuildColumnPanel(world, parts, kDifficult2Buttons);
  EquipPanel<CMenu1_1ContentsSceneDifficult2Mode, kDifficult2Buttons>(parts);
}

void BuildDifficult3ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficult3Buttons);
  BuildColumnPanel(world, parts, kDifficult3Buttons);
  EquipPanel<CMenu1_1ContentsSceneDifficult3Mode, kDifficult3Buttons>(parts);
}

}  // namespace drills::menu01_1
