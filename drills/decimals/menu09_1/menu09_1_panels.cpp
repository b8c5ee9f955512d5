// The panels of unit 9_1: the sheet (child 0) with the wording the code does not write, the
// question and its hint (child 1), and the chapter-9 answering part (children 2 to 5).
#include <string>

#include "drills/common/chapter9_panel.h"
#include "drills/common/tick_scale.h"
#include "drills/decimals/menu09_1/hundredths_count_mode.h"
#include "drills/decimals/menu09_1/kilogram_mode.h"
#include "drills/decimals/menu09_1/litre_counts_mode.h"
#include "drills/decimals/menu09_1/measures.h"
#include "drills/decimals/menu09_1/menu09_1_levels.h"
#include "drills/decimals/menu09_1/number_line_mode.h"
#include "drills/decimals/menu09_1/place_counts_mode.h"
#include "shell/ui_kit.h"

namespace drills::menu09_1 {
namespace {

const engine::Color kPointerColour = engine::Color::Bytes(230, 60, 50);
// The shared height of all the measures, single or paired, in the hint pictures.
constexpr float kMeasuresY = 110;

// What the builders pass from StartPanel to FinishPanel; the pointers refer to objects in the
// scene and own nothing.
struct Panel {
  PanelParts parts;
  engine::SceneObject* sheet;
  engine::SceneObject* figure;
};

// The figure is made before the answering part, because the modes look for the figure at child 1
// and the answering part takes children 2 to 5. Every builder therefore starts here and ends with
// FinishPanel.
Panel StartPanel(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec) {
  Panel p{MakeChapterNinePanel(world, canvas, spec), nullptr, nullptr};
  p.sheet = p.parts.panel->Child(0);
  p.figure = &ui::MakeNode(world, *p.parts.panel, "Figure");
  return p;
}

// A line of the scene's own wording on the sheet, at a height of the panel.
void Wording(engine::Engine& world, Panel& p, const char* text, float y, int font = 44) {
  // The label hangs on the sheet, so the sheet's own height is taken off to turn a panel height
  // into a local one. Being outside the figure, it does not shift the child indexes the modes use
  // there.
  MakeLabel(world, *p.sheet, {"Wording", font, {560, 70}}, text, {0, y - kChapterNineSheetY});
}

// The mode and its buttons are template arguments, so each builder must name the same spec here as
// in StartPanel. `point` is false for a level whose answer is a count.
template <class Mode, const DrillButtonSpec& kButtons>
void FinishPanel(engine::Engine& world, Panel& p, bool point = true) {
  BuildChapterNineAnswering(world, p.parts, kButtons, point);
  EquipPanel<Mode, kButtons>(p.parts);
}

// The line from -250 to 250 with a mark every 50 (every hundredth), longer at the ends and the
// middle; the end labels under it and the pointer above it.
void BuildNumberLine(engine::Engine& world, engine::SceneObject& figure) {
  engine::SceneObject& line = ui::MakeNode(world, figure, "NumberLine");
  ui::Place(line, {0, 250});
  // The labels and the pointer come before the line and its marks, because the mode reads them as
  // children 0, 1 and 2.
  MakeLabel(world, line, {"LeftLabel", 48, {100, 60}}, "", {-250, -70});
  MakeLabel(world, line, {"RightLabel", 48, {100, 60}}, "", {250, -70});
  MakeLabel(world, line, {"Pointer", 56, {70, 70}}, "▼", {-250, 62}, kPointerColour);
  // Mark i stands at -250 + 50 * i, so mark 10 is at 250; the line, 540 long, runs 20 past the
  // outer marks on both sides.
  MakeTickedLine(world, line,
                 {.y = 0,
                  .length = 540,
                  .thickness = 5,
                  .first = -250,
                  .pitch = 50,
                  .marks = 11,
                  .markWidth = 4,
                  .heights = {56, 40, 26},
                  .markName = "Mark",
                  .standing = true});
}

}  // namespace

// The question must be the figure's child 0 and the pictures child 1; inside the pictures the
// single measure is child 0 and the pair child 1. The mode shows one of the two by scale.
void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  Panel p = StartPanel(world, canvas, kEasyButtons);
  MakeLabel(world, *p.figure, Sentence("Question", 44, {560, 170}), "", {0, 370});
  engine::SceneObject& pictures = ui::MakeNode(world, *p.figure, "HintPictures");
  MakeMeasure(world, pictures, "Litre", "1L", {0, kMeasuresY});
  engine::SceneObject& pair = ui::MakeNode(world, pictures, "Pair");
  MakeMeasure(world, pair, "Litre", "1L", {-110, kMeasuresY});
  MakeMeasure(world, pair, "Tenth", "0.1L", {110, kMeasuresY});
  // The whole group starts hidden; SetHintShown gives it scale 1, apart from the scales that
  // choose the picture inside it.
  Hidden(pictures);
  FinishPanel<CMenu9_1ContentsSceneEasyMode, kEasyButtons>(world, p);
}

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  Panel p = StartPanel(world, canvas, kNomalButtons);
  Wording(world, p, "は、0.01Lの何こ分ですか。", 310, 40);
  MakeLabel(world, *p.figure, {"Amount", 80, {400, 110}}, "", {0, 400});
  engine::SceneObject& pictures = ui::MakeNode(world, *p.figure, "HintPictures");
  MakeMeasure(world, pictures, "Tenth", "0.1L", {0, kMeasuresY});
  // The second measure never moves; the mode shifts the first from x 0 to -124.3 when both are
  // shown.
  MakeMeasure(world, pictures, "Tenth", "0.1L", {124.3f, kMeasuresY});
  Hidden(pictures);
  FinishPanel<CMenu9_1ContentsSceneNomalMode, kNomalButtons>(world, p, false);
}

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  Panel p = StartPanel(world, canvas, kDifficultButtons);
  Wording(world, p, "▼のさしている数を書きましょう。", 420, 34);
  BuildNumberLine(world, *p.figure);
  // Made after the number line, so that it is child 1 of the figure, where SetHintShown looks.
  Hidden(MakeLabel(world, *p.figure, {"Hint", 40, {600, 60}}, "1めもりは 0.01 です。", {0, 90}));
  FinishPanel<CMenu9_1ContentsSceneDifficultMode, kDifficultButtons>(world, p);
}

