#pragma once
// The mode of a level answered by choosing: choice buttons under a selection frame and one check
// button whose caption turns from checking to going on once the answer shows.
//
//   class CMenu13_1ContentsSceneDifficultMode final : public drills::ChoiceMode { ... };
//   ChoiceMode({.choices = 3})
//   ChoiceMode({.choices = 6, .firstChoice = -1, .noChoice = NoChoiceFrame::Hidden})   // nothing chosen yet
//
// A level gives its draw and question texts (CrateQuestion draws m_nAnswerNumber among them and
// writes them), its hint objects and its answer; this fills in the rest of the drill's steps
// (drill_mode.h):
// - a new question selects the level's first choice (choice 0 unless the level starts with none)
//   and turns the caption to checking ("かくにん");
// - SetSelectNumber: the choice selected and the frame gliding onto it (0.2 s: its position, local
//   unless the level says otherwise, and its rect size); -1 chooses nothing, and the frame stops
//   where it is and collapses to no size, or hides (scale 0) where the level says so, to show
//   again (scale 1) at the next choice;
// - IsEntryComplete: a choice is made; CheckAnswer: the selected choice is the answer;
// - the hint selects the answer (through SetSelectNumber) unless the level leaves the choice
//   alone, and turns the caption to going on ("つぎへ").
// The check itself is the button's (drill_button.h, ChoiceCheck). Panel: child 2 holds the choices
// 0..n-1 and the frame as child n; child 3 is the check button, its caption at its child 0.
#include <memory>
#include <string>

#include "drills/common/answer_cells.h"
#include "drills/common/drill_mode.h"

namespace drills {

enum class NoChoiceFrame { Collapsed, Hidden };

struct ChoiceShape {
  int choices;
  FrameMove frame = FrameMove::LocalXY;
  int firstChoice = 0;  // the choice a new question starts on; -1: none
  NoChoiceFrame noChoice = NoChoiceFrame::Collapsed;
  bool hintChooses = true;  // the hint selects the answer (false: the child's choice stays)
  const char* checkCaption = "かくにん";
  const char* nextCaption = "つぎへ";
};

class ChoiceMode : public DrillMode {
 public:
  explicit ChoiceMode(ChoiceShape shape) : m_shape(shape) {}

  void SetSelectNumber(int nNumber) override;
  bool IsEntryComplete() const override { return m_nSelectNumber >= 0; }
  bool CheckAnswer() const override { return m_nSelectNumber == m_nAnswerNumber; }
  void ResetEntry() override {}
  // Choice levels have no keys.
  void SetAnswerText(const std::string&) override {}
  void DestoryObject() override {}

  int m_nAnswerNumber = 0;  // the right choice; also the previous one for the next draw
  int m_nSelectNumber = 0;

 protected:
  void StartEntry() override { SetSelectNumber(m_shape.firstChoice); }
  void ShowAnswer() override;
  void ShowControls(bool answering) override;

 private:
  AnswerCells& Choices();

  ChoiceShape m_shape;
  std::unique_ptr<AnswerCells> m_choices;  // made on first use, once the panel exists
};

}  // namespace drills
