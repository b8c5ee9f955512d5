// The panels of unit 13_1 levels 4 to 6: the question and the cells in one row, the hint figure
// under it.
#include "drills/common/fraction_panel.h"
#include "drills/common/fraction_texts.h"
#include "drills/common/scale_figure_parts.h"
#include "drills/common/tick_scale.h"
#include "drills/fractions/menu13_1/improper_fraction_modes.h"
#include "shell/ui_kit.h"

namespace drills::menu13_1 {
namespace {

// The numbers are cell indices and must agree with AnswerText: 0 whole number, 1 denominator, 2
// numerator. The names are the ones given to MakeSelectorCell below.
constexpr CellSelector kMixedSelectors[] = {{"TaiAnswer", 0}, {"BunmoAnswer", 1}, {"BunsiAnswer", 2}};
// Cell 0 is the denominator and cell 1 the numerator, the order in which AnswerText answers for
// level 6.
constexpr CellSelector kImproperSelectors[] = {{"BunmoAnswer", 0}, {"BunsiAnswer", 1}};
constexpr float kRowY = 240, kFigureY = -10;
// Wider than it is high, as level 6's numerator can have two digits (up to 44).
constexpr engine::Vec2 kWideCell{110, 96};

// 1/0: the scale of whole units, hidden until the hint.
void BuildHintFigure(engine::Engine& world, engine::SceneObject& question, bool fullBar) {
  // DrawFigure reaches into this tree by child index, so the order of creation is fixed: the bar
  // is child 0, the labels 1 and the ticks 2.
  engine::SceneObject& figure = MakeScaleFigure(world, question, "HintFigure", {0, kFigureY});
  // The mode sets no bar width in level 4, so the bar gets its full length here once and for all.
  if (fullBar) figure.Child(0)->SetSizeDelta({kScaleLength, kBarHeight});
  engine::SceneObject& labels = MakeScaleLayer(world, figure, "Labels");
  MakeScaleText(world, ui::MakeNode(world, labels, "Start"), "Text", "0", 32, {kScaleLeft, kTickY - 70});
  // Two empty nodes hold indices 1 and 2, so that "End" becomes child 3, where DrawFigure writes
  // the number of units, and the unit label child 4.
  ui::MakeNode(world, labels, "Free");
  ui::MakeNode(world, labels, "Free");
  MakeScaleText(world, ui::MakeNode(world, labels, "End"), "Text", "", 32, {-kScaleLeft, kTickY - 70});
  // The template for the label of each unit. Its height of 238 is the one DrawFigure passes to
  // LayUnitLabels; change both together.
  engine::SceneObject& unit = MakeScaleText(world, labels, "UnitLabel", "", 30, {0, 238});
  MakeFractionBar(world, unit, 34, {0, 0}).SetSizeDelta({34, 3});
  engine::SceneObject& ticks = MakeScaleLayer(world, figure, "Ticks");
  // The tick is a bare node with the mark as its child 0, because DrawFigure scales the mark
  // through that index.
  engine::SceneObject& tick = ui::MakeNode(world, ticks, "Tick");
  MakeTickMark(world, tick, "Mark", 100);
  MakeTapeOutline(world, figure);
  Hidden(figure);
}

// Children 0 and 1 of the panel, with 1/0 the hint figure and 1/1 the question.
PanelParts BuildQuestion(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec,
                         const char* sentence, ImproperTask task) {
  // The panel's children are addressed by position: the figure node has to follow directly on what
  // MakeFractionPanel makes, and the callers add the answers after it as child 2.
  PanelParts parts = MakeFractionPanel(world, canvas, spec, sentence);
  engine::SceneObject& question = ui::MakeNode(world, *parts.panel, "Figure");
  BuildHintFigure(world, question, task == ImproperTask::WholeNumber);
  // Only level 6 asks for a whole part beside the fraction; WriteQuestion fills it at 1/1/0.
  MakeFractionText(world, question, "Question", 64, {-150, kRowY}, task == ImproperTask::ToImproperFraction);
  MakeUnitText(world, question, "＝", {-40, kRowY});
  return parts;
}

}  // namespace

const ImproperFractionLevel kDifficult1Level = {ImproperTask::WholeNumber};
const ImproperFractionLevel kDifficult2Level = {ImproperTask::ToMixedNumber};
const ImproperFractionLevel kDifficult3Level = {ImproperTask::ToImproperFraction};

// One cell needs no selectors, but this level has the eraser, which the next two leave out.
const DrillButtonSpec kDifficult1Buttons =
    LevelButtons({13, 1, 4}, {.editingKeys = kEraser_Button, .confirmRestsUnderHint = true});
const DrillButtonSpec kDifficult2Buttons =
    LevelButtons({13, 1, 5}, {.selectors = kMixedSelectors, .confirmRestsUnderHint = true});
const DrillButtonSpec kDifficult3Buttons =
    LevelButtons({13, 1, 6}, {.selectors = kImproperSelectors, .confirmRestsUnderHint = true});

// Question, answers and controls are built in this order because the mode finds them as children
// 1, 2 and 3 onwards. EquipPanel comes last, when parts is complete.
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts =
      BuildQuestion(world, canvas, kDifficult1Buttons, "仮分数を整数になおしましょう。", ImproperTask::WholeNumber);
  engine::SceneObject& answers = ui::MakeNode(world, *parts.panel, "Answers");
  MakeAnswerCell(world, answers, "AnswerCell", {60, kRowY}, kFractionCellSize);
  BuildFractionControls(world, parts, kDifficult1Buttons);
  EquipPanel<CMenu13_1ContentsSceneDifficult1Mode, kDifficult1Buttons>(parts);
}

