#pragma once
// The mode of a drill level as its buttons drive it: the mode contract, the operations the
// confirm, next-question, cell-selector and digit buttons call, and the order in which every
// level starts, makes a new question and shows its hint.
//
//   class CMenu4_2ContentsSceneEasyMode final : public drills::DrillMode { ... };
//   mode.UseRandom(std::make_unique<drills::ScriptedDrillRandom>(values));   // tests force draws
//
// The mode takes its identity from its panel's button table (EquipPanel, drill_panel.h): its class
// name and the level number it gives the progress store.
//
// The order is the base's; a level fills in the steps (the hooks below), and a step it has no use
// for does nothing:
// - StartMode: BuildLists, SetQuestion, then the level made current and its stars shown;
// - SetQuestion: the free drawing erased, CrateQuestion (a level whose draw can find nothing says
//   so through QuestionMade, and the last question stays), WriteQuestion, the hint hidden
//   (SetHintShown(false)), StartEntry, the answering controls back (ShowControls(true)), the
//   counters back to 0;
// - ShowHint: the hint shown (SetHintShown(true)), ShowAnswer, the way on to the next question
//   (ShowControls(false)), the free drawing erased where the level says so, the hint flag set.
//
// The panel (the mode's own object) keeps the shared layout: child 3 holds the answering controls
// and child 4 the next-question button (a level may name two others); unless a level shows its
// controls otherwise, the two trade places. Showing either first stops the other's pending
// tweens, so a press bounce or an earlier show never undoes it.
#include <memory>
#include <string>

#include "drills/common/drill_random.h"
#include "framework/practice_mode.h"
#include "framework/unit_names.h"

namespace drills {

// How the answering controls (child 3) and the next button (child 4) trade places.
struct ControlSwap {
  float controlsBack = 0.1f;    // a new question: child 3 grows back in this long (0: at once)
  float controlsHideDelay = 0;  // the hint: child 3 shrinks in 0.1 s after this delay
  float nextShowDelay = 0.1f;   // the hint: child 4 grows in 0.1 s after this delay
  float nextHide = 0;           // a new question: child 4 shrinks in this long (0: at once)
  int controls = 3, next = 4;   // the panel children that trade places
};

class DrillMode : public framework::PracticeMode {
 public:
  void StartMode() override;
  // Makes and shows the next question (the drawing erased, the counters back to 0).
  void SetQuestion();
  // Shows the hint; a level that first plays something over the wrong answer runs this after it.
  virtual void ShowHint();
  // Whether every cell the confirm button needs holds something.
  virtual bool IsEntryComplete() const = 0;
  // Whether the entry is the answer; text that is no number is a wrong answer.
  virtual bool CheckAnswer() const = 0;
  // Empties the entry after a first or second wrong answer.
  virtual void ResetEntry() = 0;
  // A level's own refusal of a confirm or a choice's check, before its entry is looked at (a
  // missing operator, nothing chosen): the level sounds and shows it; nothing is counted. Most
  // levels refuse nothing.
  virtual bool ConfirmRefused() { return false; }
  virtual void SetAnswerText(const std::string& strNumber) = 0;
  virtual void SetSelectNumber(int nNumber) = 0;
  // The eraser key: empties the selected cell (in one-cell levels, the entry).
  virtual void SetEraserText() { ResetEntry(); }
  // The backspace key: removes the entry's last character; levels without one do nothing.
  virtual void BackSpaceButton() {}
  // The decimal point key; levels without one do nothing.
  virtual void PointClicked() {}
  // A key of the level's own (DrillButtonSpec::levelKeys); levels without any do nothing.
  virtual void LevelKeyPressed(int /*action*/) {}
  // The pointer let go of a held level key (LevelKey::held), whatever the flags: after its action
  // ran, or, `beforeItsAction`, at its action, which then came after the release.
  virtual void LevelKeyReleased(int /*action*/, bool /*beforeItsAction*/) {}
  // The circle (right) or cross (wrong) over a judged choice; levels without a mark show none.
  virtual void MaruBatuAnimationStart(bool /*bMaru*/) {}

  void OnStart() override;
  // The level's mode class name, "CMenu4_2ContentsSceneEasyMode"; "DrillMode" before EquipPanel.
  std::string_view TypeName() const final;
  // Given by EquipPanel from the level's button table; level 0, without names, until then.
  const framework::LevelId& Identity() const;
  void SetIdentity(const framework::LevelId& id) { m_identity = &id; }
  DrillRandom& QuestionRandom();
  void UseRandom(std::unique_ptr<DrillRandom> random) { m_random = std::move(random); }

 protected:
  // The level's fixed data, made afresh at each start.
  virtual void BuildLists() {}
  // Draws the next question.
  virtual void CrateQuestion() = 0;
  // False when the draw found no question: the screen keeps the last one.
  virtual bool QuestionMade() const { return true; }
  // The question's texts and the texts of its hidden hint.
  virtual void WriteQuestion() {}
  // The level's own hint objects shown or hidden.
  virtual void SetHintShown(bool /*shown*/) {}
  // The entry made ready for a new question: emptied, its first cell selected.
  virtual void StartEntry() {}
  // The hint's answer shown in the entry.
  virtual void ShowAnswer() {}
  // The controls that take an answer (`answering`), or the way on to the next question; by
  // default the answering controls and the next button trade places with the usual timings.
  virtual void ShowControls(bool answering) { SwapControls(answering); }
  // Whether the hint also erases the free drawing.
  virtual bool ErasesDrawingAtHint() const { return false; }

  // Answering: child 3 back to scale 1 (in 0.1 s unless told), child 4 to scale 0 (at once unless
  // told). Otherwise child 3 to scale 0 in 0.1 s, child 4 to scale 1 in 0.1 s after 0.1 s (unless
  // told).
  void SwapControls(bool answering, const ControlSwap& swap = {});

 private:
  // Makes the level the progress store's current level and shows its stars (the end of StartMode).
  void EnterLevel();
  // Scales panel child `child` to `scale`: at once without seconds, else by a tween after `delay`.
  void ScaleChild(int child, float scale, float seconds, float delay);

  std::unique_ptr<DrillRandom> m_random;
  const framework::LevelId* m_identity = nullptr;  // not owned: each level's button table is static
};

// The mode class of one level: a family's mode over the level's static row, named by the unit.
//   using CMenu12_3ContentsSceneEasyMode = drills::LevelMode<drills::MultipleMode, kEasyLevel>;
template <class Mode, const auto& kLevel>
class LevelMode final : public Mode {
 public:
  LevelMode() : Mode(kLevel) {}
};

}  // namespace drills
