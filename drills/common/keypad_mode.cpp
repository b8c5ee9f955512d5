/*
 * Turns keypad presses into cell texts and judges them against the answers the derived level
 * supplies through AnswerText, which serves the hint as well. A typing or editing key works on the
 * selected cell of the shared AnswerCells and then calls EntryChanged, so a level can mirror the
 * entry.
 */
#include "drills/common/keypad_mode.h"

#include "drills/common/number_forms.h"

namespace drills {

AnswerCells& KeypadMode::Cells() const {
  if (!m_cells) {
    // Without the answer group the panel object itself stands in, and that choice is kept with the
    // cells.
    engine::SceneObject* group = Object().GetChildAt({m_shape.answerGroup});
    m_cells = std::make_unique<AnswerCells>(group ? *group : Object(), m_shape.cells, m_shape.frame, m_shape.selection,
                                            m_shape.frameChild, m_shape.entry, m_shape.layout);
  }
  return *m_cells;
}

void KeypadMode::StartEntry() {
  SetAnswerData(true);
  if (m_shape.cells > 1 && m_shape.selection == SelectionAtNewQuestion::BackToFirst)
    Cells().Select(m_shape.entry.first);
}

void KeypadMode::ResetEntry() {
  if (m_shape.wrongAnswerStartsOver)
    StartEntry();
  else
    SetAnswerData(true);
}

void KeypadMode::SetAnswerData(bool bInit) {
  AnswerCells& cells = Cells();
  for (int i = 0; i < m_shape.cells; ++i) {
    const std::string answer = AnswerText(i);
    cells.SetText(i, bInit ? "" : m_shape.redAnswer ? AnswerMark(answer) : answer);
  }
  EntryChanged();
}

bool KeypadMode::IsEntryComplete() const { return Cells().Filled(m_shape.cells); }

bool KeypadMode::CheckAnswer() const {
  for (int i = 0; i < m_shape.cells; ++i)
    if (!EntryMatches(m_shape.check, Cells().Text(i), AnswerText(i))) return false;
  return true;
}

void KeypadMode::SetAnswerText(const std::string& strNumber) {
  // Either an entry cycle or digitCells selects one-digit typing; the cap counts only in the other
  // branch.
  if (m_shape.entry.cells.empty() && !m_shape.digitCells)
    Cells().TypeKey(strNumber, m_shape.cap);
  else
    Cells().TypeDigit(strNumber);
  EntryChanged();
}

void KeypadMode::SetSelectNumber(int nNumber) {
  if (m_shape.cells > 1) Cells().Select(nNumber);
}

void KeypadMode::SetEraserText() {
  Cells().SetText(Cells().SelectNumber(), "");
  EntryChanged();
}

void KeypadMode::BackSpaceButton() {
  const int cell = Cells().SelectNumber();
  Cells().SetText(cell, WithoutLastCharacter(Cells().Text(cell)));
  EntryChanged();
}

void KeypadMode::PointClicked() {
  const int cell = Cells().SelectNumber();
  // The shift binds before the mask: pointCells 0b101 lets the point into cells 0 and 2, while in
  // cell 1 the text stays as it is.
  if (m_shape.pointCells >> cell & 1u) Cells().SetText(cell, WithPoint(Cells().Text(cell)));
  EntryChanged();
}

}  // namespace drills
