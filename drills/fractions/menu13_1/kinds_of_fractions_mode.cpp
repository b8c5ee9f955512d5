#include "drills/fractions/menu13_1/kinds_of_fractions_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/drill_panel.h"
#include "drills/common/fraction_panel.h"
#include "drills/common/fraction_texts.h"
#include "drills/common/number_forms.h"
#include "shell/ui_kit.h"

namespace {

enum Kind { kProper, kImproper, kMixed };

}  // namespace

void CMenu13_1ContentsSceneDifficultMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nAnswerNumber = drills::DrawAvoiding(random, kProper, kMixed, m_nAnswerNumber);
  const bool mixed = m_nAnswerNumber == kMixed;
  drills::SetScaleAt(Object(), {1, 0}, mixed ? 0 : 1);
  drills::SetScaleAt(Object(), {1, 1}, mixed ? 1 : 0);
  if (m_nAnswerNumber == kImproper) {
    const int d = random.Inclusive(3, 5);
    drills::SetTextAt(Object(), {1, 0, 0}, drills::StackedFraction(random.Inclusive(d + 1, 9), d));
    return;
  }
  const int d = random.Inclusive(4, 9), n = random.Inclusive(1, d - 1);
  if (!mixed) {
    drills::SetTextAt(Object(), {1, 0, 0}, drills::StackedFraction(n, d));
    return;
  }
  drills::SetTextAt(Object(), {1, 1, 0}, drills::StackedFraction(n, d));
  drills::SetTextAt(Object(), {1, 1, 1}, drills::Plain(random.Inclusive(1, d - 1)));
}

namespace drills::menu13_1 {
namespace {

constexpr CellSelector kKinds[] = {{"AnswerText1", 0}, {"AnswerText2", 1}, {"AnswerText3", 2}};
constexpr float kNumberY = 240, kChoicesY = -60, kChoicePitch = 196;
constexpr engine::Vec2 kChoiceSize{180, 110};

}  // namespace

const DrillButtonSpec kDifficultButtons = LevelButtons({13, 1, 3}, {.selectors = kKinds, .choice = {.checks = true}});

void BuildDifficultModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficultButtons);
  engine::SceneObject& panel = *parts.panel;
  MakeQuestionSheet(world, panel, kDrillSheet, {Sentence("Question", 38, kFractionSentenceSize), kFractionSentenceAt},
                    "この数は、どの分数ですか。");

  engine::SceneObject& question = ui::MakeNode(world, panel, "Figure");
  engine::SceneObject& fraction = ui::MakeNode(world, question, "FractionDisplay");
  MakeFractionText(world, fraction, "Fraction", 80, {0, kNumberY});
  engine::SceneObject& mixed = ui::MakeNode(world, question, "MixedDisplay");
  MakeFractionText(world, mixed, "Fraction", 80, {40, kNumberY});
  MakeLabel(world, mixed, {"Whole", 96, {100, 140}, engine::TextAlign::MiddleRight}, "", {-75, kNumberY});

  engine::SceneObject& choices = ui::MakeNode(world, panel, "Choices");
  const char* captions[] = {"真分数", "仮分数", "帯分数"};
  for (int i = 0; i < 3; ++i)
    parts.buttons.push_back(
        &MakeChoice(world, choices, kKinds[i].name, captions[i], 44, {(i - 1) * kChoicePitch, kChoicesY}, kChoiceSize));
  MakeFrame(world, choices, {-kChoicePitch, kChoicesY}, kChoiceSize);

  BuildCheckButton(world, parts, kDifficultButtons);
  EquipPanel<CMenu13_1ContentsSceneDifficultMode, kDifficultButtons>(parts);
}

}  // namespace drills::menu13_1
