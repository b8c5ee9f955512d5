#pragma once
// Unit 1_1 levels 1 to 3: a number entered digit by digit into a row of place boxes under a
// moving frame. A digit fills the selected box and the frame moves on, from the last box back to
// box 0; a box pressed selects itself. The third wrong answer writes the answer into the boxes.
//
//   class LargeNumberMode : public PlaceBoxesMode { ... };   // levels 1 and 2
//   class PlaceShiftMode : public PlaceBoxesMode { ... };    // level 3
//
// Panel by child index: 1 the question area; 2 the answer row, boxes 0..n-1 from the highest place
// (each with its text at child 0), another child at n and the frame at n + 1; 3 the confirm button
// with the keys; 4 the next button. The answering controls come back in 0.2 s; at the hint they
// shrink after 0.2 s and the next button grows after 0.3 s, and whatever shows next first stops
// the other's pending tweens, so a confirm inside that window leaves a sound screen.
#include <memory>
#include <string>

#include "drills/common/answer_cells.h"
#include "drills/common/drill_mode.h"

namespace drills::menu01_1 {

struct PlaceBoxesLevel {
  int boxes;           // 12 or 16
  bool needsEveryBox;  // levels 1 and 2: a confirm with an empty box only sounds wrong
};

class PlaceBoxesMode : public DrillMode {
 public:
  explicit PlaceBoxesMode(const PlaceBoxesLevel& level) : m_level(&level) {}

  void StartMode() override;
  void SetQuestion() override;
  // True empties every box; false writes the answer into them.
  void SetText(bool IsInit);
  void SetSelectNumber(int nSelectNumber) override;
  void SetAnswerText(const std::string& strNumber) override;
  bool IsEntryComplete() const override;
  bool CheckAnswer() const override;
  void ResetEntry() override;
  void ShowHint() override;

  const PlaceBoxesLevel& Level() const { return *m_level; }
  int SelectNumber() const { return Cells().SelectNumber(); }
  std::string BoxText(int box) const { return Cells().Text(box); }

 protected:
  virtual void BuildLists() {}
  virtual void CrateQuestion() = 0;
  virtual void WriteQuestion() = 0;
  // What box k holds in the answer ("" for an empty box).
  virtual std::string AnswerBox(int box) const = 0;
  AnswerCells& Cells() const;

 private:
  const PlaceBoxesLevel* m_level;                // not owned: each level's table is static
  mutable std::unique_ptr<AnswerCells> m_cells;  // made on first use, once the panel exists
};

}  // namespace drills::menu01_1
