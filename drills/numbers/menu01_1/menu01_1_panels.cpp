// The panels of unit 1_1, laid out for the 720 x 1280 portrait reference.
// Levels 1 to 3: a place table of boxes (each box is also its place button) under the names of
// their places, the frame after them, and the keys with the confirm button in the answering group.
// Levels 4 to 6: the two factors in digit columns under each other with the multiplication sign
// and a rule, the hidden hint table in the same columns (three partial products, a rule, the
// product), the entry, and the keys with their backspace and eraser in the answering group.
#include <string>

#include "drills/common/drill_panel.h"
#include "drills/common/question_sheet.h"
#include "drills/numbers/menu01_1/menu01_1_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu01_1 {
namespace {

const engine::Color kShownCellColour = engine::Color::Bytes(246, 246, 240);
const engine::Color kGroupNameColour = engine::Color::Bytes(150, 90, 40);

struct RowShape {
  int boxes;
  float pitch, groupGap;  // between boxes, and extra between groups of four places
  engine::Vec2 boxSize;
  int fontSize;
};

constexpr RowShape kTwelve{12, 46, 10, {44, 64}, 40};
constexpr RowShape kSixteen{16, 35, 6, {33, 54}, 32};

constexpr float RowWidth(const RowShape& row) {
  return (row.boxes - 1) * row.pitch + (row.boxes / 4 - 1) * row.groupGap + row.boxSize.x;
}
static_assert(RowWidth(kTwelve) <= kSheetWidth - 20 && RowWidth(kSixteen) <= kSheetWidth - 20);

float ColumnX(const RowShape& row, int box) {
  const int groups = row.boxes / 4;
  return (box - (row.boxes - 1) / 2.0f) * row.pitch + (box / 4 - (groups - 1) / 2.0f) * row.groupGap;
}

// Over each box the name of its place (千, 百, 十, 一), over each group of four the group's unit.
void PlaceNames(engine::Engine& world, engine::SceneObject& parent, const RowShape& row, float y) {
  static const char* const kSmall[] = {"一", "十", "百", "千"};
  static const char* const kGroups[] = {"", "万", "億", "兆"};
  for (int box = 0; box < row.boxes; ++box)
    MakeLabel(world, parent, {"Label", 24, {row.pitch, 36}}, kSmall[(row.boxes - 1 - box) % 4], {ColumnX(row, box), y});
  for (int group = 0; group < row.boxes / 4; ++group) {
    const float x = (ColumnX(row, 4 * group) + ColumnX(row, 4 * group + 3)) / 2;
    MakeLabel(world, parent, {"Label", 28, {4 * row.pitch, 40}}, kGroups[row.boxes / 4 - 1 - group], {x, y + 38},
              kGroupNameColour);
  }
}

void SetFont(engine::SceneObject& cell, int fontSize) {
  cell.Child(0)->GetComponent<engine::Text>()->SetFontSize(fontSize);
}

// Child 2: the boxes named after their place buttons, the place names as child n, the frame.
void BuildAnswerRow(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec, const RowShape& row, float y,
                    float namesY) {
  engine::SceneObject& answers = ui::MakeNode(world, *parts.panel, "Answers");
  for (int box = 0; box < row.boxes; ++box) {
    engine::SceneObject& cell = MakeAnswerCell(world, answers, spec.selectors[static_cast<std::size_t>(box)].name,
                                               {ColumnX(row, box), y}, row.boxSize);
    SetFont(cell, row.fontSize);
    parts.buttons.push_back(&cell);
  }
  PlaceNames(world, ui::MakeNode(world, answers, "PlaceNames"), row, namesY);
  MakeFrame(world, answers, {ColumnX(row, 0), y}, row.boxSize);
}

void Finish(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec, const char* eraser) {
  BuildControls(world, parts, spec, {.keysHideWithHint = true, .eraser = eraser});
}

void BuildLargeNumberPanel(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec, const RowShape& row,
                           int textFont) {
  MakeQuestionSheet(world, *parts.panel, numbers::kSheet, numbers::kCaption, "つぎの数を数字で書きましょう。");
  engine::SceneObject& question = ui::MakeNode(world, *parts.panel, "Question");
  // Eight characters a line: each line holds one group of four places with its unit words.
  MakeLabel(world, question, Sentence("Text", textFont, {8.4f * textFont, 260}), "", {0, 290});
  BuildAnswerRow(world, parts, spec, row, 40, 100);
  Finish(world, parts, spec, nullptr);
}

}  // namespace

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kEasyButtons);
  BuildLargeNumberPanel(world, parts, kEasyButtons, kTwelve, 56);
  EquipPanel<CMenu1_1ContentsSceneEasyMode, kEasyButtons>(parts);
}

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kNomalButtons);
  BuildLargeNumberPanel(world, parts, kNomalButtons, kSixteen, 46);
  EquipPanel<CMenu1_1ContentsSceneNomalMode, kNomalButtons>(parts);
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficultButtons);
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, numbers::kSheet, numbers::kCaption, "下のますに数字を書きましょう。");
  const RowShape& row = kSixteen;
  constexpr float kShownY = 300, kCaptionY = 210, kAnswerY = 120;
  engine::SceneObject& question = ui::MakeNode(world, panel, "Question");
  // 1/0: the multiplication caption, or the division caption group with the divisor at its child 0.
  engine::SceneObject& captions = ui::MakeNode(world, question, "Captions");
  MakeLabel(world, captions, {"Label", 40, {400, 60}}, "", {0, kCaptionY});
  engine::SceneObject& division = ui::MakeNode(world, captions, "Division");
  MakeLabel(world, division, {"Divisor", 40, {100, 60}, engine::TextAlign::MiddleRight}, "", {-110, kCaptionY});
  MakeLabel(world, division, {"Rest", 40, {320, 60}, engine::TextAlign::MiddleLeft}, "分の1にした数", {100, kCaptionY});
  // 1/1: the sixteen cells of the shown number, in the columns of the boxes.
  engine::SceneObject& shown = ui::MakeNode(world, question, "Shown");
  for (int c = 0; c < row.boxes; ++c) {
    engine::SceneObject& cell =
        MakeBox(world, shown, "Cell", row.boxSize, {ColumnX(row, c), kShownY}, kShownCellColour);
    ui::MakeLabel(world, cell, "Text", "", row.fontSize, ui::kTextColour);
  }
  BuildAnswerRow(world, parts, kDifficultButtons, row, kAnswerY, kShownY + 60);
  Finish(world, parts, kDifficultButtons, "EraserButton");
  EquipPanel<CMenu1_1ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

// Levels 4 to 6.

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
