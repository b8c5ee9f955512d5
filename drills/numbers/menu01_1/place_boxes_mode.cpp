/*
 * Runs one round of a place-box level: a derived mode creates and writes the question, and this
 * class fills, checks and clears the row of boxes through one shared AnswerCells object. AnswerBox
 * is the single source for both the check and the hint, so the two cannot disagree.
 */
#include "drills/numbers/menu01_1/place_boxes_mode.h"

#include "drills/common/child_path.h"
#include "shell/managers/line_list.h"

namespace drills::menu01_1 {
namespace {

constexpr ControlSwap kSwap{.controlsBack = 0.2f, .controlsHideDelay = 0.2f, .nextShowDelay = 0.3f};

void EraseDrawing() {
  if (CLineList* drawing = CLineList::Instance()) drawing->LineInitilize();
}

}  // namespace

// The frame's index is boxes + 1 because another child sits at index boxes: with 12 boxes the
// frame is child 13.
AnswerCells& PlaceBoxesMode::Cells() const {
  if (!m_cells) {
    engine::SceneObject* row = ChildAt(Object(), {2});
    m_cells = std::make_unique<AnswerCells>(row ? *row : Object(), m_level->boxes, FrameMove::WorldXY,
                                            SelectionAtNewQuestion::BackToFirst, m_level->boxes + 1);
  }
  return *m_cells;
}

// The lists come first, since writing the first question may need them.
void PlaceBoxesMode::StartMode() {
  BuildLists();
  SetQuestion();
  EnterLevel();
}

void PlaceBoxesMode::SetQuestion() {
  EraseDrawing();
  CrateQuestion();
  WriteQuestion();
  SetText(true);
  SetSelectNumber(0);
  SwapControls(true, kSwap);
  m_nFalseCount = 0;
  m_bShowHint = false;
}

void PlaceBoxesMode::SetText(bool IsInit) {
  AnswerCells& cells = Cells();
  for (int box = 0; box < m_level->boxes; ++box) cells.SetText(box, IsInit ? "" : AnswerBox(box));
}

void PlaceBoxesMode::SetSelectNumber(int nSelectNumber) { Cells().Select(nSelectNumber); }

void PlaceBoxesMode::SetAnswerText(const std::string& strNumber) { Cells().TypeDigit(strNumber); }

// A level that does not need every box accepts a partly filled row, because an empty box can be
// correct there.
bool PlaceBoxesMode::IsEntryComplete() const { return !m_level->needsEveryBox || Cells().Filled(m_level->boxes); }

bool PlaceBoxesMode::CheckAnswer() const {
  for (int box = 0; box < m_level->boxes; ++box)
    if (Cells().Text(box) != AnswerBox(box)) return false;
  return true;
}

void PlaceBoxesMode::ResetEntry() {
  SetSelectNumber(0);
  SetText(true);
}

// Overwrites whatever was typed with the answer.
void PlaceBoxesMode::ShowHint() {
  SetText(false);
  SwapControls(false, kSwap);
  EraseDrawing();
  m_bShowHint = true;
}

}  // namespace drills::menu01_1
