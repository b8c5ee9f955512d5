#pragma once
// The button class of a drill level: every button of the level's panel carries it and it acts by
// the pressed object's name, from a table of the level's names. The level's identity (chapter,
// unit, level) names the class, the mode object it drives and its next button; the rest says how
// its buttons act.
//
//   const DrillButtonSpec kEasyButtons = drills::LevelButtons({4, 2, 1}, {.selectors = kQuotientCells});
//   using CMenu4_2ContentsSceneEasyModeButton = drills::DrillLevelButton<kEasyButtons>;
//   key.AddComponent<CMenu4_2ContentsSceneEasyModeButton>(latch);   // one latch for the level's buttons
//
// A press is ignored while the level's latch, the scene controller's input lock or the
// congratulation dialog is set, in that order. Otherwise the press bounce and click 2 play and,
// 0.2 s later, the action by name runs, in this order of names:
// - the confirm button: what the level refuses (DrillMode::ConfirmRefused) it answers itself and
//   nothing is counted; an incomplete entry sounds wrong and counts nothing; a correct answer
//   sounds OK, earns a star through UnlockCheck unless the hint shows, and makes the next
//   question; a wrong one sounds wrong and counts, empties the entry below the third and shows
//   the hint from the third on (again, if it already shows); where the level's hint writes its
//   answer in colour tags, a confirm whose action comes after the hint appeared (pressed while the
//   answering controls shrank away) does nothing, so the marked answer is never read as an entry;
// - the next-question button: the next question; in a choice level it is also the check button:
//   with the hint shown it makes the next question, a right choice sounds OK, earns a star and
//   makes the next question, a wrong one sounds wrong (unless the level is silent) and shows the
//   answer at the level's wrong choice (below it the wrong choice is counted and the entry reset);
//   where the level marks its choices, the mark (MaruBatuAnimationStart) plays after a right
//   choice, before the next question, and after a counted wrong one; where the level warns, a
//   check with nothing chosen sounds the warning and shakes the choices (panel child 2) instead,
//   uncounted (warning_shake.h), and what the level refuses (DrillMode::ConfirmRefused) it answers
//   itself;
// - a key of the level's own (a protractor key, a direction key) comes before all of these: its
//   action goes to the mode's LevelKeyPressed, unless the hint shows and the key rests under it;
//   a held key's pointer-up, wherever the pointer is let go, goes to LevelKeyReleased: at once
//   when its press's action has run (or the press was refused), else right after that action;
// - an editing key (eraser, backspace, decimal point): its action, unless the hint shows;
// - a cell selector: selects its cell, unless the hint shows (a choice level's choices still act);
// - a digit key "0" to "9": types it (while the hint shows only where the level says so);
// - anything else is logged and does nothing.
// When the child has gone back to the level menu since the press, its action changes nothing on
// the level, which may have dropped its data and slides away: only a confirm or choice check whose
// entry was right when pressed, without the hint, still sounds OK and earns its star. The latch is
// cleared after every action, late ones too.
#include <memory>
#include <span>

#include "drills/common/drill_mode.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "framework/press_latch.h"
#include "framework/unit_names.h"

namespace framework {
class PracticeSceneController;
}

