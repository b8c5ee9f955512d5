/*
 * Supplies the questions and per-box answers of levels 1 to 3 to KeypadMode, which is configured
 * by one shared shape. CrateQuestion draws random values into fields; WriteQuestion and AnswerText
 * both derive from those fields, so the shown number and the expected boxes stay in step until the
 * next draw.
 */
#include "drills/numbers/menu01_1/place_value_modes.h"

#include "drills/common/child_path.h"

namespace drills::menu01_1 {
namespace {

// Every box is judged by its very text: an empty box before the number is part of the answer.
KeypadShape PlaceBoxes(int boxes) {
  // The frame follows the boxes and the place names: 16 boxes put it at child 17.
  return {.cells = boxes,
          .cap = {0},
          .redAnswer = false,
          .check = AnswerCheck::Text,
          .swap = {.controlsBack = 0.2f, .controlsHideDelay = 0.2f, .nextShowDelay = 0.3f},
          .eraseDrawingAtHint = true,
          .frame = FrameMove::WorldXY,
          .frameChild = boxes + 1,
          .digitCells = true,
          .wrongAnswerStartsOver = true};
}

}  // namespace

LargeNumberMode::LargeNumberMode(const LargeNumberLevel& level)
    : KeypadMode(PlaceBoxes(level.boxes)), m_level(&level) {}

void LargeNumberMode::CrateQuestion() {
  // Without clearing, the new digits would be appended behind the old ones and the boxes would
  // still be judged by the old number.
  m_nQuestionNumber.clear();
  // Digits run from 2 to 9, so no place is zero and every box needs an entry.
  for (int box = 0; box < m_level->boxes; ++box) m_nQuestionNumber.push_back(QuestionRandom().Inclusive(2, 9));
}

void LargeNumberMode::WriteQuestion() { SetTextAt(Object(), {1, 0}, LargeNumberText(m_nQuestionNumber, m_lists)); }

std::string LargeNumberMode::AnswerText(int box) const {
  return box >= 0 && box < static_cast<int>(m_nQuestionNumber.size())
             ? std::to_string(m_nQuestionNumber[static_cast<std::size_t>(box)])
             : std::string();
}

CMenu1_1ContentsSceneDifficultMode::CMenu1_1ContentsSceneDifficultMode() : KeypadMode(PlaceBoxes(kPlaceCells)) {}

void CMenu1_1ContentsSceneDifficultMode::CrateQuestion() {
  DrillRandom& random = QuestionRandom();
  m_nStartPostion = random.Inclusive(-2, 2);
  m_nType = random.Inclusive(0, 3);
  const int tens = random.Inclusive(1, 9);
  // Neither digit can be 0, so 4 and 7 give 47 and the trailing zeros are all added by PlaceCells.
  m_nQuestionNumber = 10 * tens + random.Inclusive(1, 9);
}

void CMenu1_1ContentsSceneDifficultMode::WriteQuestion() {
  const engine::SceneObject& panel = Object();
  const bool times = m_nType < 2;
  // Exactly one of the two captions has scale 1; the other is scaled to 0.
  SetScaleAt(panel, {1, 0, 0}, times ? 1 : 0);
  SetScaleAt(panel, {1, 0, 1}, times ? 0 : 1);
  if (times)
    SetTextAt(panel, {1, 0, 0}, m_nType == 0 ? "100倍した数" : "10倍した数");
  else
    SetTextAt(panel, {1, 0, 1, 0}, m_nType == 2 ? "10" : "100");
  // With 47 and start position 1 the first cell is 3: cell 3 shows 4, cell 4 shows 7, cells 5 to
  // 15 show 0.
  const auto cells = PlaceCells(m_nQuestionNumber, QuestionFirstCell(m_nStartPostion));
  for (int c = 0; c < kPlaceCells; ++c) SetTextAt(panel, {1, 1, c, 0}, cells[static_cast<std::size_t>(c)]);
}

std::string CMenu1_1ContentsSceneDifficultMode::AnswerText(int box) const {
  if (box < 0 || box >= kPlaceCells) return {};
  return PlaceCells(m_nQuestionNumber, AnswerFirstCell(m_nType, m_nStartPostion))[static_cast<std::size_t>(box)];
}

}  // namespace drills::menu01_1
