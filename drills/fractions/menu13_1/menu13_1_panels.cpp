// The panels of unit 13_1: the fraction panel with the level's figure and its cells (levels 1, 2 and
// 4 to 6) or its three choices (level 3). Levels 4 to 6 put the question and the cells in one row,
// the hint figure under it.
#include "drills/common/drill_panel.h"
#include "drills/common/fraction_panel.h"
#include "drills/common/fraction_texts.h"
#include "drills/common/scale_figure_parts.h"
#include "drills/common/tick_scale.h"
#include "drills/fractions/menu13_1/menu13_1_levels.h"
#include "shell/ui_kit.h"

namespace drills::menu13_1 {

// Level 1.

namespace {

// Heights of the tape and of the middle of the answer fraction; the two cells lie
// kFractionCellRise above and below the latter.
constexpr float kTapeY = 250, kCellsY = 20;

}  // namespace

// The figure, the answers and the controls are added in that order, since a mode addresses the
// panel's children by index. The cells register themselves in parts, which is why parts is handed
// to MakeSelectorCell and only then to EquipPanel.
void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeFractionPanel(world, canvas, kEasyButtons,
                                       "1mのテープを同じ長さに分けました。\n色をぬった部分の長さは何mですか。");
  engine::SceneObject& panel = *parts.panel;

  // 1/0: the tape, its labels (0/0 "0", 1 "1m", 3/0 the number of parts) and its ticks.
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  // The tape brings its bar as child 0; the labels and ticks added next become 1 and 2.
  engine::SceneObject& tape = MakeScaleFigure(world, figure, "Tape", {0, kTapeY});
  engine::SceneObject& labels = MakeScaleLayer(world, tape, "Labels");
  MakeScaleText(world, ui::MakeNode(world, labels, "Start"), "Text", "0", 34, {kScaleLeft, kTickY - 70});
  // Over the tape's right end, ending with it.
  MakeScaleText(world, labels, "Metre", "1m", 34, {-kScaleLeft - 16, kTickY + 70});
  // Keeps index 2 occupied so that "End", with the number of parts, is child 3.
  ui::MakeNode(world, labels, "Free");
  MakeScaleText(world, ui::MakeNode(world, labels, "End"), "Text", "", 34, {-kScaleLeft, kTickY - 70});
  engine::SceneObject& ticks = MakeScaleLayer(world, tape, "Ticks");
  // The label is a child of the tick, placed relative to it, so it goes wherever the tick is put.
  MakeScaleText(world, MakeTickMark(world, ticks, "Tick", 70), "Label", "1", 34, {0, -70});
  MakeTapeOutline(world, tape);

  // 2: the numerator and denominator cells, the frame on the denominator, the fraction bar.
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  // The numerator is above the bar and the denominator below it, the same distance from kCellsY.
  const engine::Vec2 numerator{0, kCellsY + kFractionCellRise}, denominator{0, kCellsY - kFractionCellRise};
  MakeSelectorCell(world, answers, parts, "Bunshi", numerator);
  MakeSelectorCell(world, answers, parts, "Bunmo", denominator);
  // The frame starts on the denominator, which is cell 1 here, not on the first cell made.
  MakeFrame(world, answers, denominator, kFractionCellSize);
  MakeFractionBar(world, answers, kFractionCellSize.x + 10, {0, kCellsY});
  MakeUnitText(world, answers, "m", {80, kCellsY});

  BuildFractionControls(world, parts, kEasyButtons);
  EquipPanel<CMenu13_1ContentsSceneEasyMode, kEasyButtons>(parts);
}

// Level 2.

namespace {

// The scale and the answer row of level 2; the row lies lower than level 1's.
constexpr float kScaleY = 250, kAnswersY = -30;
constexpr int kLabelFont = 26;

// The template tick: a mark, its label with a fraction line, and the whole-unit mark.
void BuildTemplateTick(engine::Engine& world, engine::SceneObject& ticks) {
  // Everything belonging to a tick hangs under this one node: the label carries its own fraction
  // line, and the whole-unit mark lies over the plain one, 8 wide and 76 high.
  engine::SceneObject& tick = MakeTickMark(world, ticks, "Tick", 76);
  engine::SceneObject& label = MakeScaleText(world, tick, "Label", "", kLabelFont, {0, -78});
  // MakeFractionBar's own size is replaced by a thin line of 26 x 3, to suit the small label font.
  MakeFractionBar(world, label, 26, {0, 0}).SetSizeDelta({26, 3});
  MakeRule(world, tick, "WholeMark", {0, 0}, {8, 76});
}

}  // namespace

