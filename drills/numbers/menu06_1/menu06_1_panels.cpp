// The panels of unit 6_1, laid out for the 720 x 1280 portrait reference and within the narrowest
// canvas (628 wide): the question on its sheet at the top, the level's box under it, the answer
// field, the keys.
#include "drills/common/drill_panel.h"
#include "drills/common/tick_scale.h"
#include "drills/numbers/menu06_1/menu06_1_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu06_1 {
namespace {

const engine::Color kMarkerColour = engine::Color::Bytes(230, 60, 60);
constexpr float kBoxY = 100, kAnswerY = -110;
// The box of child 1 at 1/0, with texts made by the caller.
constexpr engine::Vec2 kBoxSize{600, 220};
const engine::Color kRangeColour = engine::Color::Bytes(255, 120, 120, 150);

// Child 0: the question on its sheet.
PanelParts StartPanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec) {
  PanelParts parts = MakeModePanel(world, canvas, spec);
  MakeQuestionSheet(world, *parts.panel, {350, 270}, {Sentence("Question", 32, {560, 250})});
  return parts;
}

// A line of the box's, one font size and a half high; a wrapped one is a sentence.
TextStyle BoxLine(const char* name, int fontSize) { return {name, fontSize, {560, fontSize * 1.5f}}; }

// Child 2: the answer field (2/0, its text 2/0/0) with its caption (2/1) and, where `unit` is
// given, the unit after it (2/2); then the controls.
void FinishWithField(engine::Engine& world, PanelParts& parts, const DrillButtonSpec& spec, bool backSpace,
                     const char* unit = nullptr) {
  engine::SceneObject& answers = ui::MakeNode(world, *parts.panel, "Answers");
  MakeAnswerCell(world, answers, "AnswerBox", {30, kAnswerY}, {360, 104}, 64);
  MakeLabel(world, answers, {"AnswerLabel", 36, {120, 80}}, "こたえ", {-220, kAnswerY});
  if (unit) MakeLabel(world, answers, {"Tani", 40, {80, 80}}, unit, {255, kAnswerY});
  BuildControls(
      world, parts, spec,
      {.keysHideWithHint = true, .eraser = "EraserButton", .backSpace = backSpace ? "BackSpaceButton" : nullptr});
}

}  // namespace

// Level 1: the number line under the question, from the lower thousand at x −200 to the upper at
// x 200, ticks every hundred, and the count's marker over it; the two thousands to choose from,
// the frame and the answer mark; the check button.
void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = StartPanel(world, canvas, kEasyButtons);
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  ui::Place(figure, {0, 80});
  engine::SceneObject& line = ui::MakeNode(world, figure, "NumberLine");
  for (float x : {-200.0f, 200.0f}) MakeLabel(world, line, {"Label", 30, {160, 44}}, "", {x, -24});
  MakeTickedLine(world, line,
                 {.y = 20, .length = 460, .first = -200, .pitch = 40, .marks = 11, .heights = {40, 20, 20}});
  engine::SceneObject& marker = ui::MakeNode(world, figure, "Marker");
  MakeLabel(world, marker, {"Label", 30, {160, 44}}, "", {0, 48}, kMarkerColour);
  MakeRule(world, marker, "Pin", {0, 0}, {6, 50}, kMarkerColour);
  Hidden(line);
  Hidden(marker);

  engine::SceneObject& choices = ui::MakeNode(world, *parts.panel, "Choices");
  constexpr float kChoicesY = -100;
  constexpr engine::Vec2 kCard{240, 100};
  for (const CellSelector& s : kEasyButtons.selectors)
    parts.buttons.push_back(&MakeChoice(world, choices, s.name, "", 44, {-150.0f + 300 * s.cell, kChoicesY}, kCard));
  MakeFrame(world, choices, {-150, kChoicesY}, {0, 0});
  engine::SceneObject& mark = ui::MakePicture(world, choices, "Mark", {180, 180}, {1, 1, 1, 0}, "Object/circle");
  mark.SetLocalPosition({0, 100, 0});
  BuildCheckButton(world, parts, kEasyButtons);
  EquipPanel<CMenu6_1ContentsSceneEasyMode, kEasyButtons>(parts);
}

// Level 2: the hint box shows the measure with its deciding digit, the rule and the answer.
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = StartPanel(world, canvas, kNomalButtons);
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  engine::SceneObject& hint = MakeSheet(world, figure, "Hint", kBoxSize, {0, kBoxY});
  MakeLabel(world, hint, BoxLine("Measure", 56), "", {0, 62});
  MakeLabel(world, hint, Sentence("Rule", 26, {560, 90}), "", {0, -8});
  MakeLabel(world, hint, BoxLine("Answer", 48), "", {0, -72});
  Hidden(hint);
  FinishWithField(world, parts, kNomalButtons, false, "");
  EquipPanel<CMenu6_1ContentsSceneNomalMode, kNomalButtons>(parts);
}

