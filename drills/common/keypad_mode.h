#pragma once
// The mode of a level whose answer is typed on a keypad: one cell, or two cells (quotient and
// remainder) under a selection frame, each a whole number in the keypad entry of keypad_entry.h.
//
//   class CMenu8_1ContentsSceneEasyMode final : public drills::KeypadMode { ... };
//   KeypadMode({.cells = 1, .cap = {5}, .redAnswer = true})
//
// A level gives its draw, its question and hint texts, its hint objects and its answers; this
// does the rest of the drill skeleton:
// - StartMode: BuildLists, SetQuestion, then the level and its stars;
// - SetQuestion: drawing erased, CrateQuestion, WriteQuestion, the hint hidden, the cells emptied
//   (two cells: cell 0 selected), the answering controls back, the counters reset;
// - ShowHint: the hint objects shown, the answers written into the cells (plain, or in red where
//   the level says so), the next button shown;
// - a key follows the keypad rule in the selected cell; in two cells only an appended key moves
//   the selection on; the eraser empties the selected cell, backspace removes cell 0's last
//   character;
// - confirm needs every cell filled; each cell read as a whole number must equal its answer (a red
//   hint text is no number: wrong).
// The answer area is panel child 2: cells 0..n-1, each with its text at child 0, and in two-cell
// levels the frame as child 2.
#include <memory>
#include <string>

#include "drills/common/answer_cells.h"
#include "drills/common/drill_mode.h"
#include "drills/common/keypad_entry.h"

namespace drills {

struct KeypadShape {
  int cells;  // 1 or 2
  EntryCap cap;
  bool redAnswer;  // the hint writes the answer in red
};

class KeypadMode : public DrillMode {
 public:
  explicit KeypadMode(KeypadShape shape) : m_shape(shape) {}

  void StartMode() override;
  void SetQuestion() override;
  bool IsEntryComplete() const override;
  bool CheckAnswer() const override;
  void ResetEntry() override { SetAnswerData(true); }
  void ShowHint() override;
  void SetAnswerText(const std::string& strNumber) override;
  void SetSelectNumber(int nNumber) override;
  void SetEraserText() override;
  void BackSpaceButton() override;
  // True empties the cells; false writes the answers.
  void SetAnswerData(bool bInit);
  void DestoryObject() override {}

  int SelectNumber() const { return Cells().SelectNumber(); }
  std::string CellText(int cell) const { return Cells().Text(cell); }

 protected:
  virtual int LevelNumber() const = 0;
  // The level's fixed data, made afresh at each start.
  virtual void BuildLists() {}
  virtual void CrateQuestion() = 0;
  // The question's texts and the texts of its hidden hint.
  virtual void WriteQuestion() = 0;
  virtual void SetHintShown(bool shown) = 0;
  virtual int Answer(int cell) const = 0;

 private:
  AnswerCells& Cells() const;

  KeypadShape m_shape;
  mutable std::unique_ptr<AnswerCells> m_cells;  // made on first use, once the panel exists
};

}  // namespace drills