// Follows level 1's order of children. The row reads as an equation: the bar's length as an
// improper fraction in metres, the equals sign, then the mixed number to be filled in.
void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts =
      MakeFractionPanel(world, canvas, kNomalButtons, "色をぬった部分の長さは何mですか。\n帯分数で書きましょう。");
  engine::SceneObject& panel = *parts.panel;

  // 1/0: the scale, its labels (0/0 "0", 3 "1 が □ こ", 4 the "1m" over a whole unit) and its ticks.
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  engine::SceneObject& scale = MakeScaleFigure(world, figure, "Scale", {0, kScaleY});
  engine::SceneObject& labels = MakeScaleLayer(world, scale, "Labels");
  MakeScaleText(world, ui::MakeNode(world, labels, "Start"), "Text", "0", 30, {kScaleLeft, kTickY - 78});
  // Empty nodes at 1 and 2 keep the count at index 3 and the unit label at 4.
  ui::MakeNode(world, labels, "Free");
  ui::MakeNode(world, labels, "Free");
  engine::SceneObject& count = ui::MakeNode(world, labels, "WholeUnits");
  ui::Place(count, {-190, kTickY - 150});
  // The words around the count show with it, at the hint.
  engine::SceneObject& number = MakeScaleText(world, count, "Text", "", 34, {0, 0});
  MakeScaleText(world, number, "Head", "1 が", 30, {-60, 0});
  MakeScaleText(world, number, "Tail", "こ", 30, {45, 0});
  // Comes fifth, at index 4 of the labels.
  MakeScaleText(world, labels, "UnitLabel", "1m", 28, {0, 210.7f});
  engine::SceneObject& ticks = MakeScaleLayer(world, scale, "Ticks");
  BuildTemplateTick(world, ticks);
  MakeTapeOutline(world, scale);

  // 2: the cells, the frame on the whole number, the fraction bar, and at 2/5 the bar's length.
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  // The whole number's centre is 96 left of the fraction's, at 54; level 5 keeps the same distance
  // with 60 and 156.
  constexpr float kFractionX = 150, kWholeX = kFractionX - 96;
  MakeSelectorCell(world, answers, parts, "Bunshi", {kFractionX, kAnswersY + kFractionCellRise});
  MakeSelectorCell(world, answers, parts, "Bunmo", {kFractionX, kAnswersY - kFractionCellRise});
  // Made third to stay cell 2, in line with kScaleSelectors, although it is the leftmost cell.
  MakeSelectorCell(world, answers, parts, "Da", {kWholeX, kAnswersY});
  // The frame starts on the whole number, cell 2.
  MakeFrame(world, answers, {kWholeX, kAnswersY}, kFractionCellSize);
  MakeFractionBar(world, answers, kFractionCellSize.x + 10, {kFractionX, kAnswersY});
  // Three cells, the frame and the bar come before it, which puts it at index 5. A node inserted
  // earlier would shift it away from 2/5.
  MakeFractionText(world, answers, "Kabunsuu", 56, {-200, kAnswersY});
  MakeUnitText(world, answers, "m", {-135, kAnswersY});
  MakeUnitText(world, answers, "＝", {-40, kAnswersY});
  MakeUnitText(world, answers, "m", {kFractionX + 80, kAnswersY});

  BuildFractionControls(world, parts, kNomalButtons);
  EquipPanel<CMenu13_1ContentsSceneNomalMode, kNomalButtons>(parts);
}

// Level 3.

namespace {

// Choices are 196 apart and 180 wide, which leaves a gap of 16 between neighbours.
constexpr float kNumberY = 240, kChoicesY = -60, kChoicePitch = 196;
constexpr engine::Vec2 kChoiceSize{180, 110};

}  // namespace