// The cells are made in the order of their indices, whole number, denominator, numerator, although
// the numerator stands above the denominator on screen.
void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts =
      BuildQuestion(world, canvas, kDifficult2Buttons, "仮分数を帯分数になおしましょう。", ImproperTask::ToMixedNumber);
  engine::SceneObject& answers = ui::MakeNode(world, *parts.panel, "Answers");
  constexpr float kWholeX = 60, kFractionX = 156;
  MakeSelectorCell(world, answers, parts, "TaiAnswer", {kWholeX, kRowY});
  MakeSelectorCell(world, answers, parts, "BunmoAnswer", {kFractionX, kRowY - kFractionCellRise});
  MakeSelectorCell(world, answers, parts, "BunsiAnswer", {kFractionX, kRowY + kFractionCellRise});
  // The frame starts on the whole number, the cell that entry begins with, and comes after the
  // three cells so that their child indices stay 0 to 2.
  MakeFrame(world, answers, {kWholeX, kRowY}, kFractionCellSize);
  MakeFractionBar(world, answers, kFractionCellSize.x + 10, {kFractionX, kRowY});
  BuildFractionControls(world, parts, kDifficult2Buttons);
  EquipPanel<CMenu13_1ContentsSceneDifficult2Mode, kDifficult2Buttons>(parts);
}

// Built like level 5 with two wide cells. The denominator is made first and sits below the bar, at
// kRowY - kFractionCellRise.
void BuildDifficult3ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = BuildQuestion(world, canvas, kDifficult3Buttons, "帯分数を仮分数になおしましょう。",
                                   ImproperTask::ToImproperFraction);
  engine::SceneObject& answers = ui::MakeNode(world, *parts.panel, "Answers");
  constexpr float kFractionX = 80;
  MakeSelectorCell(world, answers, parts, "BunmoAnswer", {kFractionX, kRowY - kFractionCellRise}, kWideCell);
  MakeSelectorCell(world, answers, parts, "BunsiAnswer", {kFractionX, kRowY + kFractionCellRise}, kWideCell);
  // The frame takes the size of the wide cells and starts on the denominator, cell 0.
  MakeFrame(world, answers, {kFractionX, kRowY - kFractionCellRise}, kWideCell);
  MakeFractionBar(world, answers, kWideCell.x + 10, {kFractionX, kRowY});
  BuildFractionControls(world, parts, kDifficult3Buttons);
  EquipPanel<CMenu13_1ContentsSceneDifficult3Mode, kDifficult3Buttons>(parts);
}

}  // namespace drills::menu13_1
