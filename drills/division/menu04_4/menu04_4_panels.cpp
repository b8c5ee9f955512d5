// The panels of unit 4_4. The keys stand apart from the confirm button (child 3), so they still
// type while the hint shows.
#include "drills/common/drill_panel.h"
#include "drills/division/menu04_4/menu04_4_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu04_4 {
namespace {

constexpr float kAnswersY = 190;
constexpr engine::Vec2 kDigitCell{88, 96};
const engine::Color kTapeColour = engine::Color::Bytes(150, 200, 240);
const engine::Color kSegmentColour = engine::Color::Bytes(255, 190, 90);
const engine::Color kMarkerColour = engine::Color::Bytes(230, 60, 60);

// The diagram: 0 the larger amount over the tape's span, 1 the base segment growing rightwards
// from the tape's left end, 2 the whole tape, 3 the marker over the segment's end, 4 the equation.
void BuildTape(engine::Engine& world, engine::SceneObject& hint) {
  engine::SceneObject& tape = ui::MakeNode(world, hint, "Tape");
  // WriteQuestion in times_as_large_mode.cpp moves the marker to its own copy of this height,
  // kMarkerY, and assumes a tape 500 wide starting at -250. Change the numbers in both files
  // together, or the marker and segment leave the tape.
  constexpr float kTapeY = 107.4f, kSpanY = kTapeY + 42;
  engine::SceneObject& whole = ui::MakeNode(world, tape, "Whole");
  ui::Place(whole, {0, kSpanY});
  MakeLabel(world, whole, {"Text", 44, {300, 60}}, "", {0, 28});
  MakeRule(world, whole, "Span", {0, 0}, {500, 3});
  for (float x : {-250.0f, 250.0f}) MakeRule(world, whole, "End", {x, -8}, {3, 18});
  engine::SceneObject& segment = MakeRule(world, tape, "Base", {-250, kTapeY - 62}, {100, 50}, kSegmentColour);
  // With the pivot on the left edge, x stays at -250 when WriteQuestion sets the width. For a
  // multiple of 4 the width is 500 / 4 = 125, so the segment ends at -125, where the marker is
  // put. The width of 100 and the marker's -150 given here last only until the first question is
  // written.
  segment.SetPivot({0, 0.5f});
  ui::MakeLabel(world, segment, "Text", "", 36, ui::kTextColour);
  MakeRule(world, tape, "WholeTape", {0, kTapeY}, {500, 50}, kTapeColour);
  MakeRule(world, tape, "Marker", {-150, kTapeY}, {6, 76}, kMarkerColour);
  MakeLabel(world, tape, {"Equation", 52, {560, 80}}, "", {0, -50});
}

// Levels 1 and 2: the sentence at the top of the sheet, the cells under it, the tape below.
PanelParts BuildTapePanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec) {
  // TimesAsLargeMode finds everything by child index, so the order of creation is part of the
  // contract: the sheet with its sentence comes first, then Figure with the hint as its first
  // child, then Answers, then the controls. A node inserted between them would send texts to the
  // wrong object.
  PanelParts parts = MakeModePanel(world, canvas, spec);
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, kDrillSheet, {Sentence("Question", 36, {kSheetTextWidth, 220}), {0, 215}});
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  engine::SceneObject& hint = ui::MakeNode(world, figure, "Hint");
  ui::Place(hint, {0, -80});
  BuildTape(world, hint);
  Hidden(hint);
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  // Level 1's button table names no selectors, which picks the single cell with a fixed "倍" after
  // it. Level 2's table names two, which picks the tens and ones cells.
  if (spec.selectors.empty()) {
    MakeAnswerCell(world, answers, "AnswerCell", {-20, kAnswersY}, kDigitCell, 72);
    MakeLabel(world, answers, {"Bai", 40, {80, 80}, engine::TextAlign::MiddleLeft}, "倍", {64, kAnswersY});
  } else {
    // The cell number sets the place: cell 0 stands at -60 and cell 1 at -60 + 94 = 34, leaving 6
    // between cells 88 wide. The table must list the tens cell first, because its order also gives
    // the child indices.
    for (const CellSelector& s : spec.selectors)
      parts.buttons.push_back(
          &MakeAnswerCell(world, answers, s.name, {-60 + 94.0f * s.cell, kAnswersY}, kDigitCell, 72));
    MakeFrame(world, answers, {-60, kAnswersY}, kDigitCell);
    // Stays the fourth child, after two cells and the frame, since WriteQuestion writes the
    // template's unit word to 2/3. It starts empty because the unit changes with the template.
    MakeLabel(world, answers, {"Tani", 40, {120, 80}, engine::TextAlign::MiddleLeft}, "", {140, kAnswersY});
  }
  BuildControls(world, parts, spec, {.keysHideWithHint = false});
  return parts;
}

