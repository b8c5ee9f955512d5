/*
 * Makes a head count between two neighbouring round thousands, writes it and both thousands into
 * the panel, and keeps the index of the nearer card as the answer. CrateQuestion also places the
 * marker for the number line, so the hint only has to scale line and marker up. The hint plays the
 * cross first, and the line follows from the animation's callback.
 */
#include "drills/numbers/menu06_1/nearer_thousand_mode.h"

#include <iterator>

#include "drills/common/answer_mark.h"
#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/list_at.h"
#include "drills/common/number_forms.h"
#include "drills/common/warning_shake.h"
#include "drills/common/word_problems.h"

namespace {

// Template 2's blank before 近い stands as the children have always read it.
constexpr const char* kTemplates[] = {
    "花火大会に1Num1人が花火を見にきました。見に来た人の数は2Num2人と3Num3人のどちらに近いでしょうか。",
    "コンサートに1Num1人が入場しました。入場者数は2Num2人と3Num3人のどちらに近いでしょうか。",
    "美術館に1Num1人が入場しました。入場者数は2Num2人と3Num3人のどちらに 近いでしょうか。",
    "先月博物館の来場者数は1Num1人です。来場者数は2Num2人と3Num3人のどちらに近いでしょうか。",
};
constexpr float kMarkerY = 77.13f, kLineHalf = 200;

std::string People(int n) { return drills::Plain(n) + "人"; }

}  // namespace

// Two cards, nothing chosen at a new question, the frame gliding in world space; the hint only
// shows the line, it does not choose for the child.
CMenu6_1ContentsSceneEasyMode::CMenu6_1ContentsSceneEasyMode()
    : ChoiceMode({.choices = 2, .frame = drills::FrameMove::WorldXY, .firstChoice = -1, .hintChooses = false}) {}

void CMenu6_1ContentsSceneEasyMode::OnStart() {
  ChoiceMode::OnStart();
  m_nSelectNumber = -1;
}

void CMenu6_1ContentsSceneEasyMode::BuildLists() {
  m_strMondaiBunList.assign(std::begin(kTemplates), std::end(kTemplates));
  m_sprMaru = drills::kMaruPicture;
  m_sprBatu = drills::kBatuPicture;
}

void CMenu6_1ContentsSceneEasyMode::DestoryObject() {
  m_strMondaiBunList.clear();
  m_sprMaru.clear();
  m_sprBatu.clear();
}

void CMenu6_1ContentsSceneEasyMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  // The range is written out, so adding or removing a sentence in kTemplates needs a change here
  // too.
  m_nQuestionType = drills::DrawAvoiding(random, 0, 3, m_nQuestionType);
  // The thousands digit stops at 7, so the upper card stays within the same ten thousand: the
  // largest pair is 97000 and 98000.
  m_nLeftNumber = 10000 * random.Inclusive(1, 9) + 1000 * random.Inclusive(1, 7);
  m_nRightNumber = m_nLeftNumber + 1000;
  // The side is drawn before the digit, so the three upper digits do not outweigh the two lower
  // ones. With 23000, the upper side and the digits 8, 4 and 5, the count is 23845 and the answer
  // is card 1.
  const bool upper = random.Inclusive(0, 1) == 1;
  const int hundreds = upper ? random.Inclusive(7, 9) : random.Inclusive(1, 2);
  m_nAnswerNumber = upper ? 1 : 0;
  const int tens = random.Inclusive(1, 9), ones = random.Inclusive(1, 9);
  m_nQuestionNumber = m_nLeftNumber + 100 * hundreds + 10 * tens + ones;

  const engine::SceneObject& panel = Object();
  const std::string question = drills::ListAt<std::string>(m_strMondaiBunList, m_nQuestionType, "");
  drills::SetTextAt(panel, {0, 0},
                    drills::Fill(question, drills::kNumTokens, m_nQuestionNumber, m_nLeftNumber, m_nRightNumber));
  drills::SetTextAt(panel, {1, 0, 0}, People(m_nLeftNumber));
  drills::SetTextAt(panel, {1, 0, 1}, People(m_nRightNumber));
  drills::SetTextAt(panel, {1, 1, 0}, People(m_nQuestionNumber));
  if (engine::SceneObject* marker = panel.GetChildAt({1, 1})) {
    // Maps the way from the lower to the upper thousand onto -200 to 200; without the casts the
    // integer division would give 0. For 23845 it is 845 / 1000 * 400 - 200 = 138.
    const float x = static_cast<float>(m_nQuestionNumber - m_nLeftNumber) /
                        static_cast<float>(m_nRightNumber - m_nLeftNumber) * 2 * kLineHalf -
                    kLineHalf;
    marker->SetLocalPosition({x, kMarkerY, 0});
  }
  drills::SetTextAt(panel, {2, 0, 0}, People(m_nLeftNumber));
  drills::SetTextAt(panel, {2, 1, 0}, People(m_nRightNumber));
}

void CMenu6_1ContentsSceneEasyMode::SetHintShown(bool shown) {
  drills::SetScaleAt(Object(), {1, 0}, shown ? 1 : 0);
  drills::SetScaleAt(Object(), {1, 1}, shown ? 1 : 0);
}

bool CMenu6_1ContentsSceneEasyMode::ConfirmRefused() {
  if (m_nSelectNumber >= 0) return false;
  drills::WarnWithShake({Object().GetChildAt({2, 0}), Object().GetChildAt({2, 1})});
  return true;
}

void CMenu6_1ContentsSceneEasyMode::MaruBatuAnimationStart(bool bMaru) {
  if (engine::SceneObject* mark = Object().GetChildAt({2, 3})) drills::MaruBatuAnimationStart(*mark, bMaru);
}

void CMenu6_1ContentsSceneEasyMode::ShowHint() {
  engine::SceneObject* mark = Object().GetChildAt({2, 3});
  if (!mark) {
    // Without the mark there is no animation whose end could bring up the line, so it is shown at
    // once.
    ChoiceMode::ShowHint();
    return;
  }
  engine::Ref<CMenu6_1ContentsSceneEasyMode> self(this);
  drills::MaruBatuAnimationStart(*mark, false, [self] {
    // The call names ChoiceMode because a plain ShowHint would come back to this override and play
    // the cross again. Nothing happens if the Ref yields no mode by then.
    if (CMenu6_1ContentsSceneEasyMode* mode = self.Get()) mode->ChoiceMode::ShowHint();
  });
}