// Level 3: the data box, always shown, with the prefecture and its population.
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = StartPanel(world, canvas, kDifficultButtons);
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  engine::SceneObject& data = MakeSheet(world, figure, "Data", kBoxSize, {0, kBoxY});
  MakeLabel(world, data, BoxLine("Name", 40), "", {0, 45});
  MakeLabel(world, data, BoxLine("Population", 64), "", {0, -35});
  FinishWithField(world, parts, kDifficultButtons, true);
  EquipPanel<CMenu6_1ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

// Level 4: the number line from X − 5 (x −200) to X + 5 (x 200) and the range bar over X − 5 to
// X + 4; two boxes, the frame on the first.
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = StartPanel(world, canvas, kDifficult1Buttons);
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  engine::SceneObject& line = MakeSheet(world, figure, "NumberLine", kBoxSize, {0, kBoxY});
  MakeLabel(world, line, BoxLine("Caption", 36), "", {0, 70});
  for (int i = 0; i < 3; ++i) MakeLabel(world, line, {"Label", 36, {120, 50}}, "", {-200.0f + 200 * i, -60});
  MakeTickedLine(world, line,
                 {.y = -10, .length = 500, .first = -200, .pitch = 40, .marks = 11, .heights = {36, 36, 18}});
  engine::SceneObject& range = MakeRule(world, figure, "Range", {-200, kBoxY + 14}, {360, 20}, kRangeColour);
  range.SetPivot({0, 0.5f});
  Hidden(line);
  Hidden(range);

  engine::SceneObject& answers = ui::MakeNode(world, *parts.panel, "Answers");
  constexpr engine::Vec2 kBox{200, 104};
  for (const CellSelector& s : kDifficult1Buttons.selectors)
    parts.buttons.push_back(&MakeAnswerCell(world, answers, s.name, {-150.0f + 300 * s.cell, kAnswerY}, kBox, 64));
  MakeFrame(world, answers, {-150, kAnswerY}, kBox);
  MakeLabel(world, answers, {"Kara", 48, {80, 80}}, "～", {0, kAnswerY});
  for (int i = 0; i < 2; ++i)
    MakeLabel(world, answers, {"Caption", 28, {260, 40}}, i == 0 ? "いちばん小さい数" : "いちばん大きい数",
              {-150.0f + 300 * i, kAnswerY + 74});
  BuildControls(world, parts, kDifficult1Buttons, {.keysHideWithHint = true, .eraser = "EraserButton"});
  EquipPanel<CMenu6_1ContentsSceneDifficult1Mode, kDifficult1Buttons>(parts);
}

namespace {

// Levels 5 and 6: the number box, always shown.
template <class Mode, const DrillButtonSpec& kButtons>
void BuildPlaceRoundingPanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = StartPanel(world, canvas, kButtons);
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  engine::SceneObject& box = MakeSheet(world, figure, "Number", kBoxSize, {0, kBoxY});
  MakeLabel(world, box, BoxLine("Caption", 40), "", {0, 50});
  MakeLabel(world, box, BoxLine("Number", 72), "", {0, -35});
  FinishWithField(world, parts, kButtons, true);
  EquipPanel<Mode, kButtons>(parts);
}

}  // namespace

void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  BuildPlaceRoundingPanel<CMenu6_1ContentsSceneDifficult2Mode, kDifficult2Buttons>(world, canvas);
}

void BuildDifficult3ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  BuildPlaceRoundingPanel<CMenu6_1ContentsSceneDifficult3Mode, kDifficult3Buttons>(world, canvas);
}

// Level 7: the hint box with the place and kind of rounding and the rounded prices.
void BuildDifficult4ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = StartPanel(world, canvas, kDifficult4Buttons);
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  engine::SceneObject& hint = MakeSheet(world, figure, "Hint", kBoxSize, {0, kBoxY});
  MakeLabel(world, hint, BoxLine("Rounding", 40), "", {0, 45});
  MakeLabel(world, hint, BoxLine("Prices", 56), "", {0, -35});
  Hidden(hint);
  FinishWithField(world, parts, kDifficult4Buttons, true, "円");
  EquipPanel<CMenu6_1ContentsSceneDifficult4Mode, kDifficult4Buttons>(parts);
}

// Level 8: the data box, always shown, and the hint line under the calculation.
void BuildDifficult5ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = StartPanel(world, canvas, kDifficult5Buttons);
  engine::SceneObject& figure = ui::MakeNode(world, *parts.panel, "Figure");
  engine::SceneObject& data = MakeSheet(world, figure, "Data", kBoxSize, {0, kBoxY});
  MakeLabel(world, data, BoxLine("Rounding", 40), "", {0, 62});
  MakeLabel(world, data, BoxLine("Calculation", 52), "", {0, 0});
  Hidden(MakeLabel(world, figure, {"HintLine", 44, {560, 66}}, "", {0, kBoxY - 68}));
  FinishWithField(world, parts, kDifficult5Buttons, true);
  EquipPanel<CMenu6_1ContentsSceneDifficult5Mode, kDifficult5Buttons>(parts);
}

}  // namespace drills::menu06_1