// Levels 3 and 4: the division and its entry on one line; under the dividend the two parts, and
// right of them their divisions and the sum, right-aligned so the digits keep their columns.
PanelParts BuildMentalPanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec) {
  constexpr float kQuestionY = 390, kUpperY = 252, kLowerY = 166, kSumY = 64, kLinesRight = 290;
  constexpr float kStemX = -228;
  PanelParts parts = MakeModePanel(world, canvas, spec);
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, kDrillSheet);
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  MakeLabel(world, figure, {"Question", 72, {360, 100}, engine::TextAlign::MiddleRight}, "", {-170, kQuestionY});
  engine::SceneObject& hint = ui::MakeNode(world, figure, "Hint");
  // The parts node has to be the hint's first child, with the upper part before the lower:
  // WriteQuestion writes them at 0/0 and 0/1 and the three lines after them at 1, 2 and 3.
  engine::SceneObject& split = ui::MakeNode(world, hint, "Parts");
  for (auto [name, y] : {std::pair{"Upper", kUpperY}, std::pair{"Lower", kLowerY}})
    MakeLabel(world, split, {name, 48, {150, 70}, engine::TextAlign::MiddleLeft}, "", {kStemX + 32 + 75, y});
  // The stem runs from 390 - 45 = 345, just under the question, down to the lower part at 166, so
  // it is 179 high and centred on 255.5. Each branch starts at the stem's x and ends 8 short of
  // its number.
  MakeRule(world, split, "Stem", {kStemX, (kQuestionY - 45 + kLowerY) / 2}, {4, kQuestionY - 45 - kLowerY});
  for (float y : {kUpperY, kLowerY}) MakeRule(world, split, "Branch", {kStemX + 12, y}, {24, 4});
  // Labels 400 wide centred on 290 - 200 = 90 all end at x 290, whatever the length of their text.
  for (auto [name, y] :
       {std::pair{"UpperDivision", kUpperY}, std::pair{"LowerDivision", kLowerY}, std::pair{"Sum", kSumY}})
    MakeLabel(world, hint, {name, 52, {400, 80}, engine::TextAlign::MiddleRight}, "", {kLinesRight - 200, y});
  // Added after the three lines so that their indices stay as they are. It spans -60 to 290,
  // halfway between the lower division and the sum.
  MakeRule(world, hint, "Rule", {kLinesRight - 175, (kLowerY + kSumY) / 2}, {350, 4});
  Hidden(hint);
  // Comes after the hint, which SetHintShown expects as Figure's second child.
  MakeLabel(world, figure, {"Equals", 72, {60, 100}}, "＝", {46, kQuestionY});
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  MakeAnswerCell(world, answers, "AnswerCell", {188, kQuestionY}, {200, 110}, 64);
  BuildControls(world, parts, spec, {.keysHideWithHint = false, .eraser = "EraserButton"});
  return parts;
}

}  // namespace

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu4_4ContentsSceneEasyMode, kEasyButtons>(BuildTapePanel(world, canvas, kEasyButtons));
}

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu4_4ContentsSceneNomalMode, kNomalButtons>(BuildTapePanel(world, canvas, kNomalButtons));
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu4_4ContentsSceneDifficultMode, kDifficultButtons>(BuildMentalPanel(world, canvas, kDifficultButtons));
}

void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  EquipPanel<CMenu4_4ContentsSceneDifficult1Mode, kDifficult1Buttons>(
      BuildMentalPanel(world, canvas, kDifficult1Buttons));
}

}  // namespace drills::menu04_4
