#pragma once
// Answer cells under a moving selection frame: the answer group of a drill panel holds cells
// 0..n-1 from left to right (each with its text at child 0) and the frame as child n.
//
//   drills::AnswerCells cells(*panel.GetChildAt({2}), 3);
//   cells.Select(0);        // the frame slides onto cell 0
//   cells.TypeDigit("7");   // cell 0 reads "7", the frame slides on to cell 1
//
// Rules: a typed digit replaces the selected cell's text (a cell holds one digit) and the
// selection moves on, wrapping from the last cell to the first; emptying the cells leaves the
// selection where it is. A level with an entry cycle says instead, per cell, how a digit fills it
// and which cell is selected after it: a one-digit cell is replaced and always hands on; a capped
// cell follows the keypad entry rule and hands on only after an appended digit (a replacing key
// keeps the selection there). The cycle also names the cell a new question starts on. A keypad
// key (TypeKey) follows the keypad entry rule in the selected cell instead, and only an appended
// key moves the selection on (a one-cell group keeps it). The frame's move is two 0.2 s tweens
// that start together: its position to the cell's (the whole world position, the world x only,
// the local x only or the whole local position, as the family says; an x-only move leaves the
// frame's y alone) and its rect size to the cell's. A grid without frame (one cell) only keeps its
// text.
//
// A family may lay its cells out otherwise (CellLayout): from a later child of the group on, each
// cell itself a text; a frame that glides in its own time and keeps its size; a keypad key that
// keeps the selection where it is.
//
// A new question (StartQuestion) empties the cells and puts the selection back on the first cell
// (cell 0 unless the cycle names another), unless the family keeps it: then the selection and the
// frame stay where the child left them, across questions and across restarts of the level, for as
// long as the cells object (the mode) lives.
#include <optional>
#include <span>
#include <string>

#include "drills/common/keypad_entry.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace drills {

enum class FrameMove { WorldXY, WorldX, LocalX, LocalXY, None };
enum class SelectionAtNewQuestion { BackToFirst, Kept };

// How a digit fills one cell, and the cell selected after it.
struct CellEntry {
  EntryCap cap;  // {0}: the digit replaces the cell's text
  int next;
};

struct CellLayout {
  int firstChild = 0;         // cell i is the group's child firstChild + i
  bool textOnCell = false;    // the cell is its text (otherwise the text is its child 0)
  float frameSeconds = 0.2f;  // the frame's glide
  bool frameResizes = true;   // false: the frame keeps its size
  bool keyMovesOn = true;     // an appended keypad key moves the selection to the next cell
};

struct EntryCycle {
  int first = 0;                     // the cell a new question starts on
  std::span<const CellEntry> cells;  // one per cell; empty: replace and move to the next cell
};

class AnswerCells {
 public:
  // The frame is the group's child after the cells unless `frameChild` says where it is.
  AnswerCells(engine::SceneObject& group, int cellCount, FrameMove frame = FrameMove::WorldXY,
              SelectionAtNewQuestion selection = SelectionAtNewQuestion::BackToFirst, int frameChild = -1,
              EntryCycle cycle = {}, CellLayout layout = {})
      : m_group(group),
        m_count(cellCount),
        m_frame(frame),
        m_selection(selection),
        m_frameChild(frameChild < 0 ? layout.firstChild + cellCount : frameChild),
        m_cycle(cycle),
        m_layout(layout) {}

  std::string Text(int cell) const;
  void SetText(int cell, const std::string& text);
  // The cell's text component; null for a cell outside the group.
  engine::Text* TextOf(int cell) const;
  void Clear();
  // Whether each of the first `cells` cells holds some text.
  bool Filled(int cells) const;
  // The cell's text as a whole number; nothing for an empty cell or one holding coloured text.
  std::optional<int> Number(int cell) const;

  int SelectNumber() const { return m_nSelectNumber; }
  void Select(int cell);
  void TypeDigit(const std::string& digit);
  // The cells emptied for a new question, the selection on the first cell unless it is kept.
  void StartQuestion();
  void TypeKey(const std::string& key, EntryCap cap);

 private:
  void MoveWaku();
  engine::SceneObject* Cell(int cell) const;

  engine::Ref<engine::SceneObject> m_group;
  int m_count;
  FrameMove m_frame;
  SelectionAtNewQuestion m_selection;
  int m_frameChild;
  EntryCycle m_cycle;
  CellLayout m_layout;
  int m_nSelectNumber = 0;
};

}  // namespace drills