// Level 3 has no cells, so it starts from MakeModePanel and adds the question sheet itself, where
// the other levels get both from MakeFractionPanel. The sheet comes before the figure so that the
// figure is child 1, where CrateQuestion looks for its displays.
void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficultButtons);
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, kDrillSheet, {Sentence("Question", 38, kFractionSentenceSize), kFractionSentenceAt},
                    "この数は、どの分数ですか。");

  engine::SceneObject& question = ui::MakeNode(world, panel, "Figure");
  // The two displays lie at about the same place; CrateQuestion shows one and hides the other, so
  // they need separate parents, at 1/0 and 1/1.
  engine::SceneObject& fraction = ui::MakeNode(world, question, "FractionDisplay");
  MakeFractionText(world, fraction, "Fraction", 80, {0, kNumberY});
  engine::SceneObject& mixed = ui::MakeNode(world, question, "MixedDisplay");
  // Shifted 40 to the right to make room for the whole number. The fraction is made first because
  // the mode writes it at 1/1/0 and the whole number at 1/1/1.
  MakeFractionText(world, mixed, "Fraction", 80, {40, kNumberY});
  // Right-aligned, so the digit stays on the side of the fraction.
  MakeLabel(world, mixed, {"Whole", 96, {100, 140}, engine::TextAlign::MiddleRight}, "", {-75, kNumberY});

  engine::SceneObject& choices = ui::MakeNode(world, panel, "Choices");
  // The order is that of the mode's kinds: proper, improper, mixed. Swapping two captions would
  // make the wrong choice count as right.
  const char* captions[] = {"真分数", "仮分数", "帯分数"};
  // (i - 1) x 196 puts the three at -196, 0 and 196. The buttons are added to parts here, in the
  // order of the selectors, because MakeChoice is not given parts.
  for (int i = 0; i < 3; ++i)
    parts.buttons.push_back(&MakeChoice(world, choices, kDifficultButtons.selectors[i].name, captions[i], 44,
                                        {(i - 1) * kChoicePitch, kChoicesY}, kChoiceSize));
  // The frame starts on the first choice, at -196, and follows the choices so that they keep
  // indices 0 to 2.
  MakeFrame(world, choices, {-kChoicePitch, kChoicesY}, kChoiceSize);

  BuildCheckButton(world, parts, kDifficultButtons);
  EquipPanel<CMenu13_1ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

// Levels 4 to 6.

namespace {

// The question and the cells share kRowY, so they read as one equation across the equals sign.
constexpr float kRowY = 240, kFigureY = -10;
constexpr engine::Vec2 kWideCell{110, 96};

// 1/0: the scale of whole units, hidden until the hint.
void BuildHintFigure(engine::Engine& world, engine::SceneObject& question, bool fullBar) {
  // Child 0 is the bar, child 1 the labels and child 2 the ticks; ImproperFractionMode::DrawFigure
  // depends on these places.
  engine::SceneObject& figure = MakeScaleFigure(world, question, "HintFigure", {0, kFigureY});
  // Level 4 shows a fraction equal to its whole scale, 20/5 over 4 units for example, so the bar
  // is always full and the mode leaves its width alone.
  if (fullBar) figure.Child(0)->SetSizeDelta({kScaleLength, kBarHeight});
  engine::SceneObject& labels = MakeScaleLayer(world, figure, "Labels");
  MakeScaleText(world, ui::MakeNode(world, labels, "Start"), "Text", "0", 32, {kScaleLeft, kTickY - 70});
  // Spacers for indices 1 and 2. Without them the number at the right end would not be at 3, nor
  // the unit label at 4, and the mode's clean-up from index 5 would no longer spare exactly the
  // fixed labels.
  ui::MakeNode(world, labels, "Free");
  ui::MakeNode(world, labels, "Free");
  MakeScaleText(world, ui::MakeNode(world, labels, "End"), "Text", "", 32, {-kScaleLeft, kTickY - 70});
  // Empty until the mode lays out the unit labels at this same height, 238. The fraction line is a
  // child of the label, so it belongs to the template.
  engine::SceneObject& unit = MakeScaleText(world, labels, "UnitLabel", "", 30, {0, 238});
  MakeFractionBar(world, unit, 34, {0, 0}).SetSizeDelta({34, 3});
  engine::SceneObject& ticks = MakeScaleLayer(world, figure, "Ticks");
  // A parent without a mark of its own: DrawFigure shows the mark through the tick's child 0.
  engine::SceneObject& tick = ui::MakeNode(world, ticks, "Tick");
  MakeTickMark(world, tick, "Mark", 100);
  MakeTapeOutline(world, figure);
  // Starts hidden; SetHintShown later sets the scale of this same node, 1/0.
  Hidden(figure);
}

// Children 0 and 1 of the panel, with 1/0 the hint figure and 1/1 the question.
PanelParts BuildQuestion(engine::Engine& world, engine::SceneObject& canvas, const DrillButtonSpec& spec,
                         const char* sentence, ImproperTask task) {
  // Shared start of levels 4 to 6. The hint figure is made before the question text, which fixes
  // them at 1/0 and 1/1, and the equals sign follows behind both.
  PanelParts parts = MakeFractionPanel(world, canvas, spec, sentence);
  engine::SceneObject& question = ui::MakeNode(world, *parts.panel, "Figure");
  BuildHintFigure(world, question, task == ImproperTask::WholeNumber);
  // The whole part exists only for level 6, the one task whose question is a mixed number.
  MakeFractionText(world, question, "Question", 64, {-150, kRowY}, task == ImproperTask::ToImproperFraction);
  MakeUnitText(world, question, "＝", {-40, kRowY});
  return parts;
}

}  // namespace

