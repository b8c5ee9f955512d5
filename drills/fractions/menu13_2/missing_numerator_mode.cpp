#include "drills/fractions/menu13_2/missing_numerator_mode.h"

#include <iterator>

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/fraction_panel.h"
#include "drills/common/fraction_texts.h"
#include "drills/common/number_forms.h"
#include "shell/ui_kit.h"

void CMenu13_2ContentsSceneDifficultMode::BuildLists() {
  m_MondaiList.assign(std::begin(drills::menu13_2::kEqualFractions), std::end(drills::menu13_2::kEqualFractions));
}

void CMenu13_2ContentsSceneDifficultMode::CrateQuestion() {
  // Without its table (cleaned up and not started since) the level keeps the question it had.
  if (m_MondaiList.empty()) return;
  const int last = static_cast<int>(m_MondaiList.size()) - 1;
  m_nMondaiType = drills::DrawAvoiding(QuestionRandom(), 0, last, m_nMondaiType);
  m_nAnswerNumber = m_MondaiList[m_nMondaiType][2];
}

void CMenu13_2ContentsSceneDifficultMode::WriteQuestion() {
  if (m_MondaiList.empty()) return;
  const auto [a, b, c, d] = m_MondaiList[m_nMondaiType];
  engine::SceneObject* question = Object().GetChildAt({1});
  if (!question) return;
  drills::menu13_2::DrawNumberLines(*question, 0, {c, d}, {a, b});
  drills::SetTextAt(*question, {2}, drills::StackedFraction(a, b));
  drills::SetTextAt(*question, {3}, drills::Plain(d));
}

void CMenu13_2ContentsSceneDifficultMode::SetHintShown(bool shown) {
  if (engine::SceneObject* question = Object().GetChildAt({1}))
    drills::menu13_2::ShowNumberLines(*question, 0, shown);
}

std::string CMenu13_2ContentsSceneDifficultMode::AnswerText(int) const { return drills::Plain(m_nAnswerNumber); }

namespace drills::menu13_2 {
namespace {

// The cell over the bar keeps clear of the sentence above it.
constexpr float kRowY = 255, kCellX = 70, kRise = 54;
constexpr engine::Vec2 kCell{100, 88};

}  // namespace

const DrillButtonSpec kDifficultButtons =
    LevelButtons({13, 2, 3}, {.digitsTypeDuringHint = true, .confirmRestsUnderHint = true});

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeFractionPanel(world, canvas, kDifficultButtons, "□にあてはまる数を書きましょう。");
  engine::SceneObject& question = ui::MakeNode(world, *parts.panel, "Figure");
  BuildNumberLine(world, question, "Line1", {0, 55});
  BuildNumberLine(world, question, "Line2", {0, -80});
  MakeFractionText(world, question, "Left", 60, {-110, kRowY});
  MakeLabel(world, question, {"Bunmo", 56, {110, 100}}, "", {kCellX, kRowY - kRise});
  MakeUnitText(world, question, "＝", {-20, kRowY});

  engine::SceneObject& answers = ui::MakeNode(world, *parts.panel, "Answers");
  MakeAnswerCell(world, answers, "AnswerCell", {kCellX, kRowY + kRise}, kCell);
  MakeFractionBar(world, answers, kCell.x + 10, {kCellX, kRowY});

  BuildFractionControls(world, parts, kDifficultButtons);
  EquipPanel<CMenu13_2ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

}  // namespace drills::menu13_2
