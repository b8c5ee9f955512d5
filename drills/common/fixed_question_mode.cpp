/*
 * Runs a level from a fixed table: BuildLists copies the table into two parallel lists,
 * CrateQuestion draws an index, and WriteQuestion shows that entry and keeps its answer. The index
 * m_nQuestionType ties text, answer and hint picture together, so all three must keep the table's
 * order.
 */
#include "drills/common/fixed_question_mode.h"

#include "drills/common/child_path.h"
#include "drills/common/drill_draws.h"
#include "engine/platform/log.h"

namespace drills {

void FixedQuestionMode::BuildLists() {
  m_nAnswerList.clear();
  m_strQuestionList.clear();
  for (const FixedQuestion& q : m_level->questions) {
    m_nAnswerList.push_back(q.answer);
    m_strQuestionList.emplace_back(q.text);
  }
}

void FixedQuestionMode::DestoryObject() {
  m_strQuestionList.clear();
  m_nAnswerList.clear();
}

void FixedQuestionMode::CrateQuestion() {
  const int count = static_cast<int>(m_level->questions.size());
  m_nQuestionType = DrawAvoiding(QuestionRandom(), 0, count - 1, m_nQuestionType);
}

void FixedQuestionMode::WriteQuestion() {
  const int i = m_nQuestionType;
  // DestoryObject may have emptied the lists while the index lives on, so it is checked before
  // use.
  const bool built = i < static_cast<int>(m_strQuestionList.size()) && i < static_cast<int>(m_nAnswerList.size());
  if (!built) engine::LogError(std::string(TypeName()) + ": a question made without its lists");
  SetTextAt(Object(), {1, 0}, built ? m_strQuestionList[i] : "");
  m_nAnswerNumber = built ? m_nAnswerList[i] : 0;
  engine::SceneObject* pictures = Object().GetChildAt({1, 1});
  if (!pictures) return;
  // Hiding every picture here lets SetHintShown reveal just one without clearing the last
  // question's.
  for (int p = 0; p < pictures->ChildCount(); ++p) SetScaleAt(*pictures, {p}, 0);
}

void FixedQuestionMode::SetHintShown(bool shown) {
  SetScaleAt(Object(), {1, 1}, shown ? 1 : 0);
  if (shown) SetScaleAt(Object(), {1, 1, m_nQuestionType}, 1);
}

}  // namespace drills
