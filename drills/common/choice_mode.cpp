/*
 * The start of a question and the hint both go through SetSelectNumber, which stores the choice
 * and moves the frame by way of an AnswerCells made on first use.
 */
#include "drills/common/choice_mode.h"

#include "drills/common/child_path.h"
#include "engine/time/tween.h"

namespace drills {

AnswerCells& ChoiceMode::Choices() {
  if (!m_choices) {
    engine::SceneObject* area = Object().GetChildAt({2});
    m_choices = std::make_unique<AnswerCells>(area ? *area : Object(), m_shape.choices, m_shape.frame);
  }
  return *m_choices;
}

void ChoiceMode::SetSelectNumber(int nNumber) {
  m_nSelectNumber = nNumber;
  engine::SceneObject* frame = Object().GetChildAt({2, m_shape.choices});
  const bool hides = m_shape.noChoice == NoChoiceFrame::Hidden;
  if (nNumber < 0) {
    if (!frame) return;
    // A glide still running would go on setting the frame's position and size after the collapse
    // below, so it is stopped first.
    engine::Tween::KillTarget(*frame);
    if (hides)
      frame->SetLocalScale({0, 0, 0});
    else
      frame->SetSizeDelta({0, 0});
    return;
  }
  if (frame && hides) frame->SetLocalScale({1, 1, 1});
  Choices().Select(nNumber);
}

void ChoiceMode::ShowAnswer() {
  if (m_shape.hintChooses) SetSelectNumber(m_nAnswerNumber);
}

void ChoiceMode::ShowControls(bool answering) {
  SetTextAt(Object(), {3, 0}, answering ? m_shape.checkCaption : m_shape.nextCaption);
}

}  // namespace drills