void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  Panel p = StartPanel(world, canvas, kDifficult1Buttons);
  // This question is the sheet's child 0, written by the mode at 0/0, and its y is already local
  // to the sheet. The hint is thus the figure's first child, not its second as in the levels
  // before.
  MakeLabel(world, *p.sheet, Sentence("Question", 40, {560, 170}), "", {0, 232});
  engine::SceneObject& hint = ui::MakeNode(world, *p.figure, "Hint");
  // The list comes first and the column second: the mode writes them by these indexes.
  MakeLabel(world, hint, {"List", 36, {260, 280}, engine::TextAlign::MiddleLeft, false, 1.1f}, "", {-150, 140});
  MakeLabel(world, hint, {"Column", 48, {300, 290}, engine::TextAlign::MiddleLeft, false, 0.85f}, "", {140, 140});
  Hidden(hint);
  FinishPanel<CMenu9_1ContentsSceneDifficult1Mode, kDifficult1Buttons>(world, p);
}

void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  Panel p = StartPanel(world, canvas, kDifficult2Buttons);
  Wording(world, p, "は何kgですか。", 290);
  // The amount is the figure's only child, as this level's mode shows no hint.
  MakeLabel(world, *p.figure, {"Amount", 80, {600, 110}}, "", {0, 390});
  FinishPanel<CMenu9_1ContentsSceneDifficult2Mode, kDifficult2Buttons>(world, p);
}

}  // namespace drills::menu09_1
