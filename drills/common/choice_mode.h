#pragma once
// The mode of a level answered by choosing: choice buttons under a selection frame and one check
// button whose caption turns from checking to going on once the answer shows.
//
//   class CMenu13_1ContentsSceneDifficultMode final : public drills::ChoiceMode { ... };
//   ChoiceMode({.choices = 3})
//   ChoiceMode({.choices = 6, .firstChoice = -1, .noChoice = NoChoiceFrame::Hidden})   // nothing chosen yet
//
// A level gives its draw and question texts, its hint objects and its answer; this does the rest:
// - StartMode: BuildLists, SetQuestion, then the level and its stars;
// - SetQuestion: drawing erased, CrateQuestion (the answer drawn, the question written), the hint
//   hidden, the check caption ("かくにん"), the level's first choice selected (choice 0 unless the
//   level starts with none), the counters reset;
// - SetSelectNumber: the choice selected and the frame gliding onto it (0.2 s: its position, local
//   unless the level says otherwise, and its rect size); -1 chooses nothing, and the frame stops
//   where it is and collapses to no size, or hides (scale 0) where the level says so, to show
//   again (scale 1) at the next choice;
// - IsEntryComplete: a choice is made; CheckAnswer: the selected choice is the answer;
// - ShowHint: the hint objects shown, the answer selected (through SetSelectNumber) unless the
//   level leaves the choice alone, the going-on caption ("つぎへ"), the hint flag set.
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

  void StartMode() override;
  void SetQuestion() override;
  void SetSelectNumber(int nNumber) override;
  bool IsEntryComplete() const override { return m_nSelectNumber >= 0; }
  bool CheckAnswer() const override { return m_nSelectNumber == m_nAnswerNumber; }
  void ResetEntry() override {}
  void ShowHint() override;
  // Choice levels have no keys.
  void SetAnswerText(const std::string&) override {}
  void DestoryObject() override {}

  int m_nAnswerNumber = 0;  // the right choice; also the previous one for the next draw
  int m_nSelectNumber = 0;

 protected:
  // The level's fixed data, made afresh at each start.
  virtual void BuildLists() {}
  // Draws the question (m_nAnswerNumber among it) and writes its texts.
  virtual void CrateQuestion() = 0;
  // The level's own hint objects shown or hidden; levels without any leave it.
  virtual void SetHintShown(bool /*shown*/) {}

 private:
  AnswerCells& Choices();
  void SetCaption(const char* caption);

  ChoiceShape m_shape;
  std::unique_ptr<AnswerCells> m_choices;  // made on first use, once the panel exists
};

}  // namespace drills
