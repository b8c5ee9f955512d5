/*
 * Reads and writes of cells go through Cell, so a group that is gone or an index out of range
 * gives empty text and ignored writes. Typing reads the old text, writes the new one, then calls
 * Select, which stores the index and sends the frame after it.
 */
#include "drills/common/answer_cells.h"

#include "drills/common/child_path.h"
#include "drills/common/number_forms.h"
#include "engine/time/tween.h"

namespace drills {

engine::SceneObject* AnswerCells::Cell(int cell) const {
  engine::SceneObject* group = m_group.Get();
  return group && cell >= 0 && cell < m_count ? group->Child(m_layout.firstChild + cell) : nullptr;
}

std::string AnswerCells::Text(int cell) const {
  engine::SceneObject* c = Cell(cell);
  if (!c) return {};
  return m_layout.textOnCell ? TextAt(*c, {}) : TextAt(*c, {0});
}

void AnswerCells::SetText(int cell, const std::string& text) {
  engine::SceneObject* c = Cell(cell);
  if (!c) return;
  if (m_layout.textOnCell)
    SetTextAt(*c, {}, text);
  else
    SetTextAt(*c, {0}, text);
}

engine::Text* AnswerCells::TextOf(int cell) const {
  engine::SceneObject* c = Cell(cell);
  if (c && !m_layout.textOnCell) c = c->Child(0);
  return c ? c->GetComponent<engine::Text>() : nullptr;
}

void AnswerCells::Clear() {
  for (int i = 0; i < m_count; ++i) SetText(i, "");
}

// Asking for more cells than the group has gives false, since a missing cell reads as empty;
// asking for zero gives true.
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

// The selection is already stored by now, so typing works the same where there is no frame to
// move.
void AnswerCells::MoveWaku() {
  if (m_frame == FrameMove::None) return;
  engine::SceneObject* group = m_group.Get();
  engine::SceneObject* frame = group ? group->Child(m_frameChild) : nullptr;
  engine::SceneObject* target = Cell(m_nSelectNumber);
  if (!frame || !target) return;
  // A frame still gliding to the previous cell turns to this one at once.
  engine::Tween::KillTarget(*frame);
  const float kSeconds = m_layout.frameSeconds;
  switch (m_frame) {
    case FrameMove::WorldXY: engine::Tween::Move(*frame, target->Position(), kSeconds); break;
    case FrameMove::WorldX: engine::Tween::MoveX(*frame, target->Position().x, kSeconds); break;
    case FrameMove::LocalX: engine::Tween::LocalMoveX(*frame, target->LocalPosition().x, kSeconds); break;
    case FrameMove::LocalXY: engine::Tween::LocalMove(*frame, target->LocalPosition(), kSeconds); break;
    case FrameMove::None: break;
  }
  // Starts beside the move, after the kill above, which would otherwise end it too.
  if (m_layout.frameResizes) engine::Tween::Size(*frame, target->RectSize(), kSeconds);
}

void AnswerCells::TypeDigit(const std::string& digit) {
  const int cell = m_nSelectNumber;
  // Without an entry for the cell, the digit replaces its text and the selection wraps: of three
  // cells, 2 leads to 0.
  if (m_cycle.cells.empty() || cell < 0 || cell >= static_cast<int>(m_cycle.cells.size())) {
    SetText(cell, digit);
    Select((cell + 1) % m_count);
    return;
  }
  const CellEntry& entry = m_cycle.cells[cell];
  const std::string text = Text(cell);
  SetText(cell, Typed(text, digit, entry.cap));
  // Tests the text from before the write, because the cell already holds the new one.
  if (entry.cap.characters <= 0 || !KeyReplaces(text, entry.cap)) Select(entry.next);
}

void AnswerCells::TypeKey(const std::string& key, EntryCap cap) {
  const std::string text = Text(m_nSelectNumber);
  SetText(m_nSelectNumber, Typed(text, key, cap));
  if (!KeyReplaces(text, cap) && m_count > 1 && m_layout.keyMovesOn) Select((m_nSelectNumber + 1) % m_count);
}

}  // namespace drills
