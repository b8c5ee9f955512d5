#include "framework/practice_back_key.h"

#include "engine/scene/engine.h"
#include "framework/practice_scene_controller.h"
#include "shell/managers/congratulation_dialog_manager.h"

namespace framework {

PracticeSceneController* PracticeBackKey::Controller() const {
  engine::SceneObject* o = World().GetObject("EventScript", m_strClassName);
  return o ? o->GetComponent<PracticeSceneController>() : nullptr;
}

bool PracticeBackKey::SceneAllows() {
  const PracticeSceneController* controller = Controller();
  return controller && !controller->IsAnimation();
}

void PracticeBackKey::Act() {
  PracticeSceneController* controller = Controller();
  if (!controller) return;
  CCongratulationDialogManager* dialog = CCongratulationDialogManager::Instance();
  if (dialog && dialog->m_bDialogShow)
    dialog->CloseDialog();
  else if (controller->ScreenModeNumber() == 1)
    controller->ChangeSceneFadeInAnimationStart();
  else
    controller->LevelSelectMenuAnimationStart();
}

}  // namespace framework
