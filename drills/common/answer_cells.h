#pragma once
// Answer cells under a moving selection frame: the answer group of a drill panel holds cells
// 0..n-1 from left to right (each with its text at child 0) and the frame as child n.
//
//   drills::AnswerCells cells(*ChildAt(panel, {2}), 3);
//   cells.Select(0);        // the frame slides onto cell 0
//   cells.TypeDigit("7");   // cell 0 reads "7", the frame slides on to cell 1
//
// Rules: a typed digit replaces the selected cell's text (a cell holds one digit) and the
// selection moves on, wrapping from the last cell to the first; emptying the cells leaves the
// selection where it is. A keypad key (TypeKey) follows the keypad entry rule in the selected cell
// instead, and only an appended key moves the selection on (a one-cell group keeps it). The frame's
// move is two 0.2 s tweens that start together: its world position to the cell's, its rect size to
// the cell's. (Families whose frame moves only in x will
// add that choice here.)
#include <optional>
#include <string>

#include "drills/common/keypad_entry.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

namespace drills {

class AnswerCells {
 public:
  AnswerCells(engine::SceneObject& group, int cellCount) : m_group(group), m_count(cellCount) {}

  std::string Text(int cell) const;
  void SetText(int cell, const std::string& text);
  void Clear();
  // Whether each of the first `cells` cells holds some text.
  bool Filled(int cells) const;
  // The cell's text as a whole number; nothing for an empty cell or one holding coloured text.
  std::optional<int> Number(int cell) const;

  int SelectNumber() const { return m_nSelectNumber; }
  void Select(int cell);
  void TypeDigit(const std::string& digit);
  void TypeKey(const std::string& key, EntryCap cap);

 private:
  void MoveWaku();
  engine::SceneObject* Cell(int cell) const;

  engine::Ref<engine::SceneObject> m_group;
  int m_count;
  int m_nSelectNumber = 0;
};

}  // namespace drills
