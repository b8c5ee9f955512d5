#include "drills/common/answer_cells.h"

#include "drills/common/child_path.h"
#include "drills/common/number_forms.h"
#include "engine/time/tween.h"

namespace drills {

engine::SceneObject* AnswerCells::Cell(int cell) const {
  engine::SceneObject* group = m_group.Get();
  return group && cell >= 0 && cell < m_count ? group->Child(cell) : nullptr;
}

std::string AnswerCells::Text(int cell) const {
  engine::SceneObject* c = Cell(cell);
  return c ? TextAt(*c, {0}) : std::string();
}

void AnswerCells::SetText(int cell, const std::string& text) {
  if (engine::SceneObject* c = Cell(cell)) SetTextAt(*c, {0}, text);
}

void AnswerCells::Clear() {
  for (int i = 0; i < m_count; ++i) SetText(i, "");
}

bool AnswerCells::Filled(int cells) const {
  for (int i = 0; i < cells; ++i)
    if (Text(i).empty()) return false;
  return true;
}

std::optional<int> AnswerCells::Number(int cell) const { return ParseNumber(Text(cell)); }

void AnswerCells::Select(int cell) {
  m_nSelectNumber = cell;
  MoveWaku();
}

void AnswerCells::StartQuestion() {
  Clear();
  if (m_selection == SelectionAtNewQuestion::BackToFirst) Select(m_cycle.first);
}

void AnswerCells::MoveWaku() {
  if (m_frame == FrameMove::None) return;
  engine::SceneObject* group = m_group.Get();
  engine::SceneObject* frame = group ? group->Child(m_frameChild) : nullptr;
  engine::SceneObject* target = Cell(m_nSelectNumber);
  if (!frame || !target) return;
  // A frame still gliding to the previous cell turns to this one at once.
  engine::Tween::KillTarget(*frame);
  constexpr float kSeconds = 0.2f;
  switch (m_frame) {
    case FrameMove::WorldXY: engine::Tween::Move(*frame, target->Position(), kSeconds); break;
    case FrameMove::WorldX: engine::Tween::MoveX(*frame, target->Position().x, kSeconds); break;
    case FrameMove::LocalX: engine::Tween::LocalMoveX(*frame, target->LocalPosition().x, kSeconds); break;
    case FrameMove::LocalXY: engine::Tween::LocalMove(*frame, target->LocalPosition(), kSeconds); break;
    case FrameMove::None: break;
  }
  engine::Tween::Size(*frame, target->RectSize(), kSeconds);
}

void AnswerCells::TypeDigit(const std::string& digit) {
  const int cell = m_nSelectNumber;
  if (m_cycle.cells.empty() || cell < 0 || cell >= static_cast<int>(m_cycle.cells.size())) {
    SetText(cell, digit);
    Select((cell + 1) % m_count);
    return;
  }
  const CellEntry& entry = m_cycle.cells[cell];
  const std::string text = Text(cell);
  SetText(cell, Typed(text, digit, entry.cap));
  if (entry.cap.characters <= 0 || !KeyReplaces(text, entry.cap)) Select(entry.next);
}

void AnswerCells::TypeKey(const std::string& key, EntryCap cap) {
  const std::string text = Text(m_nSelectNumber);
  SetText(m_nSelectNumber, Typed(text, key, cap));
  if (!KeyReplaces(text, cap) && m_count > 1) Select((m_nSelectNumber + 1) % m_count);
}

}  // namespace drills
