/*
 * Runs the fixed order in which a level starts, asks a question and shows its hint, calling the
 * level's overrides for the steps. StartMode builds the level's data before SetQuestion draws from
 * it. SetQuestion and ShowHint set the hint flag that the buttons read, and each swaps the
 * answering controls with the next button through ShowControls.
 */
#include "drills/common/drill_mode.h"

#include "engine/scene/engine.h"
#include "engine/time/tween.h"
#include "shell/managers/line_list.h"
#include "shell/managers/star_unlock_manager.h"
#include "shell/managers/unlock_state_manager.h"

namespace drills {
namespace {

void EraseDrawing() {
  if (CLineList* drawing = CLineList::Instance()) drawing->LineInitilize();
}

}  // namespace

void DrillMode::OnStart() {
  m_nFalseCount = 0;
  m_bShowHint = false;
}

void DrillMode::StartMode() {
  BuildLists();
  SetQuestion();
  EnterLevel();
}

void DrillMode::SetQuestion() {
  EraseDrawing();
  CrateQuestion();
  // Leaving here keeps the hint, the entry and the wrong count as they were; only the free drawing
  // is already gone.
  if (!QuestionMade()) return;
  WriteQuestion();
  SetHintShown(false);
  StartEntry();
  ShowControls(true);
  m_nFalseCount = 0;
  m_bShowHint = false;
}

void DrillMode::ShowHint() {
  SetHintShown(true);
  ShowAnswer();
  ShowControls(false);
  if (ErasesDrawingAtHint()) EraseDrawing();
  m_bShowHint = true;
}

DrillRandom& DrillMode::QuestionRandom() {
  // Made at the first draw, so a source given through UseRandom before that is used instead, and
  // one given later replaces it.
  if (!m_random) m_random = std::make_unique<EngineDrillRandom>(World().QuestionRandom());
  return *m_random;
}

std::string_view DrillMode::TypeName() const {
  const std::string_view name = Identity().ModeClass();
  return name.empty() ? "DrillMode" : name;
}

const framework::LevelId& DrillMode::Identity() const {
  // Static, because the method returns a reference that must stay valid after the call.
  static constexpr framework::LevelId kNoLevel{0, 0, 0};
  return m_identity ? *m_identity : kNoLevel;
}

void DrillMode::EnterLevel() {
  CUnlockStateManager* store = CUnlockStateManager::Instance();
  store->SetLevelNumber(Identity().Level());
  if (CStarUnlockManager* stars = CStarUnlockManager::Instance()) stars->SetUnlockStar(store->GetMaxStarUnlockCount());
}

void DrillMode::SwapControls(bool answering, const ControlSwap& swap) {
  if (answering) {
    ScaleChild(swap.controls, 1, swap.controlsBack, 0);
    ScaleChild(swap.next, 0, swap.nextHide, 0);
  } else {
    ScaleChild(swap.controls, 0, 0.1f, swap.controlsHideDelay);
    ScaleChild(swap.next, 1, 0.1f, swap.nextShowDelay);
  }
}

void DrillMode::ScaleChild(int child, float scale, float seconds, float delay) {
  engine::SceneObject* o = Object().GetChildAt({child});
  // A panel without this child is left alone, so a level may lack either part of the swap.
  if (!o) return;
  // A press bounce or an earlier show still running would otherwise undo this one.
  engine::Tween::KillTarget(*o);
  if (seconds > 0)
    engine::Tween::Scale(*o, {scale, scale, scale}, seconds).SetDelay(delay);
  else
    o->SetLocalScale({scale, scale, scale});
}

}  // namespace drills