namespace drills {

struct CellSelector {
  const char* name;
  int cell;
};

enum class EditAction { Erase, BackSpace, Point };

struct EditingKey {
  const char* name;  // "EraserButton", "Eraser_Button", "BackSpaceButton", "ShousuuTennButton"
  EditAction action;
};

// The choice levels' check, on the next-question button.
struct ChoiceCheck {
  bool checks = false;     // the next-question button checks the choice
  int hintAtWrong = 1;     // the wrong choice that shows the answer
  bool wrongSound = true;  // a wrong choice plays the wrong-answer sound
  float warningShake = 0;  // above 0: a check with nothing chosen warns, the choices shaking this strongly
};

// A button of the level's own, acted on by the mode (DrillMode::LevelKeyPressed).
struct LevelKey {
  const char* name;  // "KakudoAwaseButton"
  int action;        // the mode's own number for it
  bool actsDuringHint = false;
  bool held = false;  // its release also reaches the mode (DrillMode::LevelKeyReleased)
};

// The eraser key as most units name it.
inline constexpr EditingKey kEraser_Button[] = {{"Eraser_Button", EditAction::Erase}};
// The completion messages of the levels: a level's own, and a unit's last level's.
inline constexpr const char* kNextLevelOpens = "次の練習ができるようになりました。";
inline constexpr const char* kAllCleared = "すべてクリアしました。";

// How a level's buttons act, beside the names its identity gives them.
struct ButtonOptions {
  std::span<const CellSelector> selectors = {};
  std::span<const EditingKey> editingKeys = {};
  bool digitsTypeDuringHint = false;   // whether the digit keys still type while the hint shows
  bool confirmRestsUnderHint = false;  // the hint writes its answer in colour tags
  ChoiceCheck choice = {};
  bool selectorsActDuringHint = false;  // the choices of a choice level stay open under the hint
  std::span<const LevelKey> levelKeys = {};
  const char* confirmButton = "KakuninnButton";  // null where the level has none
  // Null: the level's own ("EasyNextButton"); a level whose check button takes that part names it.
  const char* nextButtonName = nullptr;
  // Passed to UnlockCheck; null: kNextLevelOpens, or kAllCleared on the unit's last level.
  const char* message = nullptr;
};

// The button table of one level: its identity, which names its classes, its mode object and its
// next button, and how its buttons act. Made by LevelButtons.
struct DrillButtonSpec : ButtonOptions {
  framework::LevelId id;

  const char* NextButton() const { return nextButtonName ? nextButtonName : id.NextButton(); }
  const char* CompletionMessage() const;
};

// The one way to write a level's button table: its chapter, unit and level, and its options.
constexpr DrillButtonSpec LevelButtons(framework::LevelId id, const ButtonOptions& options = {}) {
  return {options, id};
}

// The selector of cell `cell`, whose name the cell object carries; null when no selector picks it.
const CellSelector* SelectorOf(const DrillButtonSpec& spec, int cell);

// The confirm button's judgement of the level's entry, as described above: a level that judges at
// a moment of its own (a drawn line that has grown) takes this same path. `controller` earns the
// star; without one no star is counted.
void ConfirmEntry(DrillMode& mode, const DrillButtonSpec& spec, framework::PracticeSceneController* controller);

class DrillButton : public engine::Component {
 public:
  DrillButton(const DrillButtonSpec& spec, std::shared_ptr<framework::PressLatch> latch);

  void OnStart() override;
  std::string_view TypeName() const override { return m_spec->id.ButtonClass(); }

 private:
  void Press();
  void Release();
  const LevelKey* HeldKey() const;
  void ClickAnimationComplete();
  void Act(DrillMode& mode);
  void CheckChoice(DrillMode& mode);
  void ActAfterTheLevelWasLeft(DrillMode& mode);
  bool LevelWasLeft() const;
  bool Judges() const;

  const DrillButtonSpec* m_spec;  // not owned: each level's table is static
  std::shared_ptr<framework::PressLatch> m_latch;
  engine::Ref<DrillMode> m_MenuModeScript;
  engine::Ref<framework::PracticeSceneController> m_MenuEventScript;
  bool m_bActionPending = false;       // an accepted press whose action has not run
  bool m_bReleasedEarly = false;       // a held key let go before its press's action
  bool m_bPressedRightAnswer = false;  // a confirm or check pressed on a right entry, without the hint
};

// The button class of one level, named by the unit after it.
template <const DrillButtonSpec& kSpec>
class DrillLevelButton final : public DrillButton {
 public:
  explicit DrillLevelButton(std::shared_ptr<framework::PressLatch> latch) : DrillButton(kSpec, std::move(latch)) {}
};

}  // namespace drills
