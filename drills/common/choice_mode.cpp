#include "drills/common/choice_mode.h"

#include "drills/common/child_path.h"
#include "shell/managers/line_list.h"

namespace drills {

AnswerCells& ChoiceMode::Choices() {
  if (!m_choices) {
    engine::SceneObject* area = ChildAt(Object(), {2});
    m_choices = std::make_unique<AnswerCells>(area ? *area : Object(), m_shape.choices, m_shape.frame);
  }
  return *m_choices;
}

void ChoiceMode::SetCaption(const char* caption) { SetTextAt(Object(), {3, 0}, caption); }

void ChoiceMode::StartMode() {
  BuildLists();
  SetQuestion();
  EnterLevel(LevelNumber());
}

void ChoiceMode::SetQuestion() {
  if (CLineList* drawing = CLineList::Instance()) drawing->LineInitilize();
  CrateQuestion();
  SetHintShown(false);
  SetCaption(m_shape.checkCaption);
  SetSelectNumber(0);
  m_nFalseCount = 0;
  m_bShowHint = false;
}

void ChoiceMode::SetSelectNumber(int nNumber) {
  m_nSelectNumber = nNumber;
  Choices().Select(nNumber);
}

void ChoiceMode::ShowHint() {
  SetHintShown(true);
  SetSelectNumber(m_nAnswerNumber);
  SetCaption(m_shape.nextCaption);
  m_bShowHint = true;
}

}  // namespace drills
