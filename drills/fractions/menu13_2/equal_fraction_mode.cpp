#include "drills/fractions/menu13_2/equal_fraction_mode.h"

#include <iterator>

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/drill_panel.h"
#include "drills/common/fraction_panel.h"
#include "drills/common/fraction_texts.h"
#include "drills/common/number_forms.h"
#include "shell/ui_kit.h"

void CMenu13_2ContentsSceneEasyMode::BuildLists() {
  m_MondaiList.assign(std::begin(drills::menu13_2::kEqualFractions), std::end(drills::menu13_2::kEqualFractions));
}

void CMenu13_2ContentsSceneEasyMode::CrateQuestion() {
  // Without its table (cleaned up and not started since) the level keeps the question it had.
  if (m_MondaiList.empty()) return;
  const int last = static_cast<int>(m_MondaiList.size()) - 1;
  m_nMondaiType = drills::DrawAvoiding(QuestionRandom(), 0, last, m_nMondaiType);
  const auto [a, b, c, d] = m_MondaiList[m_nMondaiType];
  drills::SetTextAt(Object(), {1, 0}, drills::StackedFraction(c, d));
  drills::menu13_2::DrawNumberLines(*Object().GetChildAt({1}), 1, {c, d}, {a, b});
  m_nAnswerNumber = b - 2;
}

void CMenu13_2ContentsSceneEasyMode::SetHintShown(bool shown) {
  if (engine::SceneObject* question = Object().GetChildAt({1}))
    drills::menu13_2::ShowNumberLines(*question, 1, shown);
}

namespace drills::menu13_2 {
namespace {

constexpr CellSelector kChoices[] = {{"AnswerText1", 0}, {"AnswerText2", 1}, {"AnswerText3", 2}};
constexpr float kChoicesY = -290, kChoicePitch = 196;
constexpr engine::Vec2 kChoiceSize{170, 150};

}  // namespace

const DrillButtonSpec kEasyButtons =
    LevelButtons({13, 2, 1}, {.selectors = kChoices, .choice = {.checks = true, .wrongSound = false}});

void BuildEasyModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeFractionPanel(world, canvas, kEasyButtons, "同じ大きさの分数はどれですか。");
  engine::SceneObject& question = ui::MakeNode(world, *parts.panel, "Figure");
  MakeFractionText(world, question, "Question", 60, {0, 290});
  BuildNumberLine(world, question, "Line1", {0, 110});
  BuildNumberLine(world, question, "Line2", {0, -40});

  engine::SceneObject& choices = ui::MakeNode(world, *parts.panel, "Choices");
  const char* captions[] = {"1\r\n2", "1\r\n3", "1\r\n4"};
  for (int i = 0; i < 3; ++i) {
    engine::SceneObject& choice =
        MakeChoice(world, choices, kChoices[i].name, captions[i], 52, {(i - 1) * kChoicePitch, kChoicesY}, kChoiceSize);
    MakeFractionBar(world, *choice.Child(0), 50, {0, 0});
    parts.buttons.push_back(&choice);
  }
  MakeFrame(world, choices, {-kChoicePitch, kChoicesY}, kChoiceSize);

  BuildCheckButton(world, parts, kEasyButtons);
  EquipPanel<CMenu13_2ContentsSceneEasyMode, kEasyButtons>(parts);
}

}  // namespace drills::menu13_2
