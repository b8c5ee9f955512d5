/*
 * Asks which unit of area completes a statement, as a choice of five on top of ChoiceMode.
 * CrateQuestion draws a row of the constant table, stores its unit number as the answer and writes
 * its text into the panel; SetHintShown grows or hides the hint mark.
 */
#include "drills/geometry/menu10_1/area_units_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "engine/time/tween.h"

namespace drills::menu10_1 {

// The unit numbers run from small to large: cm², m², a, ha, km². A square of 10 m has 100 m²,
// which is 1 a, hence 2. The choices must stand in this order.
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
  // The range 0 to 6 covers the seven statements, so it has to grow with the table.
  m_nQuestionType = drills::DrawAvoiding(QuestionRandom(), 0, 6, m_nQuestionType);
  // The statements stand in the table too, for a question made after the clean-up.
  const drills::menu10_1::AreaStatement& s = drills::menu10_1::kAreaStatements[m_nQuestionType];
  m_nAnswerNumber = s.unit;
  drills::SetTextAt(Object(), {1, 0, 0}, s.text);
}

void CMenu10_1ContentsSceneDifficult1Mode::SetHintShown(bool shown) {
  engine::SceneObject* mark = Object().GetChildAt({1, 1});
  if (!mark) return;
  // A growth still running would overwrite the zero scale set below.
  engine::Tween::KillTarget(*mark);
  if (shown)
    engine::Tween::Scale(*mark, {1, 1, 1}, 0.2f);
  else
    mark->SetLocalScale({0, 0, 0});
}
