/*
 * Holds the question logic of unit 15_1's levels 5 and 6, an edge selection judged as a set and a
 * grid position typed into two fields. For level 5, m_nMondaiNumber picks the row of
 * kEdgeQuestions that is shown, checked and revealed, while m_nSelectLIst records which edges are
 * on. For level 6, the two drawn coordinates serve both as the marker's place and as the expected
 * answers. Nodes are reached by child index, so these methods depend on the order in which the
 * panel was built.
 */
#include "drills/geometry/menu15_1/edge_grid_modes.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "drills/common/number_forms.h"
#include "drills/geometry/menu15_1/solid_figures.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/ui_kit.h"

namespace drills::menu15_1 {

// Numbers in an answer are button indices from 0 to 11, in ascending order; CheckAnswer would
// reject a right selection against an unsorted row.
const std::array<EdgeQuestion, 4> kEdgeQuestions = {{
    {"辺HGに<color=#0000ff>垂直</color>な辺はどこですか。", {5, 6, 8, 10}},
    {"辺HGに<color=#ff0000>平行</color>な辺はどこですか。", {1, 3, 11}},
    {"面「あ」に<color=#0000ff>垂直</color>な辺はどこですか。", {0, 2, 8, 10}},
    {"面「あ」に<color=#ff0000>平行</color>な辺はどこですか。", {1, 5, 6, 9}},
}};

}  // namespace drills::menu15_1

using drills::menu15_1::kEdgeQuestions;

void CMenu15_1ContentsSceneDifficult2Mode::BuildLists() {
  m_strMondaiList.clear();
  for (const auto& q : kEdgeQuestions) m_strMondaiList.push_back(q.text);
}

// The new number replaces the old before anything is written, as the text and the answer are both
// looked up by it.
void CMenu15_1ContentsSceneDifficult2Mode::CrateQuestion() {
  m_nMondaiNumber = drills::DrawAvoiding(QuestionRandom(), 0, 3, m_nMondaiNumber);
}

void CMenu15_1ContentsSceneDifficult2Mode::WriteQuestion() {
  drills::SetTextAt(Object(), {0, 0}, kEdgeQuestions[m_nMondaiNumber].text);
}

// Sets all 12 edges to off on screen and in the list, for a fresh entry and also as ShowAnswer's
// first step.
void CMenu15_1ContentsSceneDifficult2Mode::StartEntry() {
  for (int i = 0; i < 12; ++i) {
    Colour(i, false);
    m_nSelectLIst[i] = 0;
  }
}

void CMenu15_1ContentsSceneDifficult2Mode::ShowControls(bool answering) {
  drills::SetTextAt(Object(), {3, 0}, answering ? "かくにん" : "つぎへ");
}

// Changes the look only; callers that mean to select an edge must set m_nSelectLIst themselves, as
// ChangeButtonColor does.
void CMenu15_1ContentsSceneDifficult2Mode::Colour(int button, bool on) {
  engine::SceneObject* edge = Object().GetChildAt({2, button});
  if (!edge) return;
  if (auto* image = edge->GetComponent<engine::Image>())
    image->SetColor(on ? engine::Color::Bytes(0, 104, 53) : engine::Color{1, 1, 1, 1});
  if (engine::SceneObject* label = edge->Child(0))
    if (auto* text = label->GetComponent<engine::Text>())
      text->SetColor(on ? engine::Color{1, 1, 1, 1} : engine::Color{0, 0, 0, 1});
}

// Presses arrive here through SetSelectNumber. The list is updated along with the colour, so the
// two agree after each press.
void CMenu15_1ContentsSceneDifficult2Mode::ChangeButtonColor(int nButtonNumber) {
  if (nButtonNumber < 0 || nButtonNumber >= 12) return;
  const bool on = m_nSelectLIst[nButtonNumber] != 1;
  m_nSelectLIst[nButtonNumber] = on ? 1 : 0;
  Colour(nButtonNumber, on);
}

// The scan from 0 to 11 yields a sorted list without duplicates, so plain vector equality is a set
// comparison: {1, 3} fails against {1, 3, 11}.
bool CMenu15_1ContentsSceneDifficult2Mode::CheckAnswer() const {
  std::vector<int> selected;
  for (int i = 0; i < 12; ++i)
    if (m_nSelectLIst[i] == 1) selected.push_back(i);
  return selected == kEdgeQuestions[m_nMondaiNumber].answer;
}

// Must clear before colouring, or the child's wrong edges would stay lit among the right ones.
void CMenu15_1ContentsSceneDifficult2Mode::ShowAnswer() {
  StartEntry();
  for (int i : kEdgeQuestions[m_nMondaiNumber].answer) Colour(i, true);
}

namespace {

// 横 (0) and たて (1): a digit replaces the field's one and selects the other field.
constexpr drills::CellEntry kFields[] = {{{0}, 1}, {{0}, 0}};

}  // namespace

// Each kFields entry names the other field as the next one, so two digits fill both fields and
// bring the selection back to where it was.
CMenu15_1ContentsSceneDifficult3Mode::CMenu15_1ContentsSceneDifficult3Mode()
    : KeypadMode({.cells = 2,
                  .cap = {0},
                  .redAnswer = true,
                  .swap = {.controlsBack = 0.1f, .controlsHideDelay = 0, .nextShowDelay = 0, .nextHide = 0.1f},
                  .frame = drills::FrameMove::LocalXY,
                  .entry = {0, kFields},
                  .selection = drills::SelectionAtNewQuestion::Kept}) {}

void CMenu15_1ContentsSceneDifficult3Mode::CrateQuestion() {
  drills::DrillRandom& random = QuestionRandom();
  m_nYokoPosition = drills::DrawAvoiding(random, 1, 5, m_nYokoPosition);
  m_nTatePosition = drills::DrawAvoiding(random, 1, 4, m_nTatePosition);
}

// Maps a value to 70 * value - 175: 横 runs from -105 to 175 and たて from -105 to 105. The grid
// picture must use the same step and origin.
void CMenu15_1ContentsSceneDifficult3Mode::WriteQuestion() {
  if (engine::SceneObject* marker = Object().GetChildAt({1, 0, 12}))
    marker->SetLocalPosition({70.0f * m_nYokoPosition - 175, 70.0f * m_nTatePosition - 175, 1});
}

std::string CMenu15_1ContentsSceneDifficult3Mode::AnswerText(int cell) const {
  return drills::Plain(cell == 0 ? m_nYokoPosition : m_nTatePosition);
}
