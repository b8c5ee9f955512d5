#pragma once
// The mode of a level whose answer is typed on a keypad: one cell, or several cells (quotient and
// remainder; the parts of a fraction) under a selection frame, each in the keypad entry of
// keypad_entry.h or, where the level gives one, in its entry cycle (answer_cells.h).
//
//   class CMenu8_1ContentsSceneEasyMode final : public drills::KeypadMode { ... };
//   KeypadMode({.cells = 1, .cap = {5}, .redAnswer = true})
//   KeypadMode({.cells = 1, .cap = {9, true}, .redAnswer = true, .check = AnswerCheck::Value})   // chapter 9
//   KeypadMode({.cells = 3, .cap = {0}, .redAnswer = true, .frame = FrameMove::LocalXY, .entry = kWholeFirst})
//
// A level gives its draw, its question and hint texts, its hint objects and its answers; this
// fills in the rest of the drill's steps (drill_mode.h):
// - a new question empties the cells (several cells: the cycle's first cell, else cell 0,
//   selected, unless the level keeps the selection across questions);
// - the hint writes the answers into the cells (plain, or in red where the level says so), and
//   where the level says so erases the drawing;
// - the swap of the answering controls and the next button keeps the level's timings;
// - a key follows the level's entry cycle, or one digit a cell where the level says so, or else
//   the keypad rule in the selected cell, where in two cells only an appended key moves the
//   selection on; the eraser empties the selected cell, backspace removes its last character and
//   the point key adds a point to it, in the cells the shape lets it (keypad_entry.h);
// - a wrong answer empties the cells (and, where the level says so, selects the first again);
// - confirm needs every cell filled; each cell must match its answer by the level's check
//   (EntryMatches in keypad_entry.h);
// - every change of the cells' texts ends in EntryChanged.
// The answer area is panel child 2 (or the one the level names): cells 0..n-1, each with its text
// at child 0, and in levels of several cells the frame as child n unless the shape puts it
// elsewhere.
#include <memory>
#include <string>

#include "drills/common/answer_cells.h"
#include "drills/common/drill_mode.h"
#include "drills/common/keypad_entry.h"

namespace drills {

struct KeypadShape {
  int cells;
  EntryCap cap;
  bool redAnswer;  // the hint writes the answer in red
  AnswerCheck check = AnswerCheck::WholeNumber;
  ControlSwap swap = {};
  bool eraseDrawingAtHint = false;
  FrameMove frame = FrameMove::WorldX;  // the frame keeps its own y and follows the cell's x
  EntryCycle entry = {};
  int frameChild = -1;  // -1: the child after the cells
  // Each key fills the selected cell with its one digit and selects the next cell, wrapping (the
  // rule of answer_cells.h without an entry cycle), instead of the keypad rule.
  bool digitCells = false;
  // A wrong answer also selects the first cell again, as a new question does.
  bool wrongAnswerStartsOver = false;
  unsigned pointCells = 0b1;  // bit i: the point key types in cell i
  // Kept: a new question leaves the selection (and the frame) where the child left it.
  SelectionAtNewQuestion selection = SelectionAtNewQuestion::BackToFirst;
  CellLayout layout = {};
  int answerGroup = 2;  // the panel child that holds the cells
};

class KeypadMode : public DrillMode {
 public:
  explicit KeypadMode(KeypadShape shape) : m_shape(shape) {}

  bool IsEntryComplete() const override;
  bool CheckAnswer() const override;
  void ResetEntry() override;
  void SetAnswerText(const std::string& strNumber) override;
  void SetSelectNumber(int nNumber) override;
  void SetEraserText() override;
  void BackSpaceButton() override;
  void PointClicked() override;
  // True empties the cells; false writes the answers.
  void SetAnswerData(bool bInit);
  void DestoryObject() override {}

  int SelectNumber() const { return Cells().SelectNumber(); }
  std::string CellText(int cell) const { return Cells().Text(cell); }

 protected:
  void StartEntry() override;
  void ShowAnswer() override { SetAnswerData(false); }
  void ShowControls(bool answering) override { SwapControls(answering, m_shape.swap); }
  bool ErasesDrawingAtHint() const override { return m_shape.eraseDrawingAtHint; }
  // The cell's answer as the hint writes it ("12", "0.35").
  virtual std::string AnswerText(int cell) const = 0;
  // After every change of the cells' texts (a key, an editing key, emptied, the answer written):
  // levels that show the entry a second time follow it here.
  virtual void EntryChanged() {}
  // The cells, made on first use once the panel exists.
  AnswerCells& Cells() const;

 private:
  KeypadShape m_shape;
  mutable std::unique_ptr<AnswerCells> m_cells;  // made on first use, once the panel exists
};

}  // namespace drills
