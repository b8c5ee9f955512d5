#include "drills/fractions/menu13_1/tape_fraction_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/fraction_panel.h"
#include "drills/common/fraction_texts.h"
#include "drills/common/number_forms.h"
#include "drills/common/scale_figure_parts.h"
#include "drills/common/tick_scale.h"
#include "shell/ui_kit.h"

namespace {

// Numerator (0) and denominator (1): the denominator first, then back and forth.
constexpr drills::CellEntry kCells[] = {{{0}, 1}, {{0}, 0}};

drills::TickScale Tape(const engine::SceneObject& panel) { return drills::TickScale(*panel.GetChildAt({1, 0})); }

}  // namespace

CMenu13_1ContentsSceneEasyMode::CMenu13_1ContentsSceneEasyMode()
    : KeypadMode(
          {.cells = 2, .cap = {0}, .redAnswer = true, .frame = drills::FrameMove::LocalXY, .entry = {1, kCells}}) {}

void CMenu13_1ContentsSceneEasyMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nBunmo = drills::DrawAvoiding(random, 5, 9, m_nBunmo);
  m_nBunsi = random.Inclusive(1, m_nBunmo - 1);
}

void CMenu13_1ContentsSceneEasyMode::WriteQuestion() {
  drills::TickScale tape = Tape(Object());
  tape.ClearTicks();
  // Whole-numbered steps of the 580-long tape, so the parts of 6 to 9 leave a sliver at its right end.
  const float step = static_cast<float>(580 / m_nBunmo);
  tape.SetBarWidth(step * m_nBunsi);
  drills::SetTextAt(Object(), {1, 0, 1, 3, 0}, drills::Plain(m_nBunmo));
  tape.LayTicks(step, m_nBunmo - 1,
                [](engine::SceneObject& tick, int k) { drills::SetTextAt(tick, {0}, drills::Plain(k)); });
}

void CMenu13_1ContentsSceneEasyMode::SetHintShown(bool shown) {
  const float s = shown ? 1 : 0;
  drills::SetScaleAt(Object(), {1, 0, 1, 0, 0}, s);
  drills::SetScaleAt(Object(), {1, 0, 1, 3, 0}, s);
  drills::TickScale tape = Tape(Object());
  for (int k = 1; k <= tape.TickCount(); ++k) drills::SetScaleAt(*tape.Tick(k), {0}, s);
}

std::string CMenu13_1ContentsSceneEasyMode::AnswerText(int cell) const {
  return drills::Plain(cell == 0 ? m_nBunsi : m_nBunmo);
}

namespace drills::menu13_1 {
namespace {

constexpr CellSelector kSelectors[] = {{"Bunshi", 0}, {"Bunmo", 1}};
constexpr float kTapeY = 250, kCellsY = 20;

}  // namespace

const DrillButtonSpec kEasyButtons =
    LevelButtons({13, 1, 1}, {.selectors = kSelectors, .editingKeys = kEraser_Button, .confirmRestsUnderHint = true});

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeFractionPanel(world, canvas, kEasyButtons,
                                       "1mのテープを同じ長さに分けました。\n色をぬった部分の長さは何mですか。");
  engine::SceneObject& panel = *parts.panel;

  // 1/0: the tape, its labels (0/0 "0", 1 "1m", 3/0 the number of parts) and its ticks.
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  engine::SceneObject& tape = MakeScaleFigure(world, figure, "Tape", {0, kTapeY});
  engine::SceneObject& labels = MakeScaleLayer(world, tape, "Labels");
  MakeScaleText(world, ui::MakeNode(world, labels, "Start"), "Text", "0", 34, {kScaleLeft, kTickY - 70});
  // Over the tape's right end, ending with it.
  MakeScaleText(world, labels, "Metre", "1m", 34, {-kScaleLeft - 16, kTickY + 70});
  ui::MakeNode(world, labels, "Free");
  MakeScaleText(world, ui::MakeNode(world, labels, "End"), "Text", "", 34, {-kScaleLeft, kTickY - 70});
  engine::SceneObject& ticks = MakeScaleLayer(world, tape, "Ticks");
  MakeScaleText(world, MakeTickMark(world, ticks, "Tick", 70), "Label", "1", 34, {0, -70});
  MakeTapeOutline(world, tape);

  // 2: the numerator and denominator cells, the frame on the denominator, the fraction bar.
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  const engine::Vec2 numerator{0, kCellsY + kFractionCellRise}, denominator{0, kCellsY - kFractionCellRise};
  MakeSelectorCell(world, answers, parts, "Bunshi", numerator);
  MakeSelectorCell(world, answers, parts, "Bunmo", denominator);
  MakeFrame(world, answers, denominator, kFractionCellSize);
  MakeFractionBar(world, answers, kFractionCellSize.x + 10, {0, kCellsY});
  MakeUnitText(world, answers, "m", {80, kCellsY});

  BuildFractionControls(world, parts, kEasyButtons);
  EquipPanel<CMenu13_1ContentsSceneEasyMode, kEasyButtons>(parts);
}

}  // namespace drills::menu13_1
