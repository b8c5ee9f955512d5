#include "drills/fractions/menu13_1/scale_mixed_number_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/fraction_panel.h"
#include "drills/common/fraction_texts.h"
#include "drills/common/number_forms.h"
#include "drills/common/scale_figure_parts.h"
#include "drills/common/tick_scale.h"
#include "shell/ui_kit.h"

namespace {

// Numerator (0), denominator (1), whole number (2): the whole number first, then stepping down.
constexpr drills::CellEntry kCells[] = {{{0}, 2}, {{0}, 0}, {{0}, 1}};
constexpr int kLabel = 0, kFractionLine = 0, kWholeMark = 1;

drills::TickScale Scale(const engine::SceneObject& panel) { return drills::TickScale(*panel.GetChildAt({1, 0})); }

}  // namespace

CMenu13_1ContentsSceneNomalMode::CMenu13_1ContentsSceneNomalMode()
    : KeypadMode(
          {.cells = 3, .cap = {0}, .redAnswer = true, .frame = drills::FrameMove::LocalXY, .entry = {2, kCells}}) {}

void CMenu13_1ContentsSceneNomalMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nBunmo = drills::DrawAvoiding(random, 2, 4, m_nBunmo);
  switch (m_nBunmo) {
    case 4:
      m_nDa = random.Inclusive(1, 2);
      m_nBunsi = m_nDa == 2 ? 1 : random.Inclusive(1, 3);
      break;
    case 3:
      m_nDa = random.Inclusive(1, 2);
      m_nBunsi = random.Inclusive(1, 2);
      break;
    default:
      m_nDa = random.Inclusive(1, 3);
      m_nBunsi = 1;
  }
}

void CMenu13_1ContentsSceneNomalMode::WriteQuestion() {
  const int d = m_nBunmo, n = m_nBunsi + d * m_nDa, parts = d * (m_nDa + 1);
  drills::TickScale scale = Scale(Object());
  scale.ClearTicks();
  const float step = static_cast<float>(580 / parts);
  scale.SetBarWidth(step * n);
  drills::SetTextAt(Object(), {1, 0, 1, 3, 0}, drills::Plain(m_nDa));
  engine::SceneObject* first = scale.Tick(1);
  if (!first) return;
  drills::SetTextAt(*first, {kLabel}, drills::StackedFraction(1, d));
  drills::SetScaleAt(*first, {kWholeMark}, 0);
  scale.LayTicks(step, parts - 1, [d, n](engine::SceneObject& tick, int k) {
    const bool whole = k % d == 0;
    drills::SetTextAt(tick, {kLabel}, k > n ? "" : whole ? drills::Plain(k / d) : drills::StackedFraction(k, d));
    drills::SetScaleAt(tick, {kLabel, kFractionLine}, k <= n && !whole ? 1 : 0);
    drills::SetScaleAt(tick, {kWholeMark}, k <= n && whole ? 1 : 0);
  });
  drills::SetTextAt(Object(), {2, 5}, drills::StackedFraction(n, d));
  scale.LayUnitLabels(step * d, 210.7f, 0, m_nDa);
}

void CMenu13_1ContentsSceneNomalMode::SetHintShown(bool shown) {
  const float s = shown ? 1 : 0;
  drills::SetScaleAt(Object(), {1, 0, 1, 0, 0}, s);
  drills::SetScaleAt(Object(), {1, 0, 1, 3, 0}, s);
  drills::TickScale scale = Scale(Object());
  for (int k = 1; k <= scale.TickCount(); ++k) drills::SetScaleAt(*scale.Tick(k), {kLabel}, s);
}

std::string CMenu13_1ContentsSceneNomalMode::AnswerText(int cell) const {
  const int parts[] = {m_nBunsi, m_nBunmo, m_nDa};
  return drills::Plain(parts[cell]);
}

namespace drills::menu13_1 {
namespace {

constexpr CellSelector kSelectors[] = {{"Bunshi", 0}, {"Bunmo", 1}, {"Da", 2}};
constexpr float kScaleY = 250, kRowY = -30;
constexpr int kLabelFont = 26;

// The template tick: a mark, its label with a fraction line, and the whole-unit mark.
void BuildTemplateTick(engine::Engine& world, engine::SceneObject& ticks) {
  engine::SceneObject& tick = MakeTickMark(world, ticks, "Tick", 76);
  engine::SceneObject& label = MakeScaleText(world, tick, "Label", "", kLabelFont, {0, -78});
  MakeFractionBar(world, label, 26, {0, 0}).SetSizeDelta({26, 3});
  MakeRule(world, tick, "WholeMark", {0, 0}, {8, 76});
}

}  // namespace

const DrillButtonSpec kNomalButtons =
    LevelButtons({13, 1, 2}, {.selectors = kSelectors, .editingKeys = kEraser_Button, .confirmRestsUnderHint = true});

void BuildNomalModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts =
      MakeFractionPanel(world, canvas, kNomalButtons, "色をぬった部分の長さは何mですか。\n帯分数で書きましょう。");
  engine::SceneObject& panel = *parts.panel;

  // 1/0: the scale, its labels (0/0 "0", 3 "1 が □ こ", 4 the "1m" over a whole unit) and its ticks.
  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  engine::SceneObject& scale = MakeScaleFigure(world, figure, "Scale", {0, kScaleY});
  engine::SceneObject& labels = MakeScaleLayer(world, scale, "Labels");
  MakeScaleText(world, ui::MakeNode(world, labels, "Start"), "Text", "0", 30, {kScaleLeft, kTickY - 78});
  ui::MakeNode(world, labels, "Free");
  ui::MakeNode(world, labels, "Free");
  engine::SceneObject& count = ui::MakeNode(world, labels, "WholeUnits");
  ui::Place(count, {-190, kTickY - 150});
  // The words around the count show with it, at the hint.
  engine::SceneObject& number = MakeScaleText(world, count, "Text", "", 34, {0, 0});
  MakeScaleText(world, number, "Head", "1 が", 30, {-60, 0});
  MakeScaleText(world, number, "Tail", "こ", 30, {45, 0});
  MakeScaleText(world, labels, "UnitLabel", "1m", 28, {0, 210.7f});
  engine::SceneObject& ticks = MakeScaleLayer(world, scale, "Ticks");
  BuildTemplateTick(world, ticks);
  MakeTapeOutline(world, scale);

  // 2: the cells, the frame on the whole number, the fraction bar, and at 2/5 the bar's length.
  engine::SceneObject& answers = ui::MakeNode(world, panel, "Answers");
  constexpr float kFractionX = 150, kWholeX = kFractionX - 96;
  MakeSelectorCell(world, answers, parts, "Bunshi", {kFractionX, kRowY + kFractionCellRise});
  MakeSelectorCell(world, answers, parts, "Bunmo", {kFractionX, kRowY - kFractionCellRise});
  MakeSelectorCell(world, answers, parts, "Da", {kWholeX, kRowY});
  MakeFrame(world, answers, {kWholeX, kRowY}, kFractionCellSize);
  MakeFractionBar(world, answers, kFractionCellSize.x + 10, {kFractionX, kRowY});
  MakeFractionText(world, answers, "Kabunsuu", 56, {-200, kRowY});
  MakeUnitText(world, answers, "m", {-135, kRowY});
  MakeUnitText(world, answers, "＝", {-40, kRowY});
  MakeUnitText(world, answers, "m", {kFractionX + 80, kRowY});

  BuildFractionControls(world, parts, kNomalButtons);
  EquipPanel<CMenu13_1ContentsSceneNomalMode, kNomalButtons>(parts);
}

}  // namespace drills::menu13_1
