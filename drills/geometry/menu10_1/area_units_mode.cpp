#include "drills/geometry/menu10_1/area_units_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/drill_panel.h"
#include "drills/common/question_sheet.h"
#include "engine/time/tween.h"
#include "shell/ui_kit.h"

namespace drills::menu10_1 {

const std::array<AreaStatement, 7> kAreaStatements = {{
    {"一辺が 1ｍの 正方形の 面積は 1□です。", 1},
    {"一辺が 10ｍの 正方形の 面積は１□です。", 2},
    {"一辺が 100ｍの 正方形の 面積は１□です。", 3},
    {"一辺が 1kｍの 正方形の 面積は１□です。", 4},
    {"東京都の 面積は およそ2188□です。", 4},
    {"Ａ４サイズの 紙の 面積は およそ624□です。", 0},
    {"サッカーの コートの 面積は およそ3510□です。", 1},
}};

}  // namespace drills::menu10_1

CMenu10_1ContentsSceneDifficult1Mode::CMenu10_1ContentsSceneDifficult1Mode()
    : ChoiceMode({.choices = 5, .frame = drills::FrameMove::LocalX}) {}

void CMenu10_1ContentsSceneDifficult1Mode::StartMode() {
  m_nQuestionType = -1;
  ChoiceMode::StartMode();
}

void CMenu10_1ContentsSceneDifficult1Mode::BuildLists() {
  m_strQuestionList.clear();
  m_nAnswerNumberList.clear();
  for (const drills::menu10_1::AreaStatement& s : drills::menu10_1::kAreaStatements) {
    m_strQuestionList.push_back(s.text);
    m_nAnswerNumberList.push_back(s.unit);
  }
}

void CMenu10_1ContentsSceneDifficult1Mode::DestoryObject() {
  m_strQuestionList.clear();
  m_nAnswerNumberList.clear();
}

void CMenu10_1ContentsSceneDifficult1Mode::CrateQuestion() {
  m_nQuestionType = drills::DrawAvoiding(QuestionRandom(), 0, 6, m_nQuestionType);
  // The statements stand in the table too, for a question made after the clean-up.
  const drills::menu10_1::AreaStatement& s = drills::menu10_1::kAreaStatements[m_nQuestionType];
  m_nAnswerNumber = s.unit;
  drills::SetTextAt(Object(), {1, 0, 0}, s.text);
}

void CMenu10_1ContentsSceneDifficult1Mode::SetHintShown(bool shown) {
  engine::SceneObject* mark = Object().GetChildAt({1, 1});
  if (!mark) return;
  engine::Tween::KillTarget(*mark);
  if (shown)
    engine::Tween::Scale(*mark, {1, 1, 1}, 0.2f);
  else
    mark->SetLocalScale({0, 0, 0});
}

namespace drills::menu10_1 {
namespace {

constexpr CellSelector kUnits[] = {
    {"Answer1Text", 0}, {"Answer2Text", 1}, {"Answer3Text", 2}, {"Answer4Text", 3}, {"Answer5Text", 4}};
constexpr float kChoicesY = -120, kChoicePitch = 122;
constexpr engine::Vec2 kChoiceSize{110, 100};

}  // namespace

const DrillButtonSpec kDifficult1Buttons = LevelButtons({10, 1, 4}, {.selectors = kUnits, .choice = {.checks = true}});

void BuildDifficult1ModePanel(engine::Engine& world, engine::SceneObject& canvas) {
  PanelParts parts = MakeModePanel(world, canvas, kDifficult1Buttons);
  engine::SceneObject& panel = *parts.panel;
  geometry::MakeQuestionHead(world, panel, 34, 90, 430, "□にあてはまる面積のたんいを\nえらびましょう。");

  engine::SceneObject& figure = ui::MakeNode(world, panel, "Figure");
  engine::SceneObject& statement = MakeSheet(world, figure, "Statement", {620, 200}, {0, 220});
  MakeLabel(world, statement, {"Text", 34, {590, 180}, engine::TextAlign::MiddleCenter, true}, "", {0, 0});
  engine::SceneObject& mark = Hidden(ui::MakeNode(world, figure, "AnswerMark"));
  ui::Place(mark, {0, 60});
  MakeLabel(world, mark, {"Text", 32, {620, 60}}, "<color=#ff0000>わくでかこんだ たんいが こたえです。</color>",
            {0, 0});

  engine::SceneObject& choices = ui::MakeNode(world, panel, "Choices");
  ui::Place(choices, {0, kChoicesY});
  for (int k = 0; k < 5; ++k)
    parts.buttons.push_back(&MakeChoice(world, choices, kUnits[k].name, kAreaUnits[k], 44,
                                        {(k - 2) * kChoicePitch, 0}, kChoiceSize));
  MakeFrame(world, choices, {-2 * kChoicePitch, 0}, kChoiceSize);
  BuildCheckButton(world, parts, kDifficult1Buttons);
  EquipPanel<CMenu10_1ContentsSceneDifficult1Mode, kDifficult1Buttons>(parts);
}

}  // namespace drills::menu10_1
