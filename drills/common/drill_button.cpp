/*
 * Turns a press on a named panel button into a call on the level's mode, in two stages. Press
 * accepts the tap, sets the latch shared with the level's other buttons and starts the bounce;
 * ClickAnimationComplete runs the action when the bounce ends and clears the latch. The child may
 * leave the level in between, so a right answer is judged at press time and remembered. On both
 * the confirm and the choice path, a judged entry ends in Correct, ResetEntry or ShowHint. OnStart
 * must have found the scene controller, or every press is refused.
 */
#include "drills/common/drill_button.h"

#include <string>

#include "drills/common/warning_shake.h"
#include "engine/platform/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/guarded_call.h"
#include "engine/ui/event_trigger.h"
#include "framework/practice_scene_controller.h"
#include "shell/managers/congratulation_dialog_manager.h"
#include "shell/managers/sound_maneger.h"
#include "shell/press_animation.h"

namespace drills {
namespace {

constexpr int kHintAtWrongAnswer = 3;

// Exactly one character, so an object named "10" is not a digit key.
bool IsDigitKey(const std::string& name) { return name.size() == 1 && name[0] >= '0' && name[0] <= '9'; }

// A null table name matches no button, so a level without a confirm button can leave it null;
// comparing a std::string with a null pointer would be undefined.
bool Is(const std::string& name, const char* buttonName) { return buttonName && name == buttonName; }

// Kept apart from Correct because an action that comes after the level was left earns its sound
// and star without a new question.
void CountRightAnswer(const DrillMode& mode, const DrillButtonSpec& spec,
                      framework::PracticeSceneController* controller) {
  CSoundManeger::Instance()->PlayOk();
  if (!mode.m_bShowHint && controller) controller->UnlockCheck(spec.CompletionMessage());
}

void Correct(DrillMode& mode, const DrillButtonSpec& spec, framework::PracticeSceneController* controller,
             bool marked) {
  // Must come before SetQuestion, which clears m_bShowHint: in the other order an answer given
  // under the hint would earn a star.
  CountRightAnswer(mode, spec, controller);
  // The circle plays over the next question.
  if (marked) mode.MaruBatuAnimationStart(true);
  mode.SetQuestion();
}

}  // namespace

void ConfirmEntry(DrillMode& mode, const DrillButtonSpec& spec, framework::PracticeSceneController* controller) {
  if (spec.confirmRestsUnderHint && mode.m_bShowHint) return;
  // Asked before completeness, so the level's own response to a refusal replaces the plain wrong
  // sound.
  if (mode.ConfirmRefused()) return;
  CSoundManeger* sound = CSoundManeger::Instance();
  if (!mode.IsEntryComplete()) {
    sound->PlayWrong1();
    return;
  }
  if (mode.CheckAnswer()) {
    Correct(mode, spec, controller, false);
    return;
  }
  sound->PlayWrong1();
  // Counted before the comparison: from 0, the first two wrong answers give 1 and 2 and empty the
  // entry, the third gives 3 and shows the hint. SetQuestion sets the count back to 0.
  ++mode.m_nFalseCount;
  if (mode.m_nFalseCount < kHintAtWrongAnswer)
    mode.ResetEntry();
  else
    mode.ShowHint();
}

const char* DrillButtonSpec::CompletionMessage() const {
  // The level's own message wins. Otherwise, in a unit whose LevelCount is 3, level 3 gets
  // kAllCleared and levels 1 and 2 get kNextLevelOpens, as does a level whose unit is not found.
  if (message) return message;
  const framework::UnitDef* unit = framework::FindUnit(id.Chapter(), id.Unit());
  return unit && id.Level() == unit->LevelCount() ? kAllCleared : kNextLevelOpens;
}

// The result points into the spec's own table, so it must not outlive that table; if two selectors
// name the same cell, the first is returned.
const CellSelector* SelectorOf(const DrillButtonSpec& spec, int cell) {
  for (const CellSelector& s : spec.selectors)
    if (s.cell == cell) return &s;
  return nullptr;
}

DrillButton::DrillButton(const DrillButtonSpec& spec, std::shared_ptr<framework::PressLatch> latch)
    : m_spec(&spec), m_latch(std::move(latch)) {}

void DrillButton::OnStart() {
  m_latch->m_bIsAnimation = false;
  const framework::LevelId& id = m_spec->id;
  engine::SceneObject* modeObject = World().GetObject(id.ModeObject(), id.ButtonClass());
  m_MenuModeScript = modeObject ? modeObject->GetComponent<DrillMode>() : nullptr;
  engine::SceneObject* controller = World().GetObject("EventScript", id.ButtonClass());
  m_MenuEventScript = controller ? controller->GetComponent<framework::PracticeSceneController>() : nullptr;
  // Logged only when the mode object exists but carries no DrillMode; a missing object leaves the
  // mode null without a message.
  if (modeObject && !m_MenuModeScript)
    engine::LogError(std::string(id.ButtonClass()) + ": no drill mode on " + id.ModeObject());
  auto& trigger = Object().AddComponent<engine::EventTrigger>();
  trigger.AddPointerDown([this](const engine::PointerEvent&) { Press(); });
  // Only a held key listens for the pointer-up, which is why Release can use HeldKey() without a
  // null check. The object's name must therefore not change after the start.
  if (HeldKey()) trigger.AddPointerUp([this](const engine::PointerEvent&) { Release(); });
}

const LevelKey* DrillButton::HeldKey() const {
  for (const LevelKey& key : m_spec->levelKeys)
    if (key.held && Is(Object().Name(), key.name)) return &key;
  return nullptr;
}

void DrillButton::Release() {
  // Passing the release on now would let the mode hear of it before the key's action, so it is
  // only noted for ClickAnimationComplete.
  if (m_bActionPending) {
    m_bReleasedEarly = true;
    return;
  }
  if (DrillMode* mode = m_MenuModeScript.Get()) mode->LevelKeyReleased(HeldKey()->action, false);
}

void DrillButton::Press() {
  const framework::PracticeSceneController* controller = m_MenuEventScript.Get();
  if (m_latch->m_bIsAnimation || !controller || controller->IsAnimation()) return;
  const CCongratulationDialogManager* dialog = CCongratulationDialogManager::Instance();
  if (dialog && dialog->m_bDialogShow) return;
  shell::PlayPressAnimation(Object(), engine::GuardedCall(*this, &DrillButton::ClickAnimationComplete));
  CSoundManeger::Instance()->PlayClick(2);
  m_latch->m_bIsAnimation = true;
  // Separate from the latch, which any button of the level may have set: Release needs to know
  // whether this button's own action is waiting.
  m_bActionPending = true;
  m_bReleasedEarly = false;
  // Should the child go back before the action, the clean-up may drop what the check reads.
  const DrillMode* mode = m_MenuModeScript.Get();
  // Written at every accepted press, so an earlier result cannot linger. The order of the tests
  // keeps CheckAnswer from running on an incomplete entry.
  m_bPressedRightAnswer = mode && Judges() && !mode->m_bShowHint && mode->IsEntryComplete() && mode->CheckAnswer();
}

// The next-question button judges only where choice.checks is set; elsewhere it merely moves on
// and can earn nothing.
bool DrillButton::Judges() const {
  const std::string& name = Object().Name();
  return Is(name, m_spec->confirmButton) || (m_spec->choice.checks && Is(name, m_spec->NextButton()));
}

void DrillButton::ClickAnimationComplete() {
  m_bActionPending = false;
  DrillMode* mode = m_MenuModeScript.Get();
  if (mode && LevelWasLeft()) {
    ActAfterTheLevelWasLeft(*mode);
  } else if (mode) {
    Act(*mode);
    // A tap let go before its action: the mode hears of the release after the action.
    if (m_bReleasedEarly)
      if (const LevelKey* key = HeldKey()) mode->LevelKeyReleased(key->action, true);
  }
  m_bReleasedEarly = false;
  // Reached on every path, also when the mode is gone; a latch left set would make all buttons
  // sharing it refuse their presses.
  m_latch->m_bIsAnimation = false;
}

// The press bounced while the child went back (the back key does not wait for the level's buttons).
bool DrillButton::LevelWasLeft() const {
  // Without a controller the level counts as not left, and the action runs as usual.
  const framework::PracticeSceneController* controller = m_MenuEventScript.Get();
  return controller && !controller->IsLevelRunning();
}

void DrillButton::ActAfterTheLevelWasLeft(DrillMode& mode) {
  if (m_bPressedRightAnswer) CountRightAnswer(mode, *m_spec, m_MenuEventScript.Get());
}

void DrillButton::Act(DrillMode& mode) {
  const std::string& name = Object().Name();
  // The first match ends the search, even when the hint keeps the key from acting, so a resting
  // level key never falls through to another table that holds the same name.
  for (const LevelKey& key : m_spec->levelKeys)
    if (Is(name, key.name)) {
      if (key.actsDuringHint || !mode.m_bShowHint) mode.LevelKeyPressed(key.action);
      return;
    }
  if (Is(name, m_spec->confirmButton)) {
    ConfirmEntry(mode, *m_spec, m_MenuEventScript.Get());
    return;
  }
  if (Is(name, m_spec->NextButton())) {
    if (m_spec->choice.checks)
      CheckChoice(mode);
    else
      mode.SetQuestion();
    return;
  }
  for (const EditingKey& key : m_spec->editingKeys)
    if (name == key.name) {
      if (mode.m_bShowHint) return;
      switch (key.action) {
        case EditAction::Erase: mode.SetEraserText(); break;
        case EditAction::BackSpace: mode.BackSpaceButton(); break;
        case EditAction::Point: mode.PointClicked(); break;
      }
      return;
    }
  for (const CellSelector& selector : m_spec->selectors)
    if (name == selector.name) {
      if (m_spec->selectorsActDuringHint || !mode.m_bShowHint) mode.SetSelectNumber(selector.cell);
      return;
    }
  // Tested after the selectors, so a choice object named "3" selects its cell instead of typing a
  // 3.
  if (IsDigitKey(name)) {
    if (m_spec->digitsTypeDuringHint || !mode.m_bShowHint) mode.SetAnswerText(name);
    return;
  }
  engine::LogError(std::string(m_spec->id.ButtonClass()) + ": the button " + name + " has no action");
}

// One button serves as check and as way on, told apart by the hint flag. With hintAtWrong 1 the
// count is never touched and the first wrong choice shows the answer. With 2, the first wrong
// choice counts 1, which is below 2, and resets the entry; the second counts 2 and shows the
// answer.
void DrillButton::CheckChoice(DrillMode& mode) {
  if (mode.m_bShowHint) {
    mode.SetQuestion();
    return;
  }
  if (mode.ConfirmRefused()) return;
  if (!mode.IsEntryComplete()) {
    if (m_spec->choice.warningShake > 0)
      WarnWithShake({mode.Object().GetChildAt({2})}, {.strength = m_spec->choice.warningShake});
    return;
  }
  if (mode.CheckAnswer()) {
    Correct(mode, *m_spec, m_MenuEventScript.Get(), true);
    return;
  }
  if (m_spec->choice.wrongSound) CSoundManeger::Instance()->PlayWrong1();
  // Levels that show the answer at the first wrong choice never count it.
  if (m_spec->choice.hintAtWrong > 1 && ++mode.m_nFalseCount < m_spec->choice.hintAtWrong) {
    mode.MaruBatuAnimationStart(false);
    mode.ResetEntry();
    return;
  }
  mode.ShowHint();
}

}  // namespace drills