// A single plain cell, so it is made with MakeAnswerCell and has neither selector nor frame.
void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts =
      BuildQuestion(world, canvas, kDifficult1Buttons, "仮分数を整数になおしましょう。", ImproperTask::WholeNumber);
  engine::SceneObject& answers = ui::MakeNode(world, *parts.panel, "Answers");
  MakeAnswerCell(world, answers, "AnswerCell", {60, kRowY}, kFractionCellSize);
  BuildFractionControls(world, parts, kDifficult1Buttons);
  EquipPanel<CMenu13_1ContentsSceneDifficult1Mode, kDifficult1Buttons>(parts);
}

// The cells follow kMixedSelectors, with the denominator made before the numerator although it is
// the lower one.
void BuildDifficult2ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts =
      BuildQuestion(world, canvas, kDifficult2Buttons, "仮分数を帯分数になおしましょう。", ImproperTask::ToMixedNumber);
  engine::SceneObject& answers = ui::MakeNode(world, *parts.panel, "Answers");
  constexpr float kWholeX = 60, kFractionX = 156;
  MakeSelectorCell(world, answers, parts, "TaiAnswer", {kWholeX, kRowY});
  MakeSelectorCell(world, answers, parts, "BunmoAnswer", {kFractionX, kRowY - kFractionCellRise});
  MakeSelectorCell(world, answers, parts, "BunsiAnswer", {kFractionX, kRowY + kFractionCellRise});
  // Entry begins at cell 0, the whole number, so the frame is drawn there first.
  MakeFrame(world, answers, {kWholeX, kRowY}, kFractionCellSize);
  MakeFractionBar(world, answers, kFractionCellSize.x + 10, {kFractionX, kRowY});
  BuildFractionControls(world, parts, kDifficult2Buttons);
  EquipPanel<CMenu13_1ContentsSceneDifficult2Mode, kDifficult2Buttons>(parts);
}

// Both cells are wide to hold a numerator such as 44, and the bar is derived from their width: 110
// + 10 = 120.
void BuildDifficult3ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = BuildQuestion(world, canvas, kDifficult3Buttons, "帯分数を仮分数になおしましょう。",
                                   ImproperTask::ToImproperFraction);
  engine::SceneObject& answers = ui::MakeNode(world, *parts.panel, "Answers");
  constexpr float kFractionX = 80;
  MakeSelectorCell(world, answers, parts, "BunmoAnswer", {kFractionX, kRowY - kFractionCellRise}, kWideCell);
  MakeSelectorCell(world, answers, parts, "BunsiAnswer", {kFractionX, kRowY + kFractionCellRise}, kWideCell);
  // Same size and place as the denominator's cell, where entry begins.
  MakeFrame(world, answers, {kFractionX, kRowY - kFractionCellRise}, kWideCell);
  MakeFractionBar(world, answers, kWideCell.x + 10, {kFractionX, kRowY});
  BuildFractionControls(world, parts, kDifficult3Buttons);
  EquipPanel<CMenu13_1ContentsSceneDifficult3Mode, kDifficult3Buttons>(parts);
}

}  // namespace drills::menu13_1
