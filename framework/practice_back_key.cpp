/*
 * Turns the escape key into one of three ways back, chosen by what is on screen, then holds
 * further presses off until a delayed call releases them.
 */
#include "framework/practice_back_key.h"

#include "engine/scene/engine.h"
#include "framework/practice_scene_controller.h"
#include "shell/managers/congratulation_dialog_manager.h"

namespace framework {

const engine::MethodTable* PracticeBackKey::Methods() const {
  static const auto table = engine::MakeMethods<PracticeBackKey>({{"DelayRelease", &PracticeBackKey::DelayRelease}});
  return &table;
}

void PracticeBackKey::OnGui(const engine::GuiEvent&) {
  if (!World().Input().KeyWentDown(engine::GuiEvent::kEscape)) return;
  engine::SceneObject* o = World().GetObject("EventScript", m_strClassName);
  PracticeSceneController* controller = o ? o->GetComponent<PracticeSceneController>() : nullptr;
  // Also covers the opening, when the screen number is 0 and would otherwise fall through to the
  // last branch.
  if (!controller || m_bDelay || controller->IsAnimation()) return;
  m_bDelay = true;
  CCongratulationDialogManager* dialog = CCongratulationDialogManager::Instance();
  if (dialog && dialog->m_bDialogShow)
    dialog->CloseDialog();
  else if (controller->ScreenModeNumber() == 1)
    controller->ChangeSceneFadeInAnimationStart();
  else
    controller->LevelSelectMenuAnimationStart();
  // Runs after whichever branch acted; without it m_bDelay would stay set and the key would stay
  // dead.
  Invoke("DelayRelease", 0.5f);
}

}  // namespace framework
