/*
 * Draws and writes the questions of two choice levels: finding the line perpendicular to a blue
 * one, and naming the quadrilateral that a definition describes. Each CrateQuestion settles the
 * answer's index and then changes the panel through fixed child paths, so these methods depend on
 * the order in which the panel's children were built. Both levels play their mark through
 * PlayMark.
 */
#include "drills/geometry/menu05_1/choice_modes.h"

#include <algorithm>
#include <string>

#include "drills/common/answer_mark.h"
#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/geometry/menu05_1/line_figures.h"
#include "engine/ui/image.h"
#include "shell/ui_kit.h"

namespace {

using drills::menu05_1::kGrey;
const engine::Color kRed = engine::Color::Bytes(255, 0, 0);
const engine::Color kBlue = engine::Color::Bytes(0, 0, 255);

engine::Image* LineAt(const engine::SceneObject& panel, int group, int i) {
  engine::SceneObject* o = panel.GetChildAt({1, group, i, 0});
  return o ? o->GetComponent<engine::Image>() : nullptr;
}

// Shuffles in place from the back: slot n - 1 swaps with a drawn slot from 0 to n - 1 and is then
// left alone. A count of 0 or 1 changes nothing.
void Shuffle(drills::DrillRandom& random, int* list, int count) {
  for (int n = count; n >= 2; --n) std::swap(list[random.Inclusive(0, n - 1)], list[n - 1]);
}

void PlayMark(const engine::SceneObject& panel, bool bMaru) {
  if (engine::SceneObject* mark = panel.GetChildAt({2, 6})) drills::MaruBatuAnimationStart(*mark, bMaru);
}

}  // namespace

CMenu5_1ContentsSceneEasyMode::CMenu5_1ContentsSceneEasyMode()
    : ChoiceMode({.choices = 5, .firstChoice = -1, .nextCaption = "つきへ"}) {}

void CMenu5_1ContentsSceneEasyMode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  const auto& base = drills::menu05_1::kBaseList;
  std::copy(base.begin(), base.end(), m_nTateList.begin());
  // Index 0 is left out of the draw because rotation 0 has no negative twin, and the minus sign is
  // what identifies the answer below. With d = 6 the candidates are 0, 3, 6, 9, -6 and the
  // references -6, 3, 6, 9; the pair at -6 is the one asked about.
  const int d = base[random.Inclusive(1, 3)];
  m_nTateList[4] = -d;
  m_nYokolist[0] = -d;
  Shuffle(random, m_nTateList.data(), 5);
  // Slot 0 already holds -d, so the three positive rotations fill slots 1 to 3. Rotation 0 is
  // skipped, which leaves the upright candidate without a perpendicular reference.
  int next = 1;
  for (int i = 0; i < 5; ++i) {
    if (m_nTateList[i] < 0)
      m_nAnswerNumber = i;
    else if (m_nTateList[i] > 0)
      m_nYokolist[next++] = m_nTateList[i];
  }
  Shuffle(random, m_nYokolist.data(), 4);
  for (int i = 0; i < 4; ++i)
    if (m_nYokolist[i] < 0) m_nQuestionNumber = i;

  drills::SetTextAt(Object(), {0, 0},
                    std::string("「") + drills::menu05_1::kKakikuke[m_nQuestionNumber] +
                        "」の直線にすいちょくな直線は、どれですか。");
  for (int i = 0; i < 5; ++i)
    if (engine::Image* line = LineAt(Object(), 0, i)) {
      // Undoes the width and the red that SetSelectBar may have left on a line during the previous
      // question.
      line->Object().SetSizeDelta({5, 460});
      line->Object().SetLocalEulerAngles({0, 0, static_cast<float>(m_nTateList[i])});
      line->SetColor(kGrey);
    }
  for (int i = 0; i < 4; ++i)
    if (engine::Image* line = LineAt(Object(), 1, i)) {
      line->Object().SetLocalEulerAngles({0, 0, static_cast<float>(m_nYokolist[i])});
      line->SetColor(kGrey);
    }
  if (engine::Image* asked = LineAt(Object(), 1, m_nQuestionNumber)) {
    asked->Object().SetSizeDelta({520, 7});
    asked->SetColor(kBlue);
  }
}

void CMenu5_1ContentsSceneEasyMode::SetSelectNumber(int nNumber) {
  ChoiceMode::SetSelectNumber(nNumber);
  // A negative number means nothing is chosen, and the lines then keep their look.
  if (nNumber >= 0) SetSelectBar(nNumber);
}

void CMenu5_1ContentsSceneEasyMode::SetSelectBar(int nNumber) {
  for (int i = 0; i < 5; ++i)
    if (engine::Image* line = LineAt(Object(), 0, i)) {
      const bool chosen = i == nNumber;
      line->Object().SetSizeDelta({chosen ? 7.0f : 5.0f, 460});
      line->SetColor(chosen ? kRed : kGrey);
    }
}

void CMenu5_1ContentsSceneEasyMode::MaruBatuAnimationStart(bool bMaru) { PlayMark(Object(), bMaru); }

namespace drills::menu05_1 {

// The index is shared: definition k belongs to Quadrilaterals()[k], to the figure at 1/(k+1) and
// to the choice at 2/k.
const std::array<const char*, 5> kDefinitions = {
    "全ての角が直角で、全ての辺の長さが等しい四角形", "向かい合う辺は長さが等しく、平行である。4つの角が直角な四角形",
    "4つの辺の長さが全て等しい四角形", "2組の対辺がそれぞれ平行な四角形", "向かい合った1組の辺が平行な四角形"};

}  // namespace drills::menu05_1

CMenu5_1ContentsSceneDifficultMode::CMenu5_1ContentsSceneDifficultMode() : ChoiceMode({.choices = 5}) {}

void CMenu5_1ContentsSceneDifficultMode::CrateQuestion() {
  m_nAnswerNumber = drills::DrawAvoiding(QuestionRandom(), 0, 4, m_nAnswerNumber);
  drills::SetTextAt(Object(), {1, 0}, drills::menu05_1::kDefinitions[m_nAnswerNumber]);
  // Scale 0 hides a figure but keeps it in the tree, so the other child indices stay valid.
  for (int k = 0; k < 5; ++k) drills::SetScaleAt(Object(), {1, k + 1}, k == m_nAnswerNumber ? 1 : 0);
  // The name is read from the answer's own button, so the two texts agree. It is written ahead of
  // time; SetHintShown merely scales it in or out.
  drills::SetTextAt(Object(), {1, 7}, drills::TextAt(Object(), {2, m_nAnswerNumber, 1}));
}

void CMenu5_1ContentsSceneDifficultMode::SetHintShown(bool shown) {
  drills::SetScaleAt(Object(), {1, 7}, shown ? 1 : 0);
}

void CMenu5_1ContentsSceneDifficultMode::MaruBatuAnimationStart(bool bMaru) { PlayMark(Object(), bMaru); }
