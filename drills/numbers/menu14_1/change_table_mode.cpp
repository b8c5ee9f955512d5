/*
 * Draws n, lays out a table whose columns follow from n, and accepts an answer only when both the
 * operator and the typed number are right. The formulas come from the ChangeTableLevel row, while
 * KeypadMode handles the number cell. The chosen operator lives in m_nSelectNumber, where −1 means
 * none; a new question and a wrong answer both set it back to −1, and a confirm is refused until a
 * sign is chosen.
 */
#include "drills/numbers/menu14_1/change_table_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/number_forms.h"
#include "drills/common/tick_scale.h"
#include "drills/common/warning_shake.h"
#include "drills/common/word_problems.h"
#include "engine/scene/engine.h"

namespace drills::menu14_1 {
namespace {

constexpr const char* kSigns[] = {"＋", "－", "×", "÷"};
constexpr float kTableWidth = 430, kTableLeft = -140, kColumnY = 147.5f, kCellY = 40;

// The number is the sentence's slot 0 or 1, and SetOperatorText uses the other one.
KeypadShape ShapeOf(const ChangeTableLevel& level) {
  return {.cells = 1,
          .cap = {level.digits > 1 ? level.digits : 0},
          .redAnswer = true,
          .swap = {.controls = 4, .next = 5},
          .layout = {.firstChild = level.numberFirst ? 0 : 1}};
}

}  // namespace

ChangeTableMode::ChangeTableMode(const ChangeTableLevel& level) : KeypadMode(ShapeOf(level)), m_level(&level) {}

void ChangeTableMode::OnStart() {
  KeypadMode::OnStart();
  m_nSelectNumber = 0;
}

void ChangeTableMode::CrateQuestion() { m_nAnswerNumber = m_level->draw(QuestionRandom(), m_nAnswerNumber); }

void ChangeTableMode::WriteQuestion() {
  // With factor 2, n = 7 is shown as 14. A null question leaves the panel's text untouched.
  if (m_level->question)
    SetTextAt(Object(), {0, 0},
              FillTokens(m_level->question, {{"1Num1", Plain(m_nAnswerNumber * m_level->questionFactor)}}));
  LayColumns();
  SetOperatorText("");
  m_nSelectNumber = -1;
}

void ChangeTableMode::LayColumns() {
  engine::SceneObject* container = Object().GetChildAt({1, 0, 1});
  engine::SceneObject* column = container ? container->GetChildAt({0}) : nullptr;
  if (!column) return;
  RemoveChildrenFrom(*container, 1);
  const int n = m_nAnswerNumber, count = m_level->columns(n);
  // For 4 columns a is 107.5, so they start at −140, −32.5, 75 and 182.5.
  const float a = kTableWidth / static_cast<float>(count);
  for (int c = 0; c < count; ++c) {
    // The template itself serves as column 0. Copies are taken after it was placed and filled, so
    // each needs its own position and numbers.
    engine::SceneObject& col = c == 0 ? *column : World().Copy(*column, *container);
    col.SetLocalScale({1, 1, 1});
    col.SetLocalPosition({c * a + kTableLeft, kColumnY, 0});
    for (int cell = 0; cell < 2; ++cell)
      if (engine::SceneObject* text = col.GetChildAt({cell}))
        text->SetLocalPosition({a / 2, cell == 0 ? kCellY : -kCellY, 0});
    SetTextAt(col, {0}, Plain(m_level->top(c, n)));
    SetTextAt(col, {1}, Plain(m_level->bottom(c, n)));
  }
}

void ChangeTableMode::SetOperatorText(const std::string& sign) {
  SetTextAt(Object(), m_level->numberFirst ? std::initializer_list<int>{2, 1, 0} : std::initializer_list<int>{2, 0, 0},
            sign);
}

void ChangeTableMode::SetSelectKigo(int nNumber) {
  // Keeps the index within kSigns; any other number leaves the earlier choice standing.
  if (nNumber < 0 || nNumber > 3) return;
  m_nSelectNumber = nNumber;
  SetOperatorText(kSigns[nNumber]);
}

bool ChangeTableMode::CheckAnswer() const {
  return m_nSelectNumber == m_level->rightOperator && KeypadMode::CheckAnswer();
}

void ChangeTableMode::ResetEntry() {
  KeypadMode::ResetEntry();
  SetOperatorText("");
  m_nSelectNumber = -1;
}

bool ChangeTableMode::ConfirmRefused() {
  // Compared with −1 because 0 is a real choice, plus.
  if (m_nSelectNumber != -1) return false;
  WarnWithShake({Object().GetChildAt({3})}, {.seconds = 0.5f, .strength = 0.1f});
  return true;
}

// The hint writes the right sign plainly and n in red; the drawing stays.
void ChangeTableMode::SetHintShown(bool shown) {
  // Writes the sign only; m_nSelectNumber keeps the child's choice. Hiding does nothing here, as
  // WriteQuestion clears the cell.
  if (shown) SetOperatorText(kSigns[m_level->rightOperator]);
}

std::string ChangeTableMode::AnswerText(int) const { return Plain(m_nAnswerNumber); }

}  // namespace drills::menu14_1
