// The panels of unit 1_1 levels 1 to 3, laid out for the 720 x 1280 portrait reference: a place
// table of boxes (each box is also its place button) under the names of their places, the frame
// after them, and the keys with the confirm button in the answering group.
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

}  // namespace drills::menu01_1
